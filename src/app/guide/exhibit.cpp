#include "exhibit.h"

#include "interestingfact.h"
#include "mainmodule.h"
#include "modulesdivider.h"
#include "paragraph.h"
#include "photo.h"
#include "quizwithanswers.h"

#include <QVBoxLayout>

namespace velko {

Exhibit::Exhibit(const ExhibitModel &model, const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("exhibit"));
    m_items << new MainModule(model.mainModule, projectFolder, k);
    if (model.mainModule.description)
        m_items << new ModulesDivider(k);
    for (const Module &module : model.modules) {
        if (const auto *paragraph = std::get_if<ParagraphModuleModel>(&module))
            m_items << new Paragraph(*paragraph, k);
        else if (const auto *photo = std::get_if<PhotoModuleModel>(&module))
            m_items << new Photo(*photo, projectFolder, k);
        else if (const auto *fact = std::get_if<InterestingFactModuleModel>(&module))
            m_items << new InterestingFact(*fact, k);
        // Every build makes a new quiz, so the visitor's answer does not outlive the page.
        else if (const auto *quiz = std::get_if<QuizWithAnswersModuleModel>(&module))
            m_items << new QuizWithAnswers(*quiz, k);
        m_items << new ModulesDivider(k);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QWidget *item : std::as_const(m_items))
        column->addWidget(item);
}

} // namespace velko
