#pragma once

#include "formfields.h"
#include "localization.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velko {

// Helpers for the rule by which model builders turn form values into per-language records: a
// language gets an entry only when its required field is filled in, optional fields are taken
// when filled in and absent otherwise.

// The value under the key as text when it is filled in (containsNonEmpty), else none.
std::optional<QString> nonEmptyText(const FormFields &values, const QString &key);

// One Localization per language of the list, in list order, for the languages whose required
// field (named by requiredName) is filled in; make builds that language's record.
template <typename T>
QList<Localization<T>> localizePresent(const QStringList &languages, const FormFields &values,
    const std::function<QString(const QString &)> &requiredName,
    const std::function<T(const QString &language)> &make)
{
    QList<Localization<T>> localized;
    for (const QString &language : languages) {
        if (values.containsNonEmpty(requiredName(language)))
            localized.append(Localization<T>{language, make(language)});
    }
    return localized;
}

// A quiz's answers in one language, from answer 0 up to the first one missing or empty.
QStringList collectQuizAnswers(const FormFields &values, const QString &language);

} // namespace velko
