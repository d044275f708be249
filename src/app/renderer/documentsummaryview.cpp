/*
 * Builds a simple phone-screen widget for a preview state. summarize reduces whichever document
 * the state holds to a picture path, a title and a body in the state's language, and the
 * constructor lays these out in a column under a language flag. Labels with empty text are hidden,
 * so a museum shows no body and a route no title. The picture path is resolved once against the
 * project folder and kept in m_picturePath. The screen-data callback then derives margins and
 * fonts, and decodes the picture at the width the screen leaves.
 */
#include "documentsummaryview.h"

#include "common/velkoscreenutil.h"
#include "common/wrappedcirclecountry.h"
#include "utils/paths.h"

#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

namespace velko {

namespace {

// Empty strings mark the parts a document kind does not have; the constructor hides the labels
// whose text is empty and skips an empty picture.
struct Summary
{
    QString picture;
    QString title;
    QString body;
};

// The first entry of the language, as the guide picks it.
template <typename Entry>
const Entry *entryFor(const QList<Localization<Entry>> &entries, const QString &language)
{
    // Scans in list order, so when a language appears twice the earlier entry wins.
    for (const auto &entry : entries) {
        if (entry.language == language)
            return &entry.field;
    }
    return nullptr;
}

// Tests the variant's alternatives one by one; a state of any other kind gives an all-empty
// summary, which leaves both labels hidden and no picture.
Summary summarize(const RendererState &state)
{
    if (const auto *museum = std::get_if<RenderMuseum>(&state)) {
        const auto *entry = entryFor(museum->model.locFields(), museum->languageTag);
        return {museum->model.museumPhoto(), entry ? entry->museumName : QString(), {}};
    }
    if (const auto *route = std::get_if<RenderRoute>(&state)) {
        const auto *entry = entryFor(route->model.locFields(), route->languageTag);
        return {route->model.imagePath(), {}, entry ? entry->routeText : QString()};
    }
    if (const auto *exhibit = std::get_if<RenderExhibit>(&state)) {
        const auto *entry = entryFor(exhibit->model.locFields(), exhibit->languageTag);
        // An exhibit may lack an image or a description; value_or turns either into an empty
        // string, so that part is simply not shown.
        return {exhibit->model.imagePath().value_or(QString()), entry ? entry->title : QString(),
                entry ? entry->description.value_or(QString()) : QString()};
    }
    if (const auto *excursion = std::get_if<RenderExcursion>(&state)) {
        const auto *entry = entryFor(excursion->model.locFields(), excursion->languageTag);
        return {excursion->model.imagePath(), entry ? entry->excursionName : QString(), {}};
    }
    return {};
}

// An alternative with a languageTag member gives it; for any without one, as the
// requires-expression decides at compile time, the flag gets an empty tag.
QString languageOf(const RendererState &state)
{
    return std::visit(
        [](const auto &s) -> QString {
            if constexpr (requires { s.languageTag; })
                return s.languageTag;
            else
                return {};
        },
        state);
}

} // namespace

DocumentSummaryView::DocumentSummaryView(const RendererState &state, const QString &projectFolder,
                                         QWidget *parent)
    : QWidget(parent)
    , m_picture(new QLabel)
    , m_title(new QLabel)
    , m_body(new QLabel)
{
    setObjectName(QStringLiteral("documentSummary"));
    const Summary summary = summarize(state);
    // With no picture m_picturePath stays empty, and the picture step in the screen-data callback
    // is skipped.
    if (!summary.picture.isEmpty())
        m_picturePath = fullAssetPath(projectFolder, summary.picture);
    m_title->setObjectName(QStringLiteral("summaryTitle"));
    m_title->setText(summary.title);
    m_title->setWordWrap(true);
    m_title->setVisible(!summary.title.isEmpty());
    m_body->setObjectName(QStringLiteral("summaryBody"));
    m_body->setText(summary.body);
    m_body->setWordWrap(true);
    m_body->setVisible(!summary.body.isEmpty());
    m_picture->setAlignment(Qt::AlignCenter);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_picture);
    auto *flag = new WrappedCircleCountry(languageOf(state), 20, 2);
    column->addWidget(flag, 0, Qt::AlignLeft);
    column->addWidget(m_title);
    column->addWidget(m_body);
    column->addStretch(1);

    // Every size here comes from data.setRadius; the fonts have floors of 10 and 9 pixels so very
    // small screens still show readable text.
    VelkoScreenUtil::bind(this, [this, column](const ScreenUtilData &data) {
        const int margin = qRound(data.setRadius(16));
        column->setContentsMargins(margin, margin, margin, margin);
        QFont title = m_title->font();
        title.setPixelSize(qMax(10, qRound(data.setRadius(24))));
        title.setBold(true);
        m_title->setFont(title);
        QFont body = m_body->font();
        body.setPixelSize(qMax(9, qRound(data.setRadius(16))));
        m_body->setFont(body);
        if (!m_picturePath.isEmpty()) {
            // Decoded at the size shown: a large photo must not hold up the window.
            QImageReader reader(m_picturePath);
            reader.setAutoTransform(true);
            const QSize full = reader.size();
            // Example: with a screen 360 wide and a margin of 16, width is 328, so the picture is
            // fitted into 328 by 246 keeping its aspect ratio, and a 4000 by 3000 photo decodes at
            // 328 by 246.
            const int width = qRound(data.screenSize().width()) - 2 * margin;
            // An unreadable file gives an invalid size, and margins wider than the screen a width
            // of zero or less; either case leaves the picture label as it was.
            if (full.isValid() && width > 0) {
                reader.setScaledSize(full.scaled(width, width * 3 / 4, Qt::KeepAspectRatio));
                m_picture->setPixmap(QPixmap::fromImage(reader.read()));
            }
        }
    });
}

// The text set from the summary, empty when the document kind or its entry has no title.
QString DocumentSummaryView::title() const
{
    return m_title->text();
}

QString DocumentSummaryView::body() const
{
    return m_body->text();
}

} // namespace velko
