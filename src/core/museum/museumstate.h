#pragma once

#include "core/documents/constructorpartialmuseummodel.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velko {

// The museum editor's state: the document being edited and the language its form shows.
//
// formRevision names the document the page's form is built from: the state holder gives a new
// revision whenever the document is replaced from outside the form (loaded, reloaded from another
// project folder), and keeps it for saves and language changes, which only echo the form.
class MuseumState
{
public:
    MuseumState()
        : m_selectedLanguage(QStringLiteral("en"))
        , m_model({QStringLiteral("en")}, {})
        , m_savedLocalizations(m_model.localizations())
    { }
    // A document as loaded or saved: its languages count as saved.
    MuseumState(QString selectedLanguage, ConstructorPartialMuseumModel model,
        std::optional<QString> loadError = std::nullopt, int formRevision = 0)
        : m_selectedLanguage(std::move(selectedLanguage))
        , m_model(std::move(model))
        , m_loadError(std::move(loadError))
        , m_formRevision(formRevision)
        , m_savedLocalizations(m_model.localizations())
    { }

    const QString &selectedLanguage() const { return m_selectedLanguage; }
    const ConstructorPartialMuseumModel &constructorPartialMuseumModel() const { return m_model; }
    // Why the stored museum could not be read, naming the file; the editor then starts empty.
    const std::optional<QString> &loadError() const { return m_loadError; }
    int formRevision() const { return m_formRevision; }
    // Languages were added or removed since the document was loaded or saved.
    bool hasUnsavedLanguages() const { return m_model.localizations() != m_savedLocalizations; }

    MuseumState copyWith(std::optional<QString> selectedLanguage,
        std::optional<ConstructorPartialMuseumModel> model = std::nullopt) const
    {
        MuseumState next = *this;
        next.m_selectedLanguage = selectedLanguage.value_or(m_selectedLanguage);
        next.m_model = model.value_or(m_model);
        return next;
    }

    bool operator==(const MuseumState &other) const = default;

private:
    QString m_selectedLanguage;
    ConstructorPartialMuseumModel m_model;
    std::optional<QString> m_loadError;
    int m_formRevision = 0;
    QStringList m_savedLocalizations;
};

} // namespace velko

Q_DECLARE_METATYPE(velko::MuseumState)
