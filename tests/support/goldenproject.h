#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velko::test {

// The small two-language project of tests/data/goldenproject (museum 42, one excursion of two
// exhibits and a route, every module kind) copied into a folder, with its asset files made.
namespace goldenproject {

inline constexpr qint64 kMuseumId = 42;
inline const QString kMuseumKey = QStringLiteral("AmberKey0123456789abcdefghijkl");
// A museum number beyond the 32-bit range, as the service hands out to newer museums.
inline constexpr qint64 kLargeMuseumId = 3'000'000'000;

// Asset names in the order the publication checks and uploads them.
QStringList assetNames();
// The bytes written for an asset.
QByteArray assetContent(const QString &name);
// Copies the documents and writes the assets; false when something could not be written.
bool create(const QString &folder);
// The publication document of the project as written by hand (tests/data/goldenfullmuseum.json).
QByteArray expectedDocument();
// The same document for the project numbered museumId (every "museum_id" replaced), compact.
QByteArray expectedDocument(qint64 museumId);
// Gives the project the museum number (its "MuseumID" form value).
bool setMuseumId(const QString &folder, qint64 museumId);
// Replaces one form value of a document: file is "museum.json", "exhibits.json", ...; entry is
// the position in a list document (ignored for the museum). A null value removes the field.
bool setFormValue(const QString &folder, const QString &file, int entry, const QString &field,
    const QString &value, bool null = false);

// Replaces the language list of a list document's entry.
bool setLanguages(
    const QString &folder, const QString &file, int entry, const QStringList &languages);

} // namespace goldenproject

} // namespace velko::test
