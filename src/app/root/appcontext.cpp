#include "appcontext.h"

#include "common/nativedialogs.h"
#include "settings/applicationlanguagerepository.h"
#include "settings/constructorsettingsrepository.h"
#include "settings/settingsbloc.h"
#include "utils/contentlanguages.h"

#include <QPointer>
#include <QWidget>

#include <stdexcept>

namespace velko {

AppContext::AppContext(SettingsBox &box, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_dialogParent(dialogParent)
{
}

AppContext::~AppContext() = default;

ApplicationLanguageRepository &AppContext::applicationLanguageRepository()
{
    if (!m_languageRepository)
        m_languageRepository = std::make_unique<ApplicationLanguageRepository>(m_box);
    return *m_languageRepository;
}

ConstructorSettingsRepository &AppContext::settingsRepository()
{
    if (!m_settingsRepository)
        m_settingsRepository = std::make_unique<ConstructorSettingsRepository>(m_box);
    return *m_settingsRepository;
}

SettingsBloc &AppContext::settingsBloc()
{
    if (!m_settingsBloc) {
        QPointer<QWidget> dialogParent = m_dialogParent;
        m_settingsBloc = new SettingsBloc(
            parseLocaleFromTag(QStringLiteral("en_US")), settingsRepository(),
            applicationLanguageRepository(),
            [dialogParent] { return NativeDialogs::chooseFolder(dialogParent); }, this);
        m_settingsBloc->add(InitSettingsRequested{});
    }
    return *m_settingsBloc;
}

AppContext &AppContext::of(const QWidget *widget)
{
    for (const QObject *o = widget; o; o = o->parent()) {
        const QVariant context = o->property("velkoAppContext");
        if (context.isValid())
            return *static_cast<AppContext *>(context.value<void *>());
    }
    throw std::logic_error("a view of the application is used outside its root");
}

} // namespace velko
