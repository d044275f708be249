/*
 * Keeps at most one Qt base translator installed for the whole process. load removes the one
 * installed before it, then tries the new language, so a failed load or English leaves Qt's own
 * English texts. systemLanguage picks the first of the system's interface languages that the
 * program supports.
 */
#include "toolkittranslations.h"

#include "core/utils/contentlanguages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace velko {

namespace {

std::unique_ptr<QTranslator> &installed()
{
    // A function-local static holds the translator for the life of the process, so each load call
    // sees the one installed before it.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool ToolkitTranslations::load(const QString &localeName)
{
    // Cuts both the underscore part and the dash part and folds the case, so "lv_LV", "ru-RU" and
    // "LV" become "lv", "ru" and "lv".
    const QString language
        = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    std::unique_ptr<QTranslator> &current = installed();
    // The old translator is removed before anything else. Switching to English, or to a language
    // without a qtbase file, then drops the old language instead of keeping it.
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    if (language == u"en")
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The translator is owned by the static only after it is installed, and it stays alive for as
    // long as it is installed.
    current = std::move(translator);
    return true;
}

QString ToolkitTranslations::systemLanguage()
{
    // uiLanguages lists the system's languages in order of preference, so the first supported one
    // wins: ["de-DE", "lv-LV"] gives "lv" when "lv" is supported and "de" is not.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language
            = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (supportedInterfaceLanguages().contains(language))
            return language;
    }
    return QStringLiteral("en");
}

} // namespace velko
