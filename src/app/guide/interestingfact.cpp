/*
 * Builds a centred, padded column for an interesting-fact module: an optional heading, the icon
 * that iconOf picks for the fact's type, then the text. The heading widget exists only if the
 * model had a title at construction, and setTexts swaps texts in place without rebuilding the
 * layout.
 */
#include "interestingfact.h"

#include "guideicon.h"
#include "guidetext.h"
#include "app/theme/theme.h"

#include <QVBoxLayout>

namespace velko {

QString InterestingFact::iconOf(InterestingFactType type)
{
    switch (type) {
    case InterestingFactType::fact:
        return QStringLiteral("school-outline");
    case InterestingFactType::question:
        return QStringLiteral("help");
    case InterestingFactType::loupe:
        return QStringLiteral("magnify");
    }
    // Reached only for a value outside the three listed types, which then gets the fact icon.
    return QStringLiteral("school-outline");
}

InterestingFact::InterestingFact(const InterestingFactModuleModel &model, double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("interestingFact"));
    auto *column = new QVBoxLayout(this);
    // Equal padding on all four sides, scaled by k: with k = 1.5 it is 27.
    const int margin = qRound(18 * k);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(0);
    if (model.title) {
        m_title = new GuideText(*model.title, 24 * k, 400, Theme::onPrimary, Qt::AlignHCenter);
        m_title->setObjectName(QStringLiteral("factTitle"));
        column->addWidget(m_title);
        column->addSpacing(qRound(5 * k));
    }
    column->addWidget(
        new GuideIcon(iconOf(model.type), qRound(30 * k), Theme::secondary), 0, Qt::AlignHCenter);
    column->addSpacing(qRound(5 * k));
    m_text = new GuideText(model.text, 18 * k, 400, Theme::onPrimary, Qt::AlignHCenter);
    m_text->setObjectName(QStringLiteral("factText"));
    column->addWidget(m_text);
}

void InterestingFact::setTexts(const InterestingFactModuleModel &model)
{
    // A heading that was not built is never added later, and a model without a title empties a
    // heading that was built.
    if (m_title)
        m_title->setText(model.title.value_or(QString()));
    m_text->setText(model.text);
}

} // namespace velko
