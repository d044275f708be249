#include "constructormuseumpage.h"

#include "common/localizationscaffold.h"
#include "exporter/exporterbloc.h"
#include "exporter/exporterdialog.h"
#include "form/formmodel.h"
#include "museum/museumbloc.h"
#include "museum/museumvalidation.h"
#include "museumform.h"
#include "renderer/rendererbloc.h"
#include "root/appcontext.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velko {

ConstructorMuseumPage::ConstructorMuseumPage(QWidget *parent)
    : QWidget(parent)
    , m_bloc(AppContext::of(parent).museumBloc())
    , m_loadError(new QLabel)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
    , m_state(m_bloc.state())
{
    setObjectName(QStringLiteral("constructorMuseumPage"));
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_design, &QPushButton::clicked, this, &ConstructorMuseumPage::design);
    connect(m_save, &QPushButton::clicked, this, &ConstructorMuseumPage::save);

    m_loadError->setObjectName(QStringLiteral("loadError"));
    m_loadError->setProperty("role", QStringLiteral("error"));
    m_loadError->setWordWrap(true);
    m_loadError->hide();

    m_scaffold = new LocalizationScaffold(
        m_state.constructorPartialMuseumModel().localizations(), nullptr,
        [this](int index) {
            const QStringList languages = m_state.constructorPartialMuseumModel().localizations();
            if (index >= 0 && index < languages.size())
                m_bloc.add(ChangeLocalizationRequested{languages.at(index)});
        },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationRemoved{tag}); },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationAdded{tag}); }, {},
        {m_design, m_save});

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loadError);
    column->addWidget(m_scaffold, 1);

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &ConstructorMuseumPage::save);

    resetForm(m_state);
    connect(&m_bloc, &MuseumBloc::stateChanged, this, &ConstructorMuseumPage::onState);
}

MuseumForm *ConstructorMuseumPage::museumForm() const
{
    return qobject_cast<MuseumForm *>(m_scaffold->body());
}

void ConstructorMuseumPage::resetForm(const MuseumState &state)
{
    if (m_form)
        m_form->deleteLater();
    m_form = new FormModel(toVariantMap(state.constructorPartialMuseumModel().formFields()), this);
    connect(m_form, &FormModel::valueChanged, this, [this] { m_edited = true; });
    m_edited = false;
    showBody(state.selectedLanguage());
}

void ConstructorMuseumPage::showBody(const QString &language)
{
    m_scaffold->setBody(new MuseumForm(m_form, language, getMuseumValidators(S(), {language}),
                                       [this] {
                                           ExporterDialog::openFor(
                                               AppContext::of(this).exporterBloc(), this);
                                       }));
}

void ConstructorMuseumPage::onState(const MuseumState &state)
{
    const MuseumState previous = m_state;
    m_state = state;
    const QStringList languages = state.constructorPartialMuseumModel().localizations();
    m_scaffold->setLanguages(languages, int(languages.indexOf(state.selectedLanguage())));

    m_loadError->setVisible(state.loadError().has_value());
    if (state.loadError())
        m_loadError->setText(S().documentNotRead(*state.loadError()));

    // The stored museum arrives after the page is first shown: it fills a form the author has not
    // touched yet. Saves only echo what the form already holds.
    const bool newDocument = state.constructorPartialMuseumModel().formFields()
                             != previous.constructorPartialMuseumModel().formFields();
    if (newDocument && !m_edited && toFormFields(m_form->values()) != state.constructorPartialMuseumModel().formFields())
        resetForm(state);
    else if (previous.selectedLanguage() != state.selectedLanguage() || !museumForm())
        showBody(state.selectedLanguage());
}

FormFields ConstructorMuseumPage::currentValues() const
{
    // The form's initial values, not the state's: after a save the state holds only the fields
    // the form sent, which leaves out names of languages not shown yet.
    FormFields values = toFormFields(m_form->initialValues());
    values.insert(toFormFields(m_form->values()));
    return values;
}

void ConstructorMuseumPage::save()
{
    if (m_form)
        m_bloc.add(SaveMuseumRequested{toFormFields(m_form->values())});
}

void ConstructorMuseumPage::design()
{
    const QStringList languages = m_state.constructorPartialMuseumModel().localizations();
    const FormFields values = currentValues();
    const S messages;
    if (!isValidMuseumModel(values, messages, getMuseumValidators(messages, languages)).isEmpty())
        return;
    AppContext::of(this).rendererBloc().add(
        MuseumRenderRequested{{getMuseumModel(values, languages), m_state.selectedLanguage()}});
}

void ConstructorMuseumPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
        if (m_state.loadError())
            m_loadError->setText(S().documentNotRead(*m_state.loadError()));
    }
    QWidget::changeEvent(event);
}

} // namespace velko
