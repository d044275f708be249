/*
 * Shows the interface languages as a flag grid in a scroll area at most 200 pixels high, with the
 * current language selected. Choosing a flag sends a language change request to the settings bloc.
 * Each new settings state moves the selection.
 */
#include "languagechoice.h"

#include "app/flags/flaggrid.h"
#include "app/root/appcontext.h"
#include "app/widgets/accessiblelabel.h"
#include "core/settings/settingsbloc.h"
#include "core/utils/contentlanguages.h"

namespace velko {

LanguageChoice::LanguageChoice(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("languageChoice"));
    SettingsBloc &bloc = AppContext::of(parent).settingsBloc();
    m_grid = new FlagGrid(supportedInterfaceLanguages(), languageTagOf(bloc.state().language()),
        [&bloc](const QString &tag) {
            bloc.add(ConstructorLanguageChangeRequsted{parseLocaleFromTag(tag)});
        });
    setWidget(m_grid);
    setWidgetResizable(true);
    setMaximumHeight(200);
    setFrameShape(QFrame::NoFrame);
    // The flags take the focus, not the area around them.
    setFocusPolicy(Qt::NoFocus);
    AccessibleLabel::set(this, {&S::chooseLanguage, nullptr, false});
    connect(&bloc, &SettingsBloc::stateChanged, this, [this](const SettingsState &state) {
        // The selection follows the bloc's state, including changes not made through this grid.
        m_grid->setSelected(languageTagOf(state.language()));
    });
}

} // namespace velko
