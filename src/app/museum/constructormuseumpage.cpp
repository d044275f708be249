#include "constructormuseumpage.h"

#include "app/editor/documentnotreadnotice.h"
#include "app/editor/localizationscaffold.h"
#include "core/exporter/exporterbloc.h"
#include "app/exporter/exporterdialog.h"
#include "core/form/formmodel.h"
#include "core/museum/museumbloc.h"
#include "core/museum/museumvalidation.h"
#include "core/models/fieldnames.h"
#include "museumform.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"

#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velko {

ConstructorMuseumPage::ConstructorMuseumPage(QWidget *parent)
    : EditorPage(parent)
    , m_bloc(AppContext::of(parent).museumBloc())
    , m_loadError(new DocumentNotReadNotice)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
    , m_state(m_bloc.state())
{
    setObjectName(QStringLiteral("constructorMuseumPage"));
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_design, &QPushButton::clicked, this, &ConstructorMuseumPage::design);
    connect(m_save, &QPushButton::clicked, this, &ConstructorMuseumPage::save);
    setSaveButton(m_save);

    m_scaffold = new LocalizationScaffold(
        m_state.constructorPartialMuseumModel().localizations(), nullptr,
        [this](int index) {
            const QStringList languages = m_state.constructorPartialMuseumModel().localizations();
            if (index >= 0 && index < languages.size())
                m_bloc.add(ChangeLocalizationRequested{languages.at(index)});
        },
        [this](const QString &tag) { removeLanguage(tag); },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationAdded{tag}); }, {},
        {m_design, m_save});

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loadError);
    column->addWidget(m_scaffold, 1);

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &ConstructorMuseumPage::save);

    connect(&m_bloc, &MuseumBloc::stateChanged, this, &ConstructorMuseumPage::onState);
    onState(m_state);
}

MuseumForm *ConstructorMuseumPage::museumForm() const
{
    return qobject_cast<MuseumForm *>(m_scaffold->body());
}

void ConstructorMuseumPage::showBody(const QString &language)
{
    m_scaffold->setBody(new MuseumForm(form(), language, getMuseumValidators(S(), {language}),
        [this] { ExporterDialog::openFor(AppContext::of(this).exporterBloc(), this); }));
}

void ConstructorMuseumPage::onState(const MuseumState &state)
{
    const MuseumState previous = m_state;
    m_state = state;
    const QStringList languages = state.constructorPartialMuseumModel().localizations();
    m_scaffold->setLanguages(languages, int(languages.indexOf(state.selectedLanguage())));
    m_loadError->setError(state.loadError());

    const bool rebuilt = followDocument(state.formRevision(),
        state.constructorPartialMuseumModel().formFields(), state.hasUnsavedLanguages());
    if (rebuilt || previous.selectedLanguage() != state.selectedLanguage() || !museumForm())
        showBody(state.selectedLanguage());
}

void ConstructorMuseumPage::sendSave(const FormFields &values)
{
    m_bloc.add(SaveMuseumRequested{values});
}

void ConstructorMuseumPage::design()
{
    if (!form())
        return;
    const QStringList languages = m_state.constructorPartialMuseumModel().localizations();
    const FormFields values = toFormFields(form()->allValues());
    const S messages;
    const QStringList problems
        = isValidMuseumModel(values, messages, getMuseumValidators(messages, languages));
    if (!problems.isEmpty()) {
        const auto label = [](const QString &name) {
            using namespace fieldnames;
            const S s;
            if (name == kMuseumID)
                return s.museumID();
            if (name == kMuseumKey)
                return s.museumKey();
            if (name == kLatitude)
                return s.latitude();
            if (name == kLongtitude)
                return s.longtitude();
            if (name == kMuseumPhoto)
                return s.museumPhoto();
            if (name == kMuseumNameBase)
                return s.museumName();
            return QString();
        };
        const std::optional<QString> language = reportIncomplete(problems, label);
        if (language && *language != m_state.selectedLanguage())
            m_bloc.add(ChangeLocalizationRequested{*language});
        return;
    }
    AppContext::of(this).rendererBloc().add(
        MuseumRenderRequested{{getMuseumModel(values, languages), m_state.selectedLanguage()}});
}

void ConstructorMuseumPage::sendRemoveLanguage(const QString &tag)
{
    m_bloc.add(LanguageLocalizationRemoved{tag});
}

QString ConstructorMuseumPage::unsavedWorkName() const
{
    return S().museum();
}

void ConstructorMuseumPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
    }
    EditorPage::changeEvent(event);
}

} // namespace velko
