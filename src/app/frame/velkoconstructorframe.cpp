/*
 * Builds the main window's content: a tab widget beside a preview renderer, split by a share that
 * the author can drag and that is stored for later. Settings states drive which tabs exist and
 * which language the texts use. Editor tabs are LazyPages, so their editors are wired only once
 * made. The translation page's requests go to openItem, which asks about unsaved changes before
 * sending events to the right bloc. Tab changes are watched so the route painter can pull the
 * author back to ask about an unsaved pin.
 */
#include "velkoconstructorframe.h"

#include "aspectratiobox.h"
#include "app/editor/editorpage.h"
#include "app/scaling/velkoscreenutil.h"
#include "editorpages.h"
#include "core/l10n/s.h"
#include "core/l10n/toolkittranslations.h"
#include "lazypage.h"
#include "app/renderer/renderer.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "app/routepainter/routepainterpage.h"
#include "app/settings/constructorsettingspage.h"
#include "app/translation/translationpage.h"
#include "core/excursion/excursionbloc.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/museum/museumbloc.h"
#include "core/routes/routebloc.h"
#include "core/settings/settingsbloc.h"
#include "core/settings/settingsbox.h"
#include "core/utils/contentlanguages.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace velko {

VelkoConstructorFrame::VelkoConstructorFrame(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("velkoConstructorFrame"));
    setAutoFillBackground(true);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("frameTabs"));
    m_tabs->setUsesScrollButtons(true);
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->tabBar()->setDrawBase(false);
    m_tabs->setDocumentMode(false);
    // The keyboard starts on the tabs, the top of the window, once the frame is in its window.
    QMetaObject::invokeMethod(
        m_tabs->tabBar(),
        [bar = m_tabs->tabBar()] {
            // Queued, so it runs after the constructor returns and the frame sits in its window;
            // it takes focus only if nothing there holds it yet.
            if (!bar->window()->focusWidget())
                bar->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    m_leftPane = new VelkoScreenUtil(QSizeF(1280, 1080), m_tabs);
    m_leftPane->setObjectName(QStringLiteral("leftPane"));

    m_renderer = new Renderer;
    m_renderer->setMessenger(AppContext::of(this).messenger());
    m_previewPane = new QWidget;
    m_previewPane->setObjectName(QStringLiteral("previewPane"));
    auto *previewLayout = new QHBoxLayout(m_previewPane);
    previewLayout->setContentsMargins(8, 8, 8, 8);
    previewLayout->addWidget(new AspectRatioBox(0.5625, m_renderer));

    // The split follows the share, whatever the panes' contents ask for.
    m_leftPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_previewPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_split = new QSplitter(Qt::Horizontal);
    m_split->setObjectName(QStringLiteral("editorPreviewSplit"));
    // Neither pane can be dragged down to nothing.
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_leftPane);
    m_split->addWidget(m_previewPane);
    // These factors matter only until placeSplit sets explicit sizes, which it does on every
    // resize.
    m_split->setStretchFactor(0, 2);
    m_split->setStretchFactor(1, 1);
    row->addWidget(m_split);
    // A stored share is used only if it parses and lies within 0.3 to 0.9: "0.7500" gives 0.75,
    // while "1.2" or text leaves the default two thirds.
    if (const std::optional<QString> kept
        = AppContext::of(this).box().get(QLatin1String(kEditorShareKey))) {
        bool ok = false;
        const double share = kept->toDouble(&ok);
        if (ok && share >= kMinEditorShare && share <= kMaxEditorShare)
            m_editorShare = share;
    }
    // Single shot, restarted by every move, so a drag writes only once, 400 ms after it ends.
    m_keepShare.setSingleShot(true);
    m_keepShare.setInterval(400);
    connect(&m_keepShare, &QTimer::timeout, this, &VelkoConstructorFrame::keepEditorShare);
    connect(m_split, &QSplitter::splitterMoved, this, &VelkoConstructorFrame::splitMoved);

    // Pages find the application's state holders through their parents, so they are made once
    // the tab widget sits inside this frame.
    m_tabs->addTab(new ConstructorSettingsPage(m_tabs), S().settings());
    // Seeded with the settings page so the first onTabChanged knows which tab was left.
    m_shownTab = m_tabs->currentWidget();
    connect(m_tabs, &QTabWidget::currentChanged, this, &VelkoConstructorFrame::onTabChanged);
    nameTabArea();

    SettingsBloc &settings = AppContext::of(this).settingsBloc();
    // Called for every settings state; buildTabs ignores states that keep the project's presence
    // unchanged.
    connect(&settings, &SettingsBloc::stateChanged, this, &VelkoConstructorFrame::onSettings);
    // The preview follows the latest render request, whatever tab is shown.
    connect(&AppContext::of(this).rendererBloc(), &RendererBloc::stateChanged, this,
        [this, &settings](const RendererState &state) {
            // With no assets directory the renderer gets an empty path.
            m_renderer->showState(state, settings.state().assetsDirectory().value_or(QString()));
        });
}

VelkoConstructorFrame::~VelkoConstructorFrame()
{
    // A drag that ended just before closing would otherwise never be written.
    if (m_keepShare.isActive())
        keepEditorShare();
}

void VelkoConstructorFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSplit();
}

void VelkoConstructorFrame::placeSplit()
{
    // The handle takes no share: a 1205 wide splitter with a 5 wide handle and a share of 2/3
    // gives 800 to the editors and 400 to the preview.
    const int width = m_split->width() - m_split->handleWidth();
    if (width <= 0)
        return;
    const int editors = qRound(width * m_editorShare);
    // While set, splitMoved ignores splitterMoved, so only the author's drags change and store the
    // share.
    m_placingSplit = true;
    m_split->setSizes({editors, width - editors});
    m_placingSplit = false;
}

void VelkoConstructorFrame::splitMoved()
{
    if (m_placingSplit)
        return;
    const QList<int> sizes = m_split->sizes();
    const int width = sizes.value(0) + sizes.value(1);
    if (width <= 0)
        return;
    // Example: sizes 300 and 900 give 0.25, clamped to 0.3; the panes themselves keep 300 and 900
    // until the next placeSplit.
    m_editorShare = qBound(kMinEditorShare, sizes.value(0) / double(width), kMaxEditorShare);
    m_keepShare.start();
}

void VelkoConstructorFrame::keepEditorShare()
{
    // Stops a pending timer when called directly, as from the destructor, so it does not fire
    // later.
    m_keepShare.stop();
    // Stored with four decimals, so two thirds is kept as 0.6667.
    AppContext::of(this).box().put(
        QLatin1String(kEditorShareKey), QString::number(m_editorShare, 'f', 4));
}

void VelkoConstructorFrame::onSettings(const SettingsState &state)
{
    // The project tabs exist exactly while the settings name an assets directory.
    buildTabs(state.assetsDirectory().has_value());

    const QString locale = S::canonicalizedLocale(languageTagOf(state.language()));
    // Reloading and resending LanguageChange only on a real change; this frame receives that event
    // too and retranslates in changeEvent.
    if (locale != S::currentLocale()) {
        S::load(locale);
        ToolkitTranslations::load(locale);
        rebuildAllChildren();
    }
}

void VelkoConstructorFrame::buildTabs(bool withProject)
{
    // Without this check every settings state would add the six tabs again.
    if (withProject == m_hasProjectTabs)
        return;
    m_hasProjectTabs = withProject;
    QWidget *selected = m_tabs->currentWidget();
    if (withProject) {
        const S s;
        // Only these four tabs are remembered, for editorTabOf; the painter and translation tabs
        // are found through their content.
        m_museumTab = addEditorTab(makeMuseumPage, s.museum());
        m_excursionTab = addEditorTab(makeExcursionPage, s.excursions());
        m_exhibitTab = addEditorTab(makeExhibitPage, s.exhibits());
        m_routeTab = addEditorTab(makeRoutePage, s.routes());
        addEditorTab(makeRoutePainterPage, s.routePainter());
        addEditorTab(makeTranslationPage, s.translations());
    } else {
        // Index 0 is always the settings page, so removing index 1 repeatedly leaves only it;
        // deleteLater waits for pending events, and the QPointer fields turn null once the pages
        // go.
        while (m_tabs->count() > 1) {
            QWidget *page = m_tabs->widget(1);
            m_unsavedTabs.remove(page);
            m_tabs->removeTab(1);
            page->deleteLater();
        }
    }
    // The selected tab stays the one that was selected.
    const int index = m_tabs->indexOf(selected);
    // A removed selection gives -1 and falls back to the settings page.
    m_tabs->setCurrentIndex(index < 0 ? 0 : index);
}

QWidget *VelkoConstructorFrame::addEditorTab(QWidget *(*make)(QWidget *), const QString &title)
{
    auto *page = new LazyPage(make);
    // The editors are made later, on first show, so their wiring happens when contentMade reports
    // them.
    connect(page, &LazyPage::contentMade, this, [this, page](QWidget *content) {
        if (auto *painter = qobject_cast<RoutePainterPage *>(content))
            painter->setAsksBeforeLeaving(true);
        if (auto *editor = qobject_cast<EditorPage *>(content)) {
            // The set changes, then retranslate redraws every title with or without the mark.
            connect(editor, &EditorPage::unsavedChangesChanged, this, [this, page](bool unsaved) {
                if (unsaved)
                    m_unsavedTabs.insert(page);
                else
                    m_unsavedTabs.remove(page);
                retranslate();
            });
        }
        if (auto *translations = qobject_cast<TranslationPage *>(content)) {
            connect(translations, &TranslationPage::openItemRequested, this,
                [this](TranslatableItemKind kind, int listPosition, const QString &language) {
                    openItem(kind, listPosition, language);
                });
        }
    });
    m_tabs->addTab(page, title);
    return page;
}

namespace {

// From whatever the list editor shows, back to its list, then the item in the language.
template <typename GoToList, typename Open, typename Bloc>
void openInList(Bloc &bloc, int listPosition, const QString &language)
{
    // The order is needed: back to the list first, so the position names a list entry, then the
    // item, then its language.
    bloc.add(GoToList{});
    bloc.add(Open{listPosition});
    bloc.add(ChangeLocalizationRequested{language});
}

} // namespace

QWidget *VelkoConstructorFrame::editorTabOf(TranslatableItemKind kind) const
{
    switch (kind) {
    case TranslatableItemKind::museum:
        return m_museumTab;
    case TranslatableItemKind::excursion:
        return m_excursionTab;
    case TranslatableItemKind::exhibit:
    // Modules share the exhibit editor.
    case TranslatableItemKind::module:
        return m_exhibitTab;
    case TranslatableItemKind::route:
        return m_routeTab;
    }
    // Reached for kinds not listed above.
    return nullptr;
}

QCoro::Task<> VelkoConstructorFrame::openItem(
    TranslatableItemKind kind, int listPosition, QString language)
{
    // Guarded pointers let the code tell, after the await, whether the frame, the tab or the
    // editor were destroyed meanwhile, for instance when the project tabs were removed.
    const QPointer<VelkoConstructorFrame> self(this);
    const QPointer<QWidget> tab = editorTabOf(kind);
    auto *lazy = qobject_cast<LazyPage *>(tab.data());
    // ensureContent makes an editor whose tab was never shown; without project tabs the pointer is
    // null and nothing happens.
    const QPointer<EditorPage> editor
        = lazy ? qobject_cast<EditorPage *>(lazy->ensureContent()) : nullptr;
    if (!editor)
        co_return;
    // The museum keeps its open item, so its unsaved changes need no question.
    if (kind != TranslatableItemKind::museum) {
        QCoro::Task<bool> asking = editor->confirmLeaving();
        const bool leave = co_await asking;
        // Stops if anything went away during the question or the author chose to stay.
        if (!self || !tab || !editor || !leave)
            co_return;
    }
    AppContext &context = AppContext::of(this);
    switch (kind) {
    case TranslatableItemKind::museum:
        context.museumBloc().add(ChangeLocalizationRequested{language});
        break;
    case TranslatableItemKind::excursion:
        openInList<GoToExcursionListRequested, OpenExcursionRequested>(
            context.excursionBloc(), listPosition, language);
        break;
    case TranslatableItemKind::exhibit:
    case TranslatableItemKind::module:
        openInList<GoToExhibitListRequested, OpenExhibitRequested>(
            context.exhibitBloc(), listPosition, language);
        break;
    case TranslatableItemKind::route:
        openInList<GoToRouteListRequested, OpenRouteRequested>(
            context.routeBloc(), listPosition, language);
        break;
    }
    // The tab is shown only after the events are queued on the bloc.
    m_tabs->setCurrentWidget(tab);
}

void VelkoConstructorFrame::onTabChanged(int index)
{
    // The tab left is taken before m_shownTab moves on to the new one.
    QWidget *left = m_shownTab;
    m_shownTab = m_tabs->widget(index);
    nameTabArea();
    // A switch made by leavePainter itself must not start another question.
    if (m_returningToTab || !left)
        return;
    const auto *lazy = qobject_cast<LazyPage *>(left);
    // content rather than ensureContent, so a painter never shown is not made here.
    const auto *painter = lazy ? qobject_cast<RoutePainterPage *>(lazy->content()) : nullptr;
    if (painter && painter->hasUnsavedPin())
        leavePainter(left, index);
}

QCoro::Task<> VelkoConstructorFrame::leavePainter(QWidget *painterTab, int target)
{
    const QPointer<VelkoConstructorFrame> self(this);
    const QPointer<QWidget> tab(painterTab);
    // The flag covers the switch back, whose currentChanged would otherwise re-enter the leaving
    // check.
    m_returningToTab = true;
    m_tabs->setCurrentWidget(painterTab);
    m_returningToTab = false;
    auto *painter
        = qobject_cast<RoutePainterPage *>(qobject_cast<LazyPage *>(painterTab)->content());
    QCoro::Task<bool> asking = EditorPage::confirmLeaving({painter}, this, false);
    const bool leave = co_await asking;
    // Going to the target raises onTabChanged again, with the painter tab as the one left.
    if (self && tab && leave)
        m_tabs->setCurrentIndex(target);
}

void VelkoConstructorFrame::rebuildAllChildren()
{
    // A snapshot of all widgets; each gets the event synchronously.
    const auto widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(widget, &event);
    }
}

void VelkoConstructorFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void VelkoConstructorFrame::retranslate()
{
    const S s;
    // Titles go by position, which holds because the settings page is always first and the six
    // project tabs follow in this order.
    const QString titles[] = {s.settings(), s.museum(), s.excursions(), s.exhibits(), s.routes(),
        s.routePainter(), s.translations()};
    // The bound of 7 keeps the index within the titles array.
    for (int i = 0; i < m_tabs->count() && i < 7; ++i) {
        const bool unsaved = m_unsavedTabs.contains(m_tabs->widget(i));
        // An editor with unsaved changes gets a space and a filled circle after its title, plus a
        // tooltip.
        m_tabs->setTabText(i, unsaved ? titles[i] + QStringLiteral(" \u25CF") : titles[i]);
        m_tabs->setTabToolTip(i, unsaved ? s.unsavedChanges() : QString());
    }
    nameTabArea();
}

void VelkoConstructorFrame::nameTabArea()
{
    // The tab area takes the focus for its tab bar; a screen reader names it after the tab shown.
    m_tabs->setAccessibleName(m_tabs->tabText(m_tabs->currentIndex()));
}

} // namespace velko
