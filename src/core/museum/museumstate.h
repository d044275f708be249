#pragma once

#include "documents/constructorpartialmuseummodel.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velko {

// The museum editor's state: the document being edited and the language its form shows.
class MuseumState
{
public:
    MuseumState()
        : m_selectedLanguage(QStringLiteral("en"))
        , m_model({QStringLiteral("en")}, {})
    {
    }
    MuseumState(QString selectedLanguage, ConstructorPartialMuseumModel model,
                std::optional<QString> loadError = std::nullopt)
        : m_selectedLanguage(std::move(selectedLanguage))
        , m_model(std::move(model))
        , m_loadError(std::move(loadError))
    {
    }

    const QString &selectedLanguage() const { return m_selectedLanguage; }
    const ConstructorPartialMuseumModel &constructorPartialMuseumModel() const { return m_model; }
    // Why the stored museum could not be read, naming the file; the editor then starts empty.
    const std::optional<QString> &loadError() const { return m_loadError; }

    MuseumState copyWith(std::optional<QString> selectedLanguage,
                         std::optional<ConstructorPartialMuseumModel> model = std::nullopt) const
    {
        return MuseumState(selectedLanguage.value_or(m_selectedLanguage), model.value_or(m_model),
                           m_loadError);
    }

    bool operator==(const MuseumState &other) const = default;

private:
    QString m_selectedLanguage;
    ConstructorPartialMuseumModel m_model;
    std::optional<QString> m_loadError;
};

} // namespace velko

Q_DECLARE_METATYPE(velko::MuseumState)
