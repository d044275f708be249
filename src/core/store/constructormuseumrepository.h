#pragma once

#include "documentfiles.h"
#include "core/documents/constructorpartialmuseummodel.h"

#include <QString>

#include <optional>

namespace velko {

class DocumentWriter;
class MuseumKeyStore;

// The museum of a project: texts/museum.json, with the museum key kept in the keyring instead.
// Callers see the key as the ordinary form value "MuseumKey".
class ConstructorMuseumRepository
{
public:
    static inline const QString kFileName = QStringLiteral("museum.json");

    ConstructorMuseumRepository(DocumentWriter &writer, MuseumKeyStore &keys);

    QString filePath(const QString &folder) const;

    // The museum, its form values completed with "MuseumKey" from the keyring (or, while the
    // keyring has none, from an older file that still holds it); none when the file does not
    // exist. Throws DocumentReadError naming the file when it is not a valid museum.
    std::optional<ConstructorPartialMuseumModel> getModel(const QString &folder) const;
    // The museum editor's load: as getModel, and the next save keeps the file aside first if
    // another program changes it meanwhile.
    std::optional<ConstructorPartialMuseumModel> getModelForEditing(const QString &folder) const;

    // How museum.json stands on disk now; none while a save of it is on its way.
    std::optional<documentfiles::FileStamp> stamp(const QString &folder) const;

    // The folder's key from the keyring alone, whatever the state of museum.json; none when
    // there is no key or the keyring cannot be read.
    std::optional<QString> getMuseumKey(const QString &folder) const;

    // Merges the model's form values over the stored ones (stored keys not in the model are
    // kept), moves "MuseumKey" into the keyring (an empty one empties the entry) and starts
    // writing the rest. A stored museum that cannot be read is merged over as empty; the writer
    // keeps the unreadable file aside before replacing it.
    void saveModel(const ConstructorPartialMuseumModel &model, const QString &folder);

    // The editor's save: as above, but a "MuseumKey" equal to loadedKey, the key the editor's
    // copy was loaded with (empty when none was shown, the keyring unreadable included), leaves
    // the keyring entry as it is. Only a key the author changed, emptied on purpose included,
    // reaches the keyring, so a failed read never empties it.
    void saveModel(const ConstructorPartialMuseumModel &model, const QString &folder,
        const QString &loadedKey);

private:
    std::optional<ConstructorPartialMuseumModel> readStored(
        const QString &folder, documentfiles::ReadFor purpose) const;
    std::optional<ConstructorPartialMuseumModel> withKey(
        std::optional<ConstructorPartialMuseumModel> museum, const QString &folder) const;

    DocumentWriter &m_writer;
    MuseumKeyStore &m_keys;
};

} // namespace velko
