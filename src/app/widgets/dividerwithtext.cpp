/*
 * Builds the titled divider as a row of two lines around a label. The lines take equal stretch, so
 * the label stays centred. The row's spacing and the label's type size follow the nearest scaling
 * scope through VelkoScreenUtil::bind.
 */
#include "dividerwithtext.h"

#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QHBoxLayout>
#include <QLabel>

namespace velko {

namespace {
// Each call makes a new 2-pixel line in onPrimary. The constructor calls it twice because one
// widget can sit in only one place of a layout.
QWidget *line()
{
    auto *line = new QWidget;
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::onPrimary.name()));
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}
} // namespace

DividerWithText::DividerWithText(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(text))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(line(), 1);
    row->addWidget(m_label);
    row->addWidget(line(), 1);
    m_label->setObjectName(QStringLiteral("dividerTitle"));
    VelkoScreenUtil::bind(this, [this, row](const ScreenUtilData &data) {
        row->setSpacing(qRound(data.setRadius(10)));
        QFont font = m_label->font();
        // The type never drops below 10 pixels, however far the scope scales down the design size
        // of 22.
        font.setPixelSize(qMax(10, qRound(data.setRadius(22))));
        m_label->setFont(font);
    });
}

void DividerWithText::setText(const QString &text)
{
    m_label->setText(text);
}

QString DividerWithText::text() const
{
    return m_label->text();
}

} // namespace velko
