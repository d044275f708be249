/*
 * Builds an exhibit page's column of block views from an ExhibitModel, and can later show a model
 * whose texts alone differ without rebuilding the page. The constructor makes the main module
 * view, then a divider if the main module has a description, then one view per module, each
 * followed by a divider. It stacks them all in a vertical layout with no margins or spacing.
 * setTexts first checks the new model with sameBlocks. Only if that passes does it push texts into
 * the existing views by position, rebuild quizzes, reload pictures and store the model, so m_model
 * keeps matching what the views show.
 */
#include "exhibit.h"

#include "interestingfact.h"
#include "mainmodule.h"
#include "modulesdivider.h"
#include "paragraph.h"
#include "photo.h"
#include "quizwithanswers.h"
#include "velkofileimage.h"

#include <QVBoxLayout>

namespace velko {

namespace {

// Whether two exhibits have the same blocks with the same pictures, numbers, fact types and
// number of answers, and optional texts in the same places: all but their texts.
bool sameBlocks(const ExhibitModel &a, const ExhibitModel &b)
{
    // Optional texts are compared by presence only: a subtitle of "A" against "B" passes, while
    // "A" against no subtitle fails.
    const MainModuleModel &main = a.mainModule;
    const MainModuleModel &other = b.mainModule;
    if (main.imagePath != other.imagePath || main.number != other.number
        || main.subtitle.has_value() != other.subtitle.has_value()
        || main.description.has_value() != other.description.has_value()
        || a.modules.size() != b.modules.size())
        return false;
    // Both lists have the same size here, so index i is valid in each.
    for (qsizetype i = 0; i < a.modules.size(); ++i) {
        const Module &module = a.modules.at(i);
        const Module &otherModule = b.modules.at(i);
        // Once the variant indexes match, each std::get on the other module below cannot throw. A
        // quiz needs no further check, since setTexts rebuilds it anyway.
        if (module.index() != otherModule.index())
            return false;
        if (const auto *paragraph = std::get_if<ParagraphModuleModel>(&module)) {
            if (paragraph->title.has_value()
                != std::get<ParagraphModuleModel>(otherModule).title.has_value())
                return false;
        } else if (const auto *photo = std::get_if<PhotoModuleModel>(&module)) {
            const auto &otherPhoto = std::get<PhotoModuleModel>(otherModule);
            if (photo->imagePath != otherPhoto.imagePath
                || photo->title.has_value() != otherPhoto.title.has_value())
                return false;
        } else if (const auto *fact = std::get_if<InterestingFactModuleModel>(&module)) {
            const auto &otherFact = std::get<InterestingFactModuleModel>(otherModule);
            if (fact->type != otherFact.type
                || fact->title.has_value() != otherFact.title.has_value())
                return false;
        }
    }
    return true;
}

} // namespace

Exhibit::Exhibit(const ExhibitModel &model, const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_k(k)
    , m_main(new MainModule(model.mainModule, projectFolder, k))
{
    setObjectName(QStringLiteral("exhibit"));
    m_items << m_main;
    // The divider after the main module appears only when it has a description.
    if (model.mainModule.description)
        m_items << new ModulesDivider(k);
    for (const Module &module : model.modules) {
        m_modules << moduleView(module, projectFolder);
        // m_modules holds only module views and m_items holds dividers as well, so setTexts can
        // pair model.modules[i] with m_modules[i].
        m_items << m_modules.last() << new ModulesDivider(k);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QWidget *item : std::as_const(m_items))
        column->addWidget(item);
}

// The last std::get can only hold a quiz, because the other three alternatives of Module return
// earlier.
QWidget *Exhibit::moduleView(const Module &module, const QString &projectFolder) const
{
    if (const auto *paragraph = std::get_if<ParagraphModuleModel>(&module))
        return new Paragraph(*paragraph, m_k);
    if (const auto *photo = std::get_if<PhotoModuleModel>(&module))
        return new Photo(*photo, projectFolder, m_k);
    if (const auto *fact = std::get_if<InterestingFactModuleModel>(&module))
        return new InterestingFact(*fact, m_k);
    return new QuizWithAnswers(std::get<QuizWithAnswersModuleModel>(module), m_k);
}

bool Exhibit::setTexts(const ExhibitModel &model)
{
    // On false no view or field has been touched, so the caller can rebuild the page.
    if (!sameBlocks(m_model, model))
        return false;
    m_main->setTexts(model.mainModule);
    for (qsizetype i = 0; i < model.modules.size(); ++i) {
        const Module &module = model.modules.at(i);
        QWidget *view = m_modules.at(i);
        if (const auto *paragraph = std::get_if<ParagraphModuleModel>(&module)) {
            // The static_casts are sound because sameBlocks matched each module's kind with the
            // kind its view was built from.
            static_cast<Paragraph *>(view)->setTexts(*paragraph);
        } else if (const auto *photo = std::get_if<PhotoModuleModel>(&module)) {
            static_cast<Photo *>(view)->setTexts(*photo);
        } else if (const auto *fact = std::get_if<InterestingFactModuleModel>(&module)) {
            static_cast<InterestingFact *>(view)->setTexts(*fact);
        } else {
            // A new quiz, as a new page would have: the visitor's answer does not outlive the
            // texts it was given to.
            QWidget *quiz = moduleView(module, QString());
            // replaceWidget hands back the layout item that held the old view. Deleting that item
            // leaves the widget, which is deleted below.
            delete layout()->replaceWidget(view, quiz);
            // m_items is updated too, so items() lists the new quiz rather than a deleted widget.
            m_items.replace(m_items.indexOf(view), quiz);
            m_modules.replace(i, quiz);
            delete view;
        }
    }
    // A picture file replaced under the same name is read again, as a new page would.
    for (VelkoFileImage *picture : findChildren<VelkoFileImage *>())
        picture->reload();
    // Stored last, so that the next setTexts compares against what is now shown.
    m_model = model;
    return true;
}

} // namespace velko
