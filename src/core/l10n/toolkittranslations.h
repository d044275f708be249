#pragma once

#include <QString>

namespace velko {

// Qt's own texts (standard buttons, the text fields' context menu, file dialogs) in the
// interface language, from the translations Qt ships (qtbase_<language>.qm). Process-wide,
// like the catalogue of S.
class ToolkitTranslations
{
public:
    // Puts Qt's texts into the language ("en", "lv", "ru", with or without a country part);
    // English, or a language Qt has no translation for, leaves Qt's own English. Answers
    // whether a translation is now installed.
    static bool load(const QString &localeName);

    // The system's preferred language among the supported ones, or "en".
    static QString systemLanguage();
};

} // namespace velko
