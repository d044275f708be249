/*
 * Draws a flag from its SVG asset, clipped to a circle, either as a fixed-size widget or through
 * the static paintFlag onto any painter. Renderers are kept in one cache by flag code and shared
 * by every widget and caller, so each flag's file is parsed once. fromLanguageTag turns a language
 * tag into a flag code with getFlagTag before building the widget.
 */
#include "circlecountry.h"

#include "app/theme/assets.h"
#include "core/utils/contentlanguages.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <memory>

namespace velko {

namespace {
QSvgRenderer *flagRenderer(const QString &flagCode)
{
    // Parsed once per flag: the flag grid shows 22 of them at a time.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto found = cache.constFind(flagCode);
    if (found == cache.constEnd())
        found = cache.insert(flagCode,
            std::make_shared<QSvgRenderer>(
                assetPath(QStringLiteral("flags/%1.svg").arg(flagCode))));
    return found->get();
}
} // namespace

CircleCountry::CircleCountry(const QString &flagCode, double size, QWidget *parent)
    : QWidget(parent)
    , m_flagCode(flagCode)
{
    // The widget is at least 1 pixel square, whatever size is given.
    const int side = qMax(1, qRound(size));
    setFixedSize(side, side);
    // Translucent, so the corners outside the circle show what lies behind the widget.
    setAttribute(Qt::WA_TranslucentBackground);
}

CircleCountry *CircleCountry::fromLanguageTag(
    const QString &languageTag, double size, QWidget *parent)
{
    return new CircleCountry(getFlagTag(languageTag), size, parent);
}

void CircleCountry::paintFlag(QPainter &painter, const QString &flagCode, const QRectF &rect)
{
    // save and restore keep the antialiasing and the circular clip from leaking into the caller's
    // painter, since paintFlag may be given any painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(rect);
    painter.setClipPath(circle);
    // The renderer scales the SVG to fill the rectangle; the clip set above cuts it to the circle.
    flagRenderer(flagCode)->render(&painter, rect);
    painter.restore();
}

void CircleCountry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFlag(painter, m_flagCode, QRectF(rect()));
}

} // namespace velko
