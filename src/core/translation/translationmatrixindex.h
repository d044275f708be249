#pragma once

#include "translationdocuments.h"
#include "translationmatrix.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velko {

// The overview's matrix of each project folder, kept between sessions with the stamps of the
// document files it was made from. Reading the documents of a large museum takes seconds; the
// matrix kept for the same texts is shown meanwhile. A file per project folder in the
// directory given (none kept when it is empty); a file that is missing, damaged or of another
// format is simply not used.
class TranslationMatrixIndex
{
public:
    explicit TranslationMatrixIndex(QString directory = {});

    bool isEnabled() const { return !m_directory.isEmpty(); }
    QString filePath(const QString &projectFolder) const;

    // The matrix kept for the folder when it was made from files of these stamps.
    std::optional<TranslationMatrix> find(
        const QString &projectFolder, const TranslationDocuments::Stamps &stamps) const;
    // Keeps the matrix made from files of these stamps, over what was kept for the
    // folder. Written whole or not at all; a failure leaves the index as it was.
    void keep(const QString &projectFolder, const TranslationDocuments::Stamps &stamps,
        const TranslationMatrix &matrix) const;

    // The file's content and its reading; exposed for the tests of damaged files.
    static QByteArray toBytes(
        const TranslationDocuments::Stamps &stamps, const TranslationMatrix &matrix);
    static std::optional<TranslationMatrix> fromBytes(
        const QByteArray &bytes, const TranslationDocuments::Stamps &stamps);

private:
    QString m_directory;
};

} // namespace velko
