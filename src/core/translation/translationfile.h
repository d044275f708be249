#pragma once

#include <QList>
#include <QString>

namespace velko {

// One text of a translation file as the translator sent it back.
struct TranslationFileUnit
{
    QString id;
    // The English text the file was made from.
    QString source;
    // The translation; empty when the translator left none.
    QString target;
    // The translation the file was made with (the project's text at the export); empty when
    // there was none, or when the file was made without it. Both count the same: a target
    // differing from an empty base meets a project text that differs from it too, so a text the
    // project holds is never replaced without the author's consent.
    QString base;
    bool operator==(const TranslationFileUnit &) const = default;
};

// A translation file read back (XLIFF or CSV): its target language as a content-language tag
// and its units in file order.
struct TranslationFile
{
    QString targetLanguage;
    QList<TranslationFileUnit> units;
    bool operator==(const TranslationFile &) const = default;
};

// Why a translation file cannot be used, and where (line and column from 1; 0 when the whole
// file is meant).
struct TranslationFileError
{
    QString message;
    qint64 line = 0;
    qint64 column = 0;

    // "NAME: line L, column C: message", or "NAME: message".
    QString describe(const QString &fileName) const
    {
        if (line <= 0)
            return fileName + QStringLiteral(": ") + message;
        return QStringLiteral("%1: line %2, column %3: %4")
            .arg(fileName)
            .arg(line)
            .arg(column)
            .arg(message);
    }
    bool operator==(const TranslationFileError &) const = default;
};

// Bounds a translation file must keep, so a hostile or broken file cannot exhaust memory.
namespace translationfilelimits {
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
inline constexpr qsizetype kMaxTextLength = 100'000;
inline constexpr qsizetype kMaxUnits = 200'000;
} // namespace translationfilelimits

} // namespace velko
