#include "paragraph.h"

#include "guidetext.h"
#include "theme/theme.h"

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
        auto *title = new GuideText(*model.title, 24 * k, 400, Theme::onPrimary, Qt::AlignLeft);
        title->setObjectName(QStringLiteral("paragraphTitle"));
        column->addWidget(title);
    }
    auto *text
        = new GuideText(model.text, 18 * k, 400, Theme::onPrimary, Qt::AlignJustify | Qt::AlignTop);
    text->setObjectName(QStringLiteral("paragraphText"));
    column->addWidget(text);
}

} // namespace velko
