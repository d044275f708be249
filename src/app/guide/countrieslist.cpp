/*
 * Lays out round flags for language tags in rows that wrap and paints each one as a filled disc
 * with the flag inset by the padding. perRow fixes how many fit in a width; circles,
 * heightForWidth and sizeHint all build on it, so layout and painting agree.
 */
#include "countrieslist.h"

#include "app/flags/circlecountry.h"
#include "app/theme/theme.h"
#include "core/utils/contentlanguages.h"

#include <QPainter>

#include <cmath>

namespace velko {

namespace {
constexpr double kFlag = 21;
constexpr double kPadding = 1.725;
constexpr double kSpacing = 8;
} // namespace

CountriesList::CountriesList(
    const QStringList &languageTags, double k, std::optional<QColor> background, QWidget *parent)
    : QWidget(parent)
    , m_k(k)
    , m_background(background.value_or(Theme::onPrimary))
{
    setObjectName(QStringLiteral("countriesList"));
    for (const QString &tag : languageTags)
        m_flags << getFlagTag(tag);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Mouse events pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int CountriesList::perRow(double width) const
{
    const double item = (kFlag + 2 * kPadding) * m_k;
    const double gap = kSpacing * m_k;
    // At least one per row, even in a narrow width. With k = 1 an item is 24.45 and the gap 8; a
    // width of 100 gives 108 / 32.45, so 3 per row.
    return qMax(1, int(std::floor((width + gap) / (item + gap))));
}

QList<QRectF> CountriesList::circles() const
{
    const double item = (kFlag + 2 * kPadding) * m_k;
    const double gap = kSpacing * m_k;
    const int columns = perRow(width());
    QList<QRectF> result;
    for (int i = 0; i < m_flags.size(); ++i) {
        // Flags fill each row left to right before moving to the next.
        const int row = i / columns;
        const int column = i % columns;
        // Row 0 sits at the bottom edge.
        result << QRectF(column * (item + gap), height() - item - row * (item + gap), item, item);
    }
    return result;
}

int CountriesList::heightForWidth(int width) const
{
    // No flags take no height.
    if (m_flags.isEmpty())
        return 0;
    const double item = (kFlag + 2 * kPadding) * m_k;
    // Rounds the row count up: 5 flags at 3 per row give 2 rows, and with k = 1 a height of ceil(2
    // * 24.45 + 8) = 57.
    const int rows = int((m_flags.size() + perRow(width) - 1) / perRow(width));
    return int(std::ceil(rows * item + (rows - 1) * kSpacing * m_k));
}

QSize CountriesList::sizeHint() const
{
    const double item = (kFlag + 2 * kPadding) * m_k;
    const int n = int(m_flags.size());
    // Asks for all flags in one row: 5 flags with k = 1 give ceil(122.25 + 32) = 155 wide.
    const int width = int(std::ceil(n * item + qMax(0, n - 1) * kSpacing * m_k));
    return QSize(width, heightForWidth(width));
}

void CountriesList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QList<QRectF> places = circles();
    const double inset = kPadding * m_k;
    for (int i = 0; i < m_flags.size(); ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_background);
        // The disc is drawn first, and the flag is painted over it.
        painter.drawEllipse(places.at(i));
        CircleCountry::paintFlag(
            painter, m_flags.at(i), places.at(i).adjusted(inset, inset, -inset, -inset));
    }
}

} // namespace velko
