/*
 * Keeps the museum document in texts/museum.json and its key in MuseumKeyStore. Reads go through
 * documentfiles and gain the key as the form value kMuseumKey. Saves merge over the stored form
 * values, move the key into the keyring and hand the rest to DocumentWriter along with a parse
 * check. The two reads share readStored and differ only in ReadFor.
 */
#include "constructormuseumrepository.h"

#include "documentfiles.h"
#include "documentwriter.h"
#include "core/models/fieldnames.h"
#include "museumkeystore.h"

namespace velko {

using fieldnames::kMuseumKey;

ConstructorMuseumRepository::ConstructorMuseumRepository(
    DocumentWriter &writer, MuseumKeyStore &keys)
    : m_writer(writer)
    , m_keys(keys)
{ }

QString ConstructorMuseumRepository::filePath(const QString &folder) const
{
    return documentfiles::path(folder, kFileName);
}

std::optional<ConstructorPartialMuseumModel> ConstructorMuseumRepository::readStored(
    const QString &folder, documentfiles::ReadFor purpose) const
{
    const std::optional<QByteArray> content
        = documentfiles::read(m_writer, folder, kFileName, purpose);
    if (!content)
        return std::nullopt;
    return documentfiles::parse(
        folder, kFileName, *content, &ConstructorPartialMuseumModel::fromJson);
}

std::optional<ConstructorPartialMuseumModel> ConstructorMuseumRepository::getModel(
    const QString &folder) const
{
    return withKey(readStored(folder, documentfiles::ReadFor::looking), folder);
}

std::optional<documentfiles::FileStamp> ConstructorMuseumRepository::stamp(
    const QString &folder) const
{
    return documentfiles::stamp(m_writer, folder, kFileName);
}

std::optional<ConstructorPartialMuseumModel> ConstructorMuseumRepository::getModelForEditing(
    const QString &folder) const
{
    return withKey(readStored(folder, documentfiles::ReadFor::editing), folder);
}

std::optional<ConstructorPartialMuseumModel> ConstructorMuseumRepository::withKey(
    std::optional<ConstructorPartialMuseumModel> museum, const QString &folder) const
{
    if (!museum)
        return std::nullopt;
    // With no keyring entry, the model keeps whatever key its file may still hold.
    const std::optional<QString> key = m_keys.get(folder);
    if (!key)
        return museum;
    FormFields fields = museum->formFields();
    fields.insert(kMuseumKey, *key);
    return museum->copyWith(std::nullopt, fields);
}

std::optional<QString> ConstructorMuseumRepository::getMuseumKey(const QString &folder) const
{
    return m_keys.get(folder);
}

void ConstructorMuseumRepository::saveModel(
    const ConstructorPartialMuseumModel &model, const QString &folder, const QString &loadedKey)
{
    FormFields fields = model.formFields();
    // Without the field, or with a value other than loadedKey, the key goes the plain way. For
    // example, with loadedKey "a", a field "a" is dropped and the keyring is kept, while a field
    // "b" stores "b".
    if (!fields.contains(kMuseumKey) || fields.value(kMuseumKey).toText() != loadedKey) {
        saveModel(model, folder);
        return;
    }
    // Unchanged: the entry stays as the keyring holds it (a key left in an older file still
    // moves over in the merge below).
    fields.remove(kMuseumKey);
    saveModel(model.copyWith(std::nullopt, fields), folder);
}

void ConstructorMuseumRepository::saveModel(
    const ConstructorPartialMuseumModel &model, const QString &folder)
{
    FormFields merged;
    try {
        // The stored file is read for looking, so this save leaves alone the basis an editing read
        // gave the writer.
        if (const std::optional<ConstructorPartialMuseumModel> stored
            = readStored(folder, documentfiles::ReadFor::looking))
            merged = stored->formFields();
    } catch (const DocumentReadError &) {
        // Nothing to merge; the unreadable file is kept aside by the writer.
    }
    merged.insert(model.formFields());

    // The key, whether it comes from the model or from an older file, goes to the keyring and
    // never into the written JSON.
    if (merged.contains(kMuseumKey)) {
        m_keys.set(folder, merged.value(kMuseumKey).toText());
        merged.remove(kMuseumKey);
    }
    // checkWith has the writer parse the existing file as a museum; a failure is reported under
    // the name texts/museum.json.
    m_writer.write(filePath(folder), model.copyWith(std::nullopt, merged).toJson(),
        documentfiles::checkWith(kFileName, &ConstructorPartialMuseumModel::fromJson));
}

} // namespace velko
