/*
 * Builds the phone screen shown before any preview: the logo, tinted in the theme's onPrimary
 * colour, sits above a word-wrapped hint, and stretches above and below keep both vertically
 * centred. The screen-data callback sizes the logo, the hint's font and the side margins.
 * changeEvent sets the hint again on a language change so it follows the interface language.
 */
#include "rendererinitialview.h"

#include "app/theme/assets.h"
#include "app/form/fieldsspacer.h"
#include "app/scaling/velkoscreenutil.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace velko {

namespace {
QPixmap logoPixmap(int side)
{
    QFile file(assetPath(QStringLiteral("logo.svg")));
    file.open(QIODevice::ReadOnly);
    QByteArray svg = file.readAll();
    // Adds a fill attribute to each path element, so the logo draws in Theme::onPrimary against
    // the primary-coloured screen.
    svg.replace("<path ", "<path fill=\"" + Theme::onPrimary.name().toLatin1() + "\" ");
    QSvgRenderer renderer(svg);
    // Filled with transparency first, because a new QPixmap's contents are undefined; render then
    // draws the SVG scaled to the whole square.
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
} // namespace

RendererInitialView::RendererInitialView(QWidget *parent)
    : QWidget(parent)
    , m_logo(new QLabel)
    , m_hint(new QLabel(S().enterRenderToSeeRender()))
{
    setObjectName(QStringLiteral("rendererInitial"));
    m_logo->setAlignment(Qt::AlignCenter);
    m_hint->setObjectName(QStringLiteral("rendererHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(m_logo);
    column->addWidget(new SectionsSpacer);
    column->addWidget(m_hint);
    column->addStretch(1);
    VelkoScreenUtil::bind(this, [this, column](const ScreenUtilData &data) {
        // The logo is rendered again from the SVG at each scale rather than scaled as a bitmap;
        // the logo and font sizes have floors of 16 and 9 pixels.
        const int side = qMax(16, qRound(data.setRadius(80)));
        m_logo->setPixmap(logoPixmap(side));
        QFont font = m_hint->font();
        font.setPixelSize(qMax(9, qRound(data.setRadius(16))));
        m_hint->setFont(font);
        const int margin = qRound(data.setRadius(16));
        column->setContentsMargins(margin, 0, margin, 0);
    });
}

QString RendererInitialView::hint() const
{
    return m_hint->text();
}

void RendererInitialView::changeEvent(QEvent *event)
{
    // The hint is the only interface text here, so it is the only thing set again.
    if (event->type() == QEvent::LanguageChange)
        m_hint->setText(S().enterRenderToSeeRender());
    QWidget::changeEvent(event);
}

} // namespace velko
