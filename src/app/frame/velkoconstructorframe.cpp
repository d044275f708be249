#include "velkoconstructorframe.h"

#include "aspectratiobox.h"
#include "common/velkoscreenutil.h"
#include "editorpages.h"
#include "l10n/s.h"
#include "lazypage.h"
#include "renderer/renderer.h"
#include "renderer/rendererbloc.h"
#include "root/appcontext.h"
#include "settings/constructorsettingspage.h"
#include "settings/settingsbloc.h"
#include "utils/contentlanguages.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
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
    m_leftPane = new VelkoScreenUtil(QSizeF(1280, 1080), m_tabs);
    m_leftPane->setObjectName(QStringLiteral("leftPane"));

    m_renderer = new Renderer;
    m_renderer->setMessenger(AppContext::of(this).messenger());
    m_previewPane = new QWidget;
    m_previewPane->setObjectName(QStringLiteral("previewPane"));
    auto *previewLayout = new QHBoxLayout(m_previewPane);
    previewLayout->setContentsMargins(8, 8, 8, 8);
    previewLayout->addWidget(new AspectRatioBox(0.5625, m_renderer));

    // Two thirds to the tabs, one third to the preview, whatever their contents ask for.
    m_leftPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_previewPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_leftPane, 2);
    row->addWidget(m_previewPane, 1);

    // Pages find the application's state holders through their parents, so they are made once
    // the tab widget sits inside this frame.
    m_tabs->addTab(new ConstructorSettingsPage(m_tabs), S().settings());

    SettingsBloc &settings = AppContext::of(this).settingsBloc();
    connect(&settings, &SettingsBloc::stateChanged, this, &VelkoConstructorFrame::onSettings);
    // The preview follows the latest render request, whatever tab is shown.
    connect(&AppContext::of(this).rendererBloc(), &RendererBloc::stateChanged, this,
            [this, &settings](const RendererState &state) {
                m_renderer->showState(state, settings.state().assetsDirectory().value_or(QString()));
            });
}

void VelkoConstructorFrame::onSettings(const SettingsState &state)
{
    buildTabs(state.assetsDirectory().has_value());

    const QString locale = S::canonicalizedLocale(languageTagOf(state.language()));
    if (locale != S::currentLocale()) {
        S::load(locale);
        rebuildAllChildren();
    }
}

void VelkoConstructorFrame::buildTabs(bool withProject)
{
    if (withProject == m_hasProjectTabs)
        return;
    m_hasProjectTabs = withProject;
    QWidget *selected = m_tabs->currentWidget();
    if (withProject) {
        const S s;
        m_tabs->addTab(new LazyPage(makeMuseumPage), s.museum());
        m_tabs->addTab(new LazyPage(makeExcursionPage), s.excursions());
        m_tabs->addTab(new LazyPage(makeExhibitPage), s.exhibits());
        m_tabs->addTab(new LazyPage(makeRoutePage), s.routes());
        m_tabs->addTab(new LazyPage(makeRoutePainterPage), s.routePainter());
    } else {
        while (m_tabs->count() > 1) {
            QWidget *page = m_tabs->widget(1);
            m_tabs->removeTab(1);
            page->deleteLater();
        }
    }
    // The selected tab stays the one that was selected.
    const int index = m_tabs->indexOf(selected);
    m_tabs->setCurrentIndex(index < 0 ? 0 : index);
}

void VelkoConstructorFrame::rebuildAllChildren()
{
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
    const QString titles[] = {s.settings(), s.museum(), s.excursions(), s.exhibits(), s.routes(),
                              s.routePainter()};
    for (int i = 0; i < m_tabs->count() && i < 6; ++i)
        m_tabs->setTabText(i, titles[i]);
}

} // namespace velko
