/*
 * Builds the golden project on disk and edits it for tests. create copies four text documents from
 * the source tree's test data and writes generated bytes for each asset name. expectedDocument
 * loads the hand-written publication document and can renumber it. setFormValue, setMuseumId and
 * setLanguages rewrite one entry of a copied document in place, through ordered_json so member
 * order survives and through QSaveFile so a failed write leaves the old file.
 */
#include "goldenproject.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace velko::test::goldenproject {

namespace {

const QString kSource = QStringLiteral(VELKO_SOURCE_DIR "/tests/data");

// A missing or unreadable file reads as empty, which create treats as failure.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QStringList assetNames()
{
    return {QStringLiteral("/images/museum.jpg"), QStringLiteral("/images/tour.jpg"),
        QStringLiteral("/images/hall.jpg"), QStringLiteral("/audio/hall.mp3"),
        QStringLiteral("/images/detail.jpg"), QStringLiteral("/images/way.png"),
        QStringLiteral("/audio/room-lv.mp3")};
}

// The size depends on the name length: "/images/way.png" has 15 characters, so its 16 bytes (with
// the space) repeat 250 times, giving 4000 bytes.
QByteArray assetContent(const QString &name)
{
    // Distinct sizes and contents, a few kilobytes each.
    return (name.toUtf8() + ' ').repeated(100 + name.size() * 10);
}

bool create(const QString &folder)
{
    for (const char *document : {"museum.json", "exhibits.json", "routes.json", "excursion.json"}) {
        const QString name = QString::fromLatin1(document);
        const QByteArray content = read(kSource + QStringLiteral("/goldenproject/texts/") + name);
        // Stops at the first missing source document, and documents already copied stay in the
        // folder.
        if (content.isEmpty())
            return false;
        putFile(folder + QStringLiteral("/texts/") + name, content);
    }
    for (const QString &name : assetNames())
        putFile(folder + name, assetContent(name));
    return true;
}

QByteArray expectedDocument()
{
    return read(kSource + QStringLiteral("/goldenfullmuseum.json"));
}

QByteArray expectedDocument(qint64 museumId)
{
    // Parsing with exceptions off yields a discarded value on bad input instead of throwing.
    auto json = nlohmann::ordered_json::parse(expectedDocument().toStdString(), nullptr, false);
    // Recursive walk that passes itself as self because a lambda cannot name itself. Any member
    // keyed museum_id, at any depth, is replaced whole and its old value is not descended into.
    const auto renumber = [museumId](auto &self, nlohmann::ordered_json &node) -> void {
        if (node.is_object()) {
            for (auto member = node.begin(); member != node.end(); ++member) {
                if (member.key() == "museum_id")
                    *member = museumId;
                else
                    self(self, *member);
            }
        } else if (node.is_array()) {
            for (auto &element : node)
                self(self, element);
        }
    };
    renumber(renumber, json);
    // dump() without an indent gives the compact form that the header promises.
    return QByteArray::fromStdString(json.dump());
}

bool setMuseumId(const QString &folder, qint64 museumId)
{
    return setFormValue(folder, QStringLiteral("museum.json"), 0, QStringLiteral("MuseumID"),
        QString::number(museumId));
}

bool setFormValue(const QString &folder, const QString &file, int entry, const QString &field,
    const QString &value, bool null)
{
    const QString path = folder + QStringLiteral("/texts/") + file;
    auto json = nlohmann::ordered_json::parse(read(path).toStdString(), nullptr, false);
    if (json.is_discarded())
        return false;
    // In a list document the entry picks the element, and at() throws past the end. The museum
    // document is an object and is used as is, whatever the entry.
    auto &document = json.is_array() ? json.at(size_t(entry)) : json;
    // operator[] creates formFields when it is absent, so setting a value on an entry without the
    // object adds it.
    auto &fields = document["formFields"];
    // Erasing a key that is not there leaves the object unchanged.
    if (null)
        fields.erase(field.toStdString());
    else
        fields[field.toStdString()] = value.toStdString();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The file is rewritten with two-space indentation, so its layout can differ from the copied
    // source even where values did not change.
    out.write(QByteArray::fromStdString(json.dump(2)));
    return out.commit();
}

bool setLanguages(
    const QString &folder, const QString &file, int entry, const QStringList &languages)
{
    const QString path = folder + QStringLiteral("/texts/") + file;
    auto json = nlohmann::ordered_json::parse(read(path).toStdString(), nullptr, false);
    // Only list documents have entries, so the museum object is refused here.
    if (json.is_discarded() || !json.is_array())
        return false;
    auto list = nlohmann::ordered_json::array();
    for (const QString &language : languages)
        list.push_back(language.toStdString());
    // The whole localizations array is replaced, not merged with the old one.
    json.at(size_t(entry))["localizations"] = list;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QByteArray::fromStdString(json.dump(2)));
    return out.commit();
}

} // namespace velko::test::goldenproject
