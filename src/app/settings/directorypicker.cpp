/*
 * Shows a note on the project folder and a row holding the current folder, which it reads from the
 * settings bloc at construction and on every state change. Pressing the row's button first asks
 * every editor page to confirm leaving, and only then asks the settings bloc for a folder change.
 * The last state is kept so a language change can redraw the label.
 */
#include "directorypicker.h"

#include "app/theme/assets.h"
#include "app/editor/editorpage.h"
#include "app/form/fieldsspacer.h"
#include "app/form/microcopy.h"
#include "app/pickers/pickerwidget.h"
#include "core/l10n/s.h"
#include "app/root/appcontext.h"
#include "core/settings/settingsbloc.h"
#include "app/theme/theme.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace velko {

DirectoryPicker::DirectoryPicker(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("directoryPicker"));
    // The context is found through the parent passed in, before this widget is placed in any
    // layout.
    SettingsBloc &bloc = AppContext::of(parent).settingsBloc();
    const S s;
    m_note = new MicroCopy(s.rootFolderMustContainAllAssets());
    m_picker = new PickerWidget(materialIcon(QStringLiteral("folder"), Theme::onPrimary), {}, {},
        s.chooseDirectory(), [this] { changeFolder(); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_note);
    column->addWidget(new FieldsSpacer);
    column->addWidget(m_picker);
    show(bloc.state());
    connect(&bloc, &SettingsBloc::stateChanged, this, &DirectoryPicker::show);
}

void DirectoryPicker::show(const SettingsState &state)
{
    m_state = state;
    const S s;
    // With no folder chosen, the label shows the translated "not chosen" text.
    m_picker->setLabel(state.assetsDirectory().value_or(s.directoryNotChosen()));
    // Named as the settings page titles it.
    m_picker->setFieldLabel(s.chooseRootDirectory());
}

QCoro::Task<> DirectoryPicker::changeFolder()
{
    // The widget may be destroyed while the confirmation is awaited; the guarded pointer becomes
    // null if it is.
    const QPointer<DirectoryPicker> self(this);
    QCoro::Task<bool> asking = EditorPage::confirmLeavingAll(this);
    const bool leave = co_await asking;
    // The request goes out only if the widget still exists and the user agreed to leave.
    if (self && leave)
        AppContext::of(this).settingsBloc().add(AssetsDirectoryChangeRequested{});
}

void DirectoryPicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const S s;
        m_note->setText(s.rootFolderMustContainAllAssets());
        m_picker->setButtonText(s.chooseDirectory());
        // Redrawing from the kept state retranslates the "not chosen" text and the field label.
        show(m_state);
    }
    QWidget::changeEvent(event);
}

} // namespace velko
