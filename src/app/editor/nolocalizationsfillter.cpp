/*
 * Builds the centred hint line as three labels between two stretches: the text of kBeforeIcon, a
 * plus-circle icon, and the text of kAfterIcon. The font and icon sizes follow the screen scale
 * through the VelkoScreenUtil binding. text() joins the two constants around a '+' so the
 * accessible name reads as one sentence.
 */
#include "nolocalizationsfillter.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QHBoxLayout>
#include <QLabel>

namespace velko {

NoLocalizationsFillter::NoLocalizationsFillter(QWidget *parent)
    : QWidget(parent)
    , m_before(new QLabel(kBeforeIcon))
    , m_icon(new QLabel)
    , m_after(new QLabel(kAfterIcon))
{
    setObjectName(QStringLiteral("noLocalizationsFillter"));
    m_before->setObjectName(QStringLiteral("fillterBefore"));
    m_icon->setObjectName(QStringLiteral("fillterIcon"));
    m_after->setObjectName(QStringLiteral("fillterAfter"));
    setAccessibleName(text());

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(m_before);
    row->addWidget(m_icon);
    row->addWidget(m_after);
    row->addStretch(1);

    // The design sizes 20 for the text and 26 for the icon go through data.setRadius and are
    // rounded; qMax keeps both at 10 pixels or more.
    VelkoScreenUtil::bind(this, [this](const ScreenUtilData &data) {
        const int fontSize = qMax(10, qRound(data.setRadius(20)));
        for (QLabel *label : {m_before, m_after}) {
            QFont font = label->font();
            font.setPixelSize(fontSize);
            label->setFont(font);
        }
        const int iconSize = qMax(10, qRound(data.setRadius(26)));
        m_icon->setPixmap(materialIcon(QStringLiteral("plus-circle-outline"), Theme::onPrimary)
                              .pixmap(iconSize, iconSize));
    });
    // A 20-pixel pixmap at construction; each run of the binding above replaces it with the scaled
    // size.
    m_icon->setPixmap(
        materialIcon(QStringLiteral("plus-circle-outline"), Theme::onPrimary).pixmap(20, 20));
}

QString NoLocalizationsFillter::text() const
{
    return kBeforeIcon + QLatin1Char('+') + kAfterIcon;
}

} // namespace velko
