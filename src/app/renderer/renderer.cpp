#include "renderer.h"

#include "app/scaling/velkoscreenutil.h"
#include "app/guide/appbartitle.h"
#include "app/guide/excursioncard.h"
#include "app/guide/exhibit.h"
#include "app/guide/exhibitappbar.h"
#include "app/guide/exhibitplayer.h"
#include "app/guide/guidescrollpage.h"
#include "app/guide/museumcard.h"
#include "app/guide/route.h"
#include "guidecontent.h"
#include "core/l10n/s.h"
#include "rendererinitialview.h"
#include "app/theme/theme.h"
#include "core/utils/paths.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace velko {

namespace {
constexpr int kBezel = 10;
constexpr qreal kRadius = 20;

// A card alone at the top of the screen, as the first item of the guide's list; the list gives
// the card the height its width needs.
QWidget *topAligned(QWidget *card)
{
    return new GuideScrollPage(nullptr, card);
}
} // namespace

Renderer::Renderer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("renderer"));
    m_screen = new QWidget;
    m_screen->setObjectName(QStringLiteral("phoneScreen"));
    m_screenLayout = new QVBoxLayout(m_screen);
    m_screenLayout->setContentsMargins(0, 0, 0, 0);
    m_scope = new VelkoScreenUtil(QSizeF(360, 800), m_screen);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kBezel, kBezel, kBezel, kBezel);
    outer->addWidget(m_scope);
    setScreenContent(new RendererInitialView);
    // Sizes follow the screen: a new size builds the document's views again at the new scale.
    connect(m_scope, &VelkoScreenUtil::dataChanged, this, [this] {
        if (!std::holds_alternative<RendererInitial>(m_state)
            && m_scope->data().radiusRatio() != m_builtScale)
            rebuild();
    });
}

void Renderer::setScreenContent(QWidget *content)
{
    if (content == m_content)
        return;
    // Out of the screen at once: until it is deleted, it would share the screen's height with
    // the new content and be laid out and drawn with it.
    if (m_content) {
        m_content->hide();
        m_screenLayout->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    m_screenLayout->addWidget(content);
}

void Renderer::showState(const RendererState &state, const QString &projectFolder)
{
    m_state = state;
    m_projectFolder = projectFolder;
    rebuild();
}

void Renderer::rebuild()
{
    const double k = m_scope->data().radiusRatio();
    m_builtScale = k;
    m_builtLocale = S::currentLocale();
    const QString &folder = m_projectFolder;
    QWidget *content = nullptr;
    if (std::holds_alternative<RendererInitial>(m_state)) {
        content = new RendererInitialView;
    } else if (const auto *museum = std::get_if<RenderMuseum>(&m_state)) {
        if (const auto model = GuideContent::museum(*museum))
            content = topAligned(new MuseumCard(
                *model, [] {}, folder, k));
    } else if (const auto *excursion = std::get_if<RenderExcursion>(&m_state)) {
        if (const auto model = GuideContent::excursion(*excursion))
            content = topAligned(new ExcursionCard(
                *model, [] {}, folder, k));
    } else if (const auto *exhibit = std::get_if<RenderExhibit>(&m_state)) {
        content = buildExhibit(*exhibit, k);
    } else if (const auto *route = std::get_if<RenderRoute>(&m_state)) {
        if (const auto model = GuideContent::route(*route))
            content = new GuideScrollPage(nullptr, new Route(*model, folder, k));
    }
    // A document without an entry in the language leaves the screen empty.
    setScreenContent(content ? content : new QWidget);
}

QWidget *Renderer::buildExhibit(const RenderExhibit &state, double k)
{
    const auto model = GuideContent::exhibit(state);
    if (!model)
        return nullptr;
    const std::optional<QString> audio = GuideContent::exhibitAudio(state);
    auto *previous = qobject_cast<GuideScrollPage *>(m_content);
    if (previous && previous->property("builtFolder").toString() != m_projectFolder)
        previous = nullptr;
    const bool sameScale = previous && previous->property("builtScale").toDouble() == k;
    // The header and its player stay while the same track is shown, at any scale: a new size
    // of the pane must not stop the sound or move it back. A different track is another
    // exhibit's narration and gets a player of its own.
    const bool sameTrack = previous && previous->header() && audio
        && previous->header()->player()->fullPath() == fullAssetPath(m_projectFolder, *audio);
    const auto title = [&state, k] {
        return new AppBarTitle(GuideContent::exhibitTitle(state).value_or(QString()), k);
    };
    // Another language of the shown exhibit, or an edit of its texts, keeps the page and its
    // views with the new texts: building every view again takes longer than a frame.
    auto *shown = sameScale ? qobject_cast<Exhibit *>(previous->body()) : nullptr;
    if (shown && (audio ? sameTrack : !previous->header()) && shown->setTexts(*model)) {
        if (audio)
            previous->header()->setTitleBar(title());
        // As a new page, it opens at its top.
        previous->scrollArea()->verticalScrollBar()->setValue(0);
        return previous;
    }
    ExhibitAppBar *header = nullptr;
    if (sameTrack) {
        header = previous->takeHeader();
        if (sameScale)
            header->setTitleBar(title());
        else
            header->setScale(k, title());
    } else if (audio) {
        header = new ExhibitAppBar(*audio, title(), m_projectFolder, m_messenger, k);
    }
    auto *page = new GuideScrollPage(header, new Exhibit(*model, m_projectFolder, k));
    page->setProperty("builtScale", k);
    page->setProperty("builtFolder", m_projectFolder);
    return page;
}

void Renderer::changeEvent(QEvent *event)
{
    // The cards carry interface texts (distance, duration, ages): they follow a new interface
    // language at once. The other views show the document's texts alone.
    if (event->type() == QEvent::LanguageChange && S::currentLocale() != m_builtLocale
        && (std::holds_alternative<RenderMuseum>(m_state)
            || std::holds_alternative<RenderExcursion>(m_state)))
        rebuild();
    QWidget::changeEvent(event);
}

void Renderer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor bezel = Theme::secondary;
    bezel.setAlpha(70);
    painter.setBrush(bezel);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setBrush(Theme::primary);
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(kBezel, kBezel, -kBezel, -kBezel), kRadius, kRadius);
}

} // namespace velko
