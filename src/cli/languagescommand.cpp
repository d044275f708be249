/*
 * Prints the language sets of a project's publication plan for the chosen excursions, either as
 * indented text lines or as one JSON object. The plan comes from CliProject::preparePlan with
 * English strings; when preparation answers an exit code instead, the command returns it and
 * prints nothing more. With --why, each excursion's missing languages are added, as objects
 * holding the language, the steps involved and an explanation text in JSON, or as indented
 * explanation lines in the text output.
 */
#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/l10n/s.h"

namespace velko::cli {

namespace {

// Turns a language set into a JSON array of strings, in the set's iteration order.
nlohmann::ordered_json jsonList(const LanguageSet &set)
{
    auto array = nlohmann::ordered_json::array();
    for (const QString &language : set)
        array.push_back(language.toStdString());
    return array;
}

// Indents the set by two spaces and joins it with ", "; an empty set still prints a line holding
// only the two spaces.
QString textList(const LanguageSet &set)
{
    return QStringLiteral("  ") + set.toList().join(QStringLiteral(", "));
}

} // namespace

// The four language sets of the confirmation page (and, with --why, what keeps each excursion
// from the project's other languages).
int runLanguages(const CommandLine &line)
{
    const S s = S::load(QStringLiteral("en"));
    CliProject project(line.folder);
    project.tolerateMissingKeyring();
    const auto prepared = project.preparePlan(line.excursions, s);
    // preparePlan answers either an exit code or the plan; a code ends the command at once with
    // nothing printed.
    if (const int *code = std::get_if<int>(&prepared))
        return *code;
    const PublicationPlan &plan = std::get<PublicationPlan>(prepared);

    if (line.json) {
        nlohmann::ordered_json json;
        auto excursions = nlohmann::ordered_json::array();
        // The array keeps the plan's excursion order, so element i here matches element i of
        // "missingLanguages".
        for (const LanguageSet &set : plan.excursionsAvailableLanguages)
            excursions.push_back(jsonList(set));
        json["excursionsAvailableLanguages"] = excursions;
        json["museumAvailableLanguages"] = jsonList(plan.museumAvailableLanguages);
        json["possibleMuseumPageLanguages"] = jsonList(plan.possibleMuseumPageLanguages);
        json["possibleMuseumDescriptionLanguages"]
            = jsonList(plan.possibleMuseumDescriptionLanguages);
        if (line.why) {
            auto why = nlohmann::ordered_json::array();
            // One array per excursion, an empty array included, so JSON positions stay aligned
            // with the excursions even where the text output prints nothing.
            for (const QList<MissingLanguage> &missing : plan.missingLanguages) {
                auto entries = nlohmann::ordered_json::array();
                for (const MissingLanguage &language : missing) {
                    auto steps = nlohmann::ordered_json::array();
                    // Each step is given as its kind name and its index.
                    for (const StepReference &step : language.steps)
                        steps.push_back({{"kind", excursionStepKindName(step.kind).toStdString()},
                            {"index", step.index}});
                    entries.push_back(
                        {{"language", language.language.toStdString()}, {"steps", steps},
                            {"text", describeMissingLanguage(language, s).toStdString()}});
                }
                why.push_back(entries);
            }
            json["missingLanguages"] = why;
        }
        printJson(json);
        return kSuccess;
    }

    // Text output: each heading from s is followed by one indented line of languages.
    printOut(s.museumFeedAvailableLanguages());
    printOut(textList(plan.possibleMuseumDescriptionLanguages));
    printOut(s.museumDescriptionAvailableLanguages());
    printOut(textList(plan.possibleMuseumPageLanguages));
    printOut(s.museumExcursionsAvailableLanguages());
    printOut(textList(plan.museumAvailableLanguages));
    printOut(s.excursionsAvailableLanguages());
    // excursionsAliases and missingLanguages are read with the same index, so they must hold at
    // least as many entries as excursionsAvailableLanguages; a line looks like "  2: en, de".
    for (qsizetype i = 0; i < plan.excursionsAvailableLanguages.size(); ++i) {
        printOut(
            QStringLiteral("  %1: %2")
                .arg(plan.excursionsAliases.at(i),
                    plan.excursionsAvailableLanguages.at(i).toList().join(QStringLiteral(", "))));
        // Without --why, or when nothing is missing for this excursion, only the alias line is
        // printed.
        if (!line.why || plan.missingLanguages.at(i).isEmpty())
            continue;
        printOut(QStringLiteral("    ") + s.missingLanguagesExplanation());
        for (const MissingLanguage &missing : plan.missingLanguages.at(i))
            printOut(QStringLiteral("      ") + describeMissingLanguage(missing, s));
    }
    return kSuccess;
}

} // namespace velko::cli
