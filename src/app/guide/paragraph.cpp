/*
 * Builds a paragraph module: an optional left-aligned heading over a justified body, inset by 20·k
 * on both sides. setTexts changes the texts of the widgets built at construction.
 */
#include "paragraph.h"

#include "guidetext.h"
#include "app/theme/theme.h"

#include <QVBoxLayout>

namespace velko {

Paragraph::Paragraph(const ParagraphModuleModel &model, double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paragraph"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(qRound(20 * k), 0, qRound(20 * k), 0);
    column->setSpacing(0);
    if (model.title) {
        m_title = new GuideText(*model.title, 24 * k, 400, Theme::onPrimary, Qt::AlignLeft);
        m_title->setObjectName(QStringLiteral("paragraphTitle"));
        column->addWidget(m_title);
    }
    // AlignTop keeps the justified text at the top when the widget is given more height than it
    // needs.
    m_text
        = new GuideText(model.text, 18 * k, 400, Theme::onPrimary, Qt::AlignJustify | Qt::AlignTop);
    m_text->setObjectName(QStringLiteral("paragraphText"));
    column->addWidget(m_text);
}

void Paragraph::setTexts(const ParagraphModuleModel &model)
{
    // Without a heading at construction, a later title is ignored; with one, a missing title
    // clears it.
    if (m_title)
        m_title->setText(model.title.value_or(QString()));
    m_text->setText(model.text);
}

} // namespace velko
