/*
 * Each accessor passes its key and its English text to S::lookup, which reads the catalogue of the
 * current locale on every call. Accessors with arguments hand the looked-up pattern to S::format,
 * and argument i fills {i} wherever a translation places it. Numbers are turned into text with
 * QString::number, which uses plain digits without locale grouping. Every key equals the method
 * name except for delete_.
 */
#include "s.h"

namespace velko {

// The English text is returned whenever the current catalogue has no "add" entry, even if some
// other loaded catalogue has one.
QString S::add() const
{
    return lookup(u"add", QStringLiteral("Add"));
}

QString S::addAdditionalModule() const
{
    return lookup(u"addAdditionalModule", QStringLiteral("Add module"));
}

QString S::addExcursion() const
{
    return lookup(u"addExcursion", QStringLiteral("Add an excursion"));
}

QString S::addExcursionStep() const
{
    return lookup(u"addExcursionStep", QStringLiteral("Add an excursion step"));
}

QString S::addExhibit() const
{
    return lookup(u"addExhibit", QStringLiteral("Add exhibit"));
}

QString S::additionalModuleLocalRequiredErrorText() const
{
    // The adjacent literals join into one sentence at compile time. A catalogue entry for this key
    // replaces the whole sentence, never a part of it.
    return lookup(u"additionalModuleLocalRequiredErrorText",
        QStringLiteral("Without this field, the additional module will not appear in the exhibit "
                       "in the selected language"));
}

QString S::additionalModules() const
{
    return lookup(u"additionalModules", QStringLiteral("Additional modules"));
}

QString S::addRoute() const
{
    return lookup(u"addRoute", QStringLiteral("Add route"));
}

QString S::alias() const
{
    return lookup(u"alias", QStringLiteral("Alias"));
}

QString S::atLeastOneLocalizationRequired() const
{
    // Nothing is cached in S. A string a caller keeps stays in the language that was current when
    // it was fetched, and must be fetched again after load().
    return lookup(u"atLeastOneLocalizationRequired",
        QStringLiteral("The route must be localised in at least one language"));
}

QString S::audioCannotBePlayed() const
{
    return lookup(u"audioCannotBePlayed", QStringLiteral("This audio file cannot be played"));
}

QString S::callToSupport() const
{
    // No argument is passed and format is not called, so braces in a translation of this key are
    // shown literally.
    return lookup(u"callToSupport", QStringLiteral("Inform customer support service"));
}

QString S::cancel() const
{
    return lookup(u"cancel", QStringLiteral("Cancel"));
}

QString S::cancelDelete() const
{
    return lookup(u"cancelDelete", QStringLiteral("No, don't delete"));
}

QString S::canNotConnectToServer() const
{
    return lookup(u"canNotConnectToServer", QStringLiteral("Unable to connect to server"));
}

QString S::cannotFindFile() const
{
    return lookup(u"cannotFindFile", QStringLiteral("Can't find the file"));
}

QString S::change() const
{
    return lookup(u"change", QStringLiteral("Change"));
}

QString S::checkInternetConnection() const
{
    return lookup(u"checkInternetConnection", QStringLiteral("Check your internet connection"));
}

QString S::checkYourKeyCorrectness() const
{
    return lookup(u"checkYourKeyCorrectness", QStringLiteral("Please check if the key is correct"));
}

QString S::childMaximumAge() const
{
    return lookup(u"childMaximumAge", QStringLiteral("Maximum recommended age"));
}

QString S::childMinimumAge() const
{
    // The trailing asterisk belongs to the English text. A catalogue entry is shown as it stands,
    // with or without one.
    return lookup(u"childMinimumAge", QStringLiteral("Minimum recommended age*"));
}

QString S::chooseAdditionalModule() const
{
    return lookup(u"chooseAdditionalModule", QStringLiteral("Select an additional module"));
}

QString S::chooseDirectory() const
{
    return lookup(u"chooseDirectory", QStringLiteral("Select folder"));
}

QString S::chooseExcursionsToUpload() const
{
    return lookup(u"chooseExcursionsToUpload",
        QStringLiteral("Select excursions that will be added to the download"));
}

QString S::chooseFileForMuseum() const
{
    return lookup(u"chooseFileForMuseum", QStringLiteral("Select a file for the museum"));
}

QString S::chooseLanguage() const
{
    return lookup(u"chooseLanguage", QStringLiteral("Choose the language"));
}

QString S::chooseRootDirectory() const
{
    return lookup(
        u"chooseRootDirectory", QStringLiteral("Select the root folder for the assettes"));
}

QString S::chooseWhereToSaveTheResult() const
{
    return lookup(u"chooseWhereToSaveTheResult", QStringLiteral("Choose where to save the result"));
}

QString S::chosenAnswerIsMissing() const
{
    return lookup(u"chosenAnswerIsMissing", QStringLiteral("Selected correct answer empty"));
}

QString S::confirmDelete() const
{
    return lookup(u"confirmDelete", QStringLiteral("Yes, delete"));
}

QString S::correctAnswer() const
{
    return lookup(u"correctAnswer", QStringLiteral("Correct answer"));
}

QString S::correctAnswerIsNoAnswer(const QString &answer) const
{
    // format is given one argument, so {0} takes the answer text as is:
    // correctAnswerIsNoAnswer("5") gives "Correct answer: there is no answer 5".
    return format(lookup(u"correctAnswerIsNoAnswer",
                      QStringLiteral("Correct answer: there is no answer {0}")),
        {answer});
}

QString S::couldNotOpenPicture() const
{
    return lookup(u"couldNotOpenPicture", QStringLiteral("Could not open the picture"));
}

QString S::couldNotSaveFile() const
{
    return lookup(u"couldNotSaveFile", QStringLiteral("Could not save the file"));
}

QString S::delete_() const
{
    // delete is a C++ keyword, so the method carries a trailing underscore while the catalogue key
    // stays "delete".
    return lookup(u"delete", QStringLiteral("Delete"));
}

QString S::deleteExhibitConfirmationQuestion() const
{
    return lookup(u"deleteExhibitConfirmationQuestion",
        QStringLiteral("Do you want to delete this exhibit?"));
}

QString S::deleteModuleConfirmationQuestion() const
{
    return lookup(
        u"deleteModuleConfirmationQuestion", QStringLiteral("Do you want to delete this module?"));
}

QString S::deleteRouteConfirmationQuestion() const
{
    return lookup(
        u"deleteRouteConfirmationQuestion", QStringLiteral("Do you want to delete this route?"));
}

QString S::directoryNotChosen() const
{
    return lookup(u"directoryNotChosen", QStringLiteral("Folder is not selected"));
}

QString S::discardChanges() const
{
    return lookup(u"discardChanges", QStringLiteral("Discard"));
}

QString S::enterExhibitDescription() const
{
    return lookup(u"enterExhibitDescription", QStringLiteral("Enter a description of the exhibit"));
}

QString S::enterExhibitNumber() const
{
    return lookup(u"enterExhibitNumber", QStringLiteral("Enter exhibit number"));
}

QString S::enterExhibitSubtitle() const
{
    return lookup(u"enterExhibitSubtitle", QStringLiteral("Enter the sub-title of the exhibit"));
}

QString S::enterExhibitTitle() const
{
    return lookup(u"enterExhibitTitle", QStringLiteral("Enter the title of the exhibit"));
}

QString S::enterFactText() const
{
    return lookup(u"enterFactText", QStringLiteral("Enter the text of an interesting fact"));
}

QString S::enterFactTitle() const
{
    return lookup(u"enterFactTitle", QStringLiteral("Enter the title of an interesting fact"));
}

QString S::enterMuseumName() const
{
    return lookup(u"enterMuseumName", QStringLiteral("Enter the name of the museum"));
}

QString S::enterParagraphText() const
{
    return lookup(u"enterParagraphText", QStringLiteral("Enter the text of the paragraph"));
}

QString S::enterParagraphTitle() const
{
    return lookup(u"enterParagraphTitle", QStringLiteral("Enter the title of the paragraph"));
}

QString S::enterPhotoTitle() const
{
    return lookup(u"enterPhotoTitle", QStringLiteral("Enter a caption for the photo"));
}

QString S::enterQuizQuestion() const
{
    return lookup(u"enterQuizQuestion", QStringLiteral("Enter the question of the quiz"));
}

QString S::enterRenderToSeeRender() const
{
    // The button named in this text is the one labelled by render(), whose English is "Design".
    // The two keys are translated separately.
    return lookup(u"enterRenderToSeeRender",
        QStringLiteral("Click on Design to see the application widget layout here"));
}

QString S::enterRoutePhoto() const
{
    return lookup(u"enterRoutePhoto", QStringLiteral("Photo for the route"));
}

QString S::enterRouteText() const
{
    return lookup(u"enterRouteText", QStringLiteral("Enter the text for the route"));
}

QString S::excursion() const
{
    return lookup(u"excursion", QStringLiteral("Excursion"));
}

QString S::excursionAtLeastOneStep() const
{
    return lookup(
        u"excursionAtLeastOneStep", QStringLiteral("An excursion should have at least one step"));
}

QString S::excursionChildFriendly() const
{
    return lookup(u"excursionChildFriendly", QStringLiteral("Kid-friendly"));
}

QString S::excursionDurationName() const
{
    return lookup(u"excursionDurationName", QStringLiteral("Duration of the excursion"));
}

QString S::excursionexhibitnotfound() const
{
    // The key is all lowercase, while the method named ...FullNotFound below uses camel case; each
    // accessor must use exactly the key that appears in the catalogue files.
    return lookup(
        u"excursionexhibitnotfound", QStringLiteral("The excursion has a non-existent exhibit"));
}

QString S::excursionFieldLocalRequiredErrorText() const
{
    return lookup(u"excursionFieldLocalRequiredErrorText",
        QStringLiteral("Without this field the user will only see the tour title in English. The "
                       "title in English is mandatory."));
}

QString S::excursionIsUploading() const
{
    return lookup(
        u"excursionIsUploading", QStringLiteral("The Velko excursion is being downloaded"));
}

QString S::exportClose() const
{
    return lookup(u"exportClose", QStringLiteral("Close"));
}

QString S::exportTryAgain() const
{
    return lookup(u"exportTryAgain", QStringLiteral("Try again"));
}

QString S::excursionName() const
{
    return lookup(u"excursionName", QStringLiteral("Excursion title"));
}

QString S::excursionPhoto() const
{
    return lookup(u"excursionPhoto", QStringLiteral("Photo of the excursion"));
}

QString S::excursionRouteNotFound() const
{
    return lookup(
        u"excursionRouteNotFound", QStringLiteral("The excursion has a non-existent route"));
}

QString S::excursions() const
{
    return lookup(u"excursions", QStringLiteral("Excursions"));
}

QString S::excursionsAvailableLanguages() const
{
    return lookup(u"excursionsAvailableLanguages",
        QStringLiteral("Museum tours will be available in the following languages:"));
}

QString S::excursionSteps() const
{
    return lookup(u"excursionSteps", QStringLiteral("Excursion steps"));
}

QString S::excursionUpload() const
{
    return lookup(u"excursionUpload", QStringLiteral("Uploading a excursion to the server"));
}

QString S::exhibit() const
{
    return lookup(u"exhibit", QStringLiteral("Exhibit"));
}

QString S::exhibitAudio() const
{
    return lookup(u"exhibitAudio", QStringLiteral("Audio track of the exhibit"));
}

QString S::exhibitDescription() const
{
    return lookup(u"exhibitDescription", QStringLiteral("Description of the exhibit"));
}

QString S::exhibitFieldLocalRequiredErrorText() const
{
    return lookup(u"exhibitFieldLocalRequiredErrorText",
        QStringLiteral(
            "Without this field, the exhibit will not be available in the selected language"));
}

QString S::exhibitNumber() const
{
    return lookup(u"exhibitNumber", QStringLiteral("Exhibit number"));
}

QString S::exhibitPhoto() const
{
    return lookup(u"exhibitPhoto", QStringLiteral("Photo of the exhibit"));
}

QString S::exhibits() const
{
    return lookup(u"exhibits", QStringLiteral("Exhibits"));
}

QString S::exhibitSubtitle() const
{
    return lookup(u"exhibitSubtitle", QStringLiteral("Sub-title of the exhibit"));
}

QString S::exhibitTitle() const
{
    return lookup(u"exhibitTitle", QStringLiteral("Exhibit title"));
}

QString S::fact() const
{
    return lookup(u"fact", QStringLiteral("Interesting fact"));
}

QString S::factText() const
{
    return lookup(u"factText", QStringLiteral("Text of an interesting fact"));
}

QString S::factTitle() const
{
    return lookup(u"factTitle", QStringLiteral("Title of interesting fact"));
}

QString S::factType() const
{
    return lookup(u"factType", QStringLiteral("Interesting fact type"));
}

QString S::factTypeFact() const
{
    return lookup(u"factTypeFact", QStringLiteral("Fact"));
}

QString S::factTypeLoupe() const
{
    return lookup(u"factTypeLoupe", QStringLiteral("Loupe"));
}

QString S::factTypeQuestion() const
{
    return lookup(u"factTypeQuestion", QStringLiteral("Question"));
}

QString S::failedToGetAudio() const
{
    return lookup(u"failedToGetAudio", QStringLiteral("Failed to get an audio"));
}

QString S::failedToGetImage() const
{
    return lookup(u"failedToGetImage", QStringLiteral("Failed to get an image"));
}

QString S::fileNotReadable() const
{
    return lookup(u"fileNotReadable", QStringLiteral("The file could not be read"));
}

QString S::fileChangedWhileSent() const
{
    // Three literals make one sentence here as well. A translation must cover all of it, because
    // lookup works per key.
    return lookup(u"fileChangedWhileSent",
        QStringLiteral("The file changed while it was being sent; publish again to send it whole"));
}

QString S::fileOutsideProjectFolder() const
{
    return lookup(
        u"fileOutsideProjectFolder", QStringLiteral("The file is outside the project folder"));
}

QString S::findingFilesToUpload() const
{
    // findAssetsToUpload reports this step along with gettingAlreadyUploadedFiles, fetched in the
    // language current at the time of the report.
    return lookup(
        u"findingFilesToUpload", QStringLiteral("Calculating which files need to be downloaded"));
}

QString S::getConnectionKey() const
{
    return lookup(u"getConnectionKey", QStringLiteral("Problem with the access key"));
}

QString S::gettingAlreadyUploadedFiles() const
{
    return lookup(u"gettingAlreadyUploadedFiles",
        QStringLiteral("Checking which files are already on the server"));
}

QString S::integerValidationError() const
{
    // validators::integer fetches this text through a new S each time it fails, so the message
    // follows the current interface language.
    return lookup(
        u"integerValidationError", QStringLiteral("This field requires an integer number"));
}

QString S::latitude() const
{
    return lookup(u"latitude", QStringLiteral("Latitude"));
}

QString S::loadingTextsProcessingPhotoAndAudio() const
{
    return lookup(u"loadingTextsProcessingPhotoAndAudio",
        QStringLiteral("Uploading excursion texts and processing photos and audio"));
}

QString S::localizationDoesnotAffectExcursionSteps() const
{
    // The English sentence is made of three literals. A translation may split or join sentences
    // freely, because the key maps to one text.
    return lookup(u"localizationDoesnotAffectExcursionSteps",
        QStringLiteral("The choice of localisation has no effect on the excursion steps. The "
                       "excursion language is added to the excursion if all excursion steps have "
                       "that language in the localisation."));
}

QString S::longtitude() const
{
    return lookup(u"longtitude", QStringLiteral("Longitude"));
}

QString S::makeRouteBigger() const
{
    return lookup(u"makeRouteBigger", QStringLiteral("Make route icon bigger"));
}

QString S::makeRouteSmaller() const
{
    return lookup(u"makeRouteSmaller", QStringLiteral("Make route icon smaller"));
}

QString S::minimalAgeShouldBeLessThanMaximal() const
{
    return lookup(u"minimalAgeShouldBeLessThanMaximal",
        QStringLiteral("The minimum recommended age should be less than the maximum"));
}

QString S::minimumAgeBelowZero() const
{
    return lookup(
        u"minimumAgeBelowZero", QStringLiteral("The minimum recommended age cannot be below 0"));
}

QString S::maximumAgeBelowZero() const
{
    return lookup(
        u"maximumAgeBelowZero", QStringLiteral("The maximum recommended age cannot be below 0"));
}

QString S::minimumSmallerThanMaximum() const
{
    return lookup(u"minimumSmallerThanMaximum",
        QStringLiteral("The minimum value must be less than the maximum value"));
}

QString S::missingLanguagesExplanation() const
{
    return lookup(u"missingLanguagesExplanation",
        QStringLiteral("Languages of the project in which this excursion will not be available, "
                       "and the steps that lack them:"));
}

QString S::museum() const
{
    return lookup(u"museum", QStringLiteral("Museum"));
}

QString S::museumDescriptionAvailableLanguages() const
{
    return lookup(u"museumDescriptionAvailableLanguages",
        QStringLiteral("The museum description will be available on the museum page in the "
                       "following languages:"));
}

QString S::museumExcursionsAvailableLanguages() const
{
    return lookup(u"museumExcursionsAvailableLanguages",
        QStringLiteral(
            "In museum there will be at least one excursion in the following languages:"));
}

QString S::museumFeedAvailableLanguages() const
{
    return lookup(u"museumFeedAvailableLanguages",
        QStringLiteral("The museum description will be available in the museum list in the "
                       "following languages:"));
}

QString S::museumFieldLocalRequiredErrorText() const
{
    return lookup(u"museumFieldLocalRequiredErrorText",
        QStringLiteral("Without this field, the user will only see the name of the museum in "
                       "English. The title in English is mandatory."));
}

QString S::museumID() const
{
    return lookup(u"museumID", QStringLiteral("Museum ID"));
}

QString S::museumKey() const
{
    return lookup(u"museumKey", QStringLiteral("Museum key"));
}

QString S::museumLocation() const
{
    return lookup(u"museumLocation", QStringLiteral("Location"));
}

QString S::museumName() const
{
    return lookup(u"museumName", QStringLiteral("Museum name"));
}

QString S::museumPhoto() const
{
    return lookup(u"museumPhoto", QStringLiteral("Photo of the museum"));
}

QString S::velkoExcursionsSucessfullyCompleted() const
{
    return lookup(u"velkoExcursionsSucessfullyCompleted",
        QStringLiteral("You have successfully created the Velko excursions"));
}

QString S::noExcursionsYet() const
{
    return lookup(u"noExcursionsYet",
        QStringLiteral(
            "There are no excursions yet. Press “Add an excursion” to create the first one."));
}

QString S::noExhibitsYet() const
{
    return lookup(u"noExhibitsYet",
        QStringLiteral("There are no exhibits yet. Press “Add exhibit” to create the first one."));
}

QString S::noRoutesYet() const
{
    return lookup(u"noRoutesYet",
        QStringLiteral("There are no routes yet. Press “Add route” to create the first one."));
}

QString S::numericValidationError() const
{
    // validators::numeric returns this when a non-empty text does not parse as a number with a
    // decimal point.
    return lookup(u"numericValidationError", QStringLiteral("Value must be numeric."));
}

QString S::paragraph() const
{
    return lookup(u"paragraph", QStringLiteral("Paragraph"));
}

QString S::paragraphText() const
{
    return lookup(u"paragraphText", QStringLiteral("Paragraph text"));
}

QString S::paragraphTextAtLeastOneLanguage() const
{
    return lookup(u"paragraphTextAtLeastOneLanguage",
        QStringLiteral("The paragraph should have text in at least one language"));
}

QString S::paragraphTitle() const
{
    return lookup(u"paragraphTitle", QStringLiteral("Paragraph title"));
}

QString S::pathToAdditionalPhoto() const
{
    return lookup(u"pathToAdditionalPhoto", QStringLiteral("Path to an additional photograph"));
}

QString S::pathToAudio() const
{
    return lookup(u"pathToAudio", QStringLiteral("Path to the audio"));
}

QString S::pathToImage() const
{
    return lookup(u"pathToImage", QStringLiteral("Path to the image"));
}

QString S::photo() const
{
    return lookup(u"photo", QStringLiteral("Photo"));
}

QString S::photoTitle() const
{
    return lookup(u"photoTitle", QStringLiteral("Photo caption"));
}

QString S::pickAFile() const
{
    return lookup(u"pickAFile", QStringLiteral("Pick a file"));
}

QString S::pinNotSaved() const
{
    return lookup(u"pinNotSaved",
        QStringLiteral("The pin you placed is not saved. Save the picture before leaving?"));
}

QString S::quizAnswerMissing() const
{
    return lookup(u"quizAnswerMissing", QStringLiteral("One of the values in the quiz is missing"));
}

QString S::quizAnswers() const
{
    return lookup(u"quizAnswers", QStringLiteral("Answers to the quiz"));
}

QString S::quizQuestion() const
{
    return lookup(u"quizQuestion", QStringLiteral("Quiz question"));
}

QString S::quizz() const
{
    return lookup(u"quizz", QStringLiteral("Quiz"));
}

QString S::render() const
{
    return lookup(u"render", QStringLiteral("Design"));
}

QString S::requiredError() const
{
    // validators::required returns this for a null value, or for text that is empty after
    // trimming.
    return lookup(u"requiredError", QStringLiteral("This field cannot be empty"));
}

QString S::rootFolderMustContainAllAssets() const
{
    return lookup(u"rootFolderMustContainAllAssets",
        QStringLiteral("Root folder - a folder that should contain all the images and audio tracks "
                       "needed to create the excursion."));
}

QString S::route() const
{
    return lookup(u"route", QStringLiteral("Route"));
}

QString S::routeFieldLocalRequiredErrorText() const
{
    return lookup(u"routeFieldLocalRequiredErrorText",
        QStringLiteral(
            "Without this field, the route will not be available in the selected language."));
}

QString S::routePainter() const
{
    return lookup(u"routePainter", QStringLiteral("Route editor"));
}

QString S::routes() const
{
    return lookup(u"routes", QStringLiteral("Routes"));
}

QString S::routeText() const
{
    return lookup(u"routeText", QStringLiteral("Route text"));
}

QString S::save() const
{
    return lookup(u"save", QStringLiteral("Save"));
}

QString S::saved() const
{
    return lookup(u"saved", QStringLiteral("Saved"));
}

QString S::savedExcursionsNotFound() const
{
    return lookup(
        u"savedExcursionsNotFound", QStringLiteral("You haven't saved any excursions yet"));
}

QString S::savedMuseumNotFound() const
{
    return lookup(u"savedMuseumNotFound",
        QStringLiteral("You have not saved data on the page \\\"Музей\\\". Save the museum data "
                       "and try again."));
}

QString S::saveFile() const
{
    return lookup(u"saveFile", QStringLiteral("Save file"));
}

QString S::serverSideProblem() const
{
    return lookup(u"serverSideProblem", QStringLiteral("Problem on the server side"));
}

QString S::settings() const
{
    return lookup(u"settings", QStringLiteral("Settings"));
}

QString S::settingsLocationUnusableTitle() const
{
    return lookup(
        u"settingsLocationUnusableTitle", QStringLiteral("The settings cannot be stored"));
}

QString S::startExport() const
{
    return lookup(u"startExport", QStringLiteral("Start exporting"));
}

QString S::startUpload() const
{
    return lookup(u"startUpload", QStringLiteral("Start downloading"));
}

QString S::unsavedChanges() const
{
    return lookup(u"unsavedChanges", QStringLiteral("There are unsaved changes"));
}

QString S::unsavedChangesQuestion() const
{
    return lookup(u"unsavedChangesQuestion",
        QStringLiteral("You have unsaved changes. Save them before leaving?"));
}

QString S::upload() const
{
    return lookup(u"upload", QStringLiteral("Upload"));
}

QString S::childFriendlyFromAge(int fromAge) const
{
    // childFriendlyFromAge(6) gives "6-∞ years". The number goes through QString::number, so it
    // has no locale formatting.
    return format(
        lookup(u"childFriendlyFromAge", QStringLiteral("{0}-∞ years")), {QString::number(fromAge)});
}

QString S::childFriendlyToAge(int toAge) const
{
    // childFriendlyToAge(10) gives "0-10 years". The 0 is part of the pattern, not an argument.
    return format(
        lookup(u"childFriendlyToAge", QStringLiteral("0-{0} years")), {QString::number(toAge)});
}

QString S::childFriendlyFromToAge(int fromAge, int toAge) const
{
    // The first argument fills {0} and the second fills {1}: childFriendlyFromToAge(6, 12) gives
    // "6-12 years". A translation may swap the placeholders to change the order.
    return format(lookup(u"childFriendlyFromToAge", QStringLiteral("{0}-{1} years")),
        {QString::number(fromAge), QString::number(toAge)});
}

QString S::enterQuizAnswer(int number) const
{
    // enterQuizAnswer(2) gives "Enter 2. answer". The ordinal dot comes from the pattern, so a
    // translation can drop it.
    return format(
        lookup(u"enterQuizAnswer", QStringLiteral("Enter {0}. answer")), {QString::number(number)});
}

QString S::quizAnswer(int number) const
{
    // quizAnswer(3) gives "3. answer".
    return format(lookup(u"quizAnswer", QStringLiteral("{0}. answer")), {QString::number(number)});
}

QString S::excursionDuration(const QString &minutes) const
{
    // The minutes arrive as text and are inserted verbatim, so any number formatting is the
    // caller's: "45" gives "45 min".
    return format(lookup(u"excursionDuration", QStringLiteral("{0} min")), {minutes});
}

QString S::excursionExhibitNotFoundFull(int position) const
{
    // The int goes into {0} through QString::number: excursionExhibitNotFoundFull(7) gives
    // "Exhibit with ID 7 not found".
    return format(
        lookup(u"excursionExhibitNotFoundFull", QStringLiteral("Exhibit with ID {0} not found")),
        {QString::number(position)});
}

QString S::excursionRouteNotFoundFull(int position) const
{
    // Built the same way: excursionRouteNotFoundFull(3) gives "Route with ID 3 not found".
    return format(
        lookup(u"excursionRouteNotFoundFull", QStringLiteral("Route with ID {0} not found")),
        {QString::number(position)});
}

QString S::filePath(const QString &path) const
{
    // The path is inserted unchanged. A path that contains "{0}" stays literal, because format
    // never scans argument text again.
    return format(lookup(u"filePath", QStringLiteral("Selected path to the file: {0}")), {path});
}

QString S::loading(const QString &progress) const
{
    // The progress text comes already formatted and fills {0}.
    return format(lookup(u"loading", QStringLiteral("Downloading: {0}")), {progress});
}

QString S::minValueValidationError(int minimum) const
{
    // validators::minValue calls this with its minimum. minValueValidationError(0) gives "The
    // value must be greater than or equal to 0".
    return format(lookup(u"minValueValidationError",
                      QStringLiteral("The value must be greater than or equal to {0}")),
        {QString::number(minimum)});
}

QString S::museumDistanceKm(const QString &distance) const
{
    // The distance arrives as text, so the decimals and separators are the caller's: "2.5" gives
    // "2.5 km".
    return format(lookup(u"museumDistanceKm", QStringLiteral("{0} km")), {distance});
}

QString S::museumDistanceM(const QString &distance) const
{
    // Same as the kilometre text, with the unit "m".
    return format(lookup(u"museumDistanceM", QStringLiteral("{0} m")), {distance});
}

QString S::museumKeyLengthRequired(int length) const
{
    // museumKeyLengthRequired(8) gives "The key length must be 8 characters".
    return format(
        lookup(u"museumKeyLengthRequired", QStringLiteral("The key length must be {0} characters")),
        {QString::number(length)});
}

QString S::quizAtLeastOneLanguage(int answers) const
{
    // quizAtLeastOneLanguage(4) inserts "4" before the ". correct answers" part of the pattern.
    return format(lookup(u"quizAtLeastOneLanguage",
                      QStringLiteral("A quiz must have a question, {0}. correct answers and the "
                                     "number of the correct answer in at least one language")),
        {QString::number(answers)});
}

QString S::settingsLocationUnusable(const QString &first, const QString &second) const
{
    // Per the English text, {0} is where the settings live and {1} is the reason. A translation
    // that leaves out a placeholder simply drops that argument.
    return format(
        lookup(u"settingsLocationUnusable",
            QStringLiteral(
                "Velko Constructor keeps its settings (the project folder and the interface "
                "language) in {0}, but this folder cannot be used: {1}. Make the folder writable "
                "or free some disk space, then start the program again.")),
        {first, second});
}

QString S::settingsNotSaved(const QString &first, const QString &second) const
{
    // The same pair as above: {0} is the location and {1} the reason the save failed.
    return format(lookup(u"settingsNotSaved",
                      QStringLiteral("The settings could not be saved to {0}: {1}. Your choice "
                                     "applies until the program is closed.")),
        {first, second});
}

QString S::unsavedChangesInEditors(const QString &editors) const
{
    // The editor names are inserted as one text in {0}. Any list separator is the caller's.
    return format(
        lookup(u"unsavedChangesInEditors",
            QStringLiteral("There are unsaved changes in: {0}. Save them all before leaving?")),
        {editors});
}

QString S::deleteLanguageConfirmationQuestion(const QString &language) const
{
    // The language name comes in as text and fills {0} at the start of the sentence.
    return format(lookup(u"deleteLanguageConfirmationQuestion",
                      QStringLiteral("{0} has filled-in texts. Remove this language?")),
        {language});
}

QString S::documentNotRead(const QString &first) const
{
    // One argument, {0}, is the reason the saved data could not be read.
    return format(
        lookup(u"documentNotRead", QStringLiteral("The saved data could not be read: {0}")),
        {first});
}

QString S::documentNotSaved(const QString &first, const QString &second) const
{
    // {0} is the place written to and {1} the reason: documentNotSaved("a.json", "disk full")
    // gives "Your changes could not be saved to a.json: disk full".
    return format(
        lookup(u"documentNotSaved", QStringLiteral("Your changes could not be saved to {0}: {1}")),
        {first, second});
}

QString S::unreadableDocumentKept(const QString &first, const QString &second) const
{
    // {0} is the unreadable file and {1} the name it was kept under.
    return format(lookup(u"unreadableDocumentKept",
                      QStringLiteral("{0} could not be read, so it was kept as {1} before saving")),
        {first, second});
}

QString S::changedDocumentKept(const QString &first, const QString &second) const
{
    // The same order as unreadableDocumentKept: {0} is the file and {1} the kept copy.
    return format(
        lookup(u"changedDocumentKept",
            QStringLiteral("{0} had been changed by another program since it was opened here. That "
                           "version was kept as {1}; the file now holds your save")),
        {first, second});
}

QString S::projectFolderMissing(const QString &first) const
{
    // Three literals form one text with a single placeholder.
    return format(
        lookup(u"projectFolderMissing",
            QStringLiteral("The project folder {0} is no longer there (removed, renamed or on a "
                           "disk that was disconnected). Your changes were not saved: reconnect "
                           "the disk or choose the project folder again in the settings")),
        {first});
}

QString S::museumKeyNotStored(const QString &first) const
{
    // {0} carries the keyring's reason, shown inside the parentheses.
    return format(
        lookup(u"museumKeyNotStored",
            QStringLiteral("The museum key could not be kept in the system keyring ({0}). It stays "
                           "only until the tool is closed and is not written anywhere else.")),
        {first});
}

QString S::documentNotReadNotice(const QString &first, const QString &second) const
{
    // {0} is the file and {1} the name it will be kept aside under.
    return format(
        lookup(u"documentNotReadNotice",
            QStringLiteral("{0} could not be read; it will be kept aside as {1} when you save")),
        {first, second});
}

QString S::previewNeedsField(const QString &first, const QString &second) const
{
    // The typographic quotes around {0} are part of the pattern. A translation may use its own
    // quotation marks.
    return format(lookup(u"previewNeedsField", QStringLiteral("The preview needs “{0}”: {1}")),
        {first, second});
}

QString S::fileOutsideProjectFolderFull(const QString &path) const
{
    // The path fills {0} at the start of the sentence.
    return format(
        lookup(u"fileOutsideProjectFolderFull",
            QStringLiteral("{0} leads outside the project folder, so it is neither read nor "
                           "uploaded. Copy the file into the project folder and choose it again.")),
        {path});
}

QString S::fileNotReadableFull(const QString &path, const QString &reason) const
{
    // fileNotReadableFull("a.jpg", "no access") gives "a.jpg could not be read: no access".
    return format(lookup(u"fileNotReadableFull", QStringLiteral("{0} could not be read: {1}")),
        {path, reason});
}

QString S::missingLanguageSteps(const QString &language, const QString &steps) const
{
    // The pattern is just "{0}: {1}", so a translation can change the separator or the order
    // without changing any code.
    return format(lookup(u"missingLanguageSteps", QStringLiteral("{0}: {1}")), {language, steps});
}

QString S::missingLanguageExhibitStep(int index) const
{
    // missingLanguageExhibitStep(2) gives "exhibit 2".
    return format(lookup(u"missingLanguageExhibitStep", QStringLiteral("exhibit {0}")),
        {QString::number(index)});
}

QString S::missingLanguageRouteStep(int index) const
{
    // missingLanguageRouteStep(1) gives "route 1".
    return format(
        lookup(u"missingLanguageRouteStep", QStringLiteral("route {0}")), {QString::number(index)});
}

QString S::uploadProgress(const QString &filesSent, const QString &filesTotal,
    const QString &bytesSent, const QString &bytesTotal) const
{
    // transferText passes all four values already as text: the counts through QString::number and
    // the sizes formatted by the locale. This accessor only places them.
    return format(lookup(u"uploadProgress", QStringLiteral("Sent {0} of {1} files ({2} of {3})")),
        {filesSent, filesTotal, bytesSent, bytesTotal});
}

QString S::translationAccept() const
{
    // The translation accessors take no arguments and follow the same lookup.
    return lookup(u"translationAccept", QStringLiteral("Accept"));
}

QString S::translationAdded() const
{
    return lookup(u"translationAdded", QStringLiteral("Added"));
}

QString S::translationAllItems() const
{
    return lookup(u"translationAllItems", QStringLiteral("All items"));
}

QString S::translationApply() const
{
    return lookup(u"translationApply", QStringLiteral("Apply"));
}

QString S::translationChanged() const
{
    return lookup(u"translationChanged", QStringLiteral("Changed"));
}

QString S::translationChooseFile() const
{
    return lookup(u"translationChooseFile", QStringLiteral("Choose a translated file"));
}

QString S::translationComplete() const
{
    return lookup(u"translationComplete", QStringLiteral("Complete"));
}

QString S::translationConflict() const
{
    return lookup(u"translationConflict", QStringLiteral("Changed here and in the file"));
}

QString S::translationCurrent() const
{
    return lookup(u"translationCurrent", QStringLiteral("Now in the project"));
}

QString S::translationEnglish() const
{
    return lookup(u"translationEnglish", QStringLiteral("English text"));
}

QString S::translationExport() const
{
    return lookup(u"translationExport", QStringLiteral("Export for translation"));
}

QString S::translationExportButton() const
{
    return lookup(u"translationExportButton", QStringLiteral("Export"));
}

QString S::translationFillWithSource() const
{
    return lookup(u"translationFillWithSource",
        QStringLiteral("Fill empty translations with the English text"));
}

QString S::translationFormat() const
{
    return lookup(u"translationFormat", QStringLiteral("File format"));
}

QString S::translationFormatCsv() const
{
    return lookup(u"translationFormatCsv", QStringLiteral("CSV (spreadsheet)"));
}

QString S::translationFormatXliff() const
{
    // The format names inside this text are part of the English default, and are translated with
    // it.
    return lookup(u"translationFormatXliff", QStringLiteral("XLIFF 1.2 (translation tools)"));
}

QString S::translationFromFile() const
{
    return lookup(u"translationFromFile", QStringLiteral("From the file"));
}

QString S::translationImport() const
{
    return lookup(u"translationImport", QStringLiteral("Import translation"));
}

QString S::translationItem() const
{
    return lookup(u"translationItem", QStringLiteral("Item"));
}

QString S::translationItems() const
{
    return lookup(u"translationItems", QStringLiteral("Items to translate"));
}

QString S::translationMissing() const
{
    return lookup(u"translationMissing", QStringLiteral("Missing"));
}

QString S::translationNoChanges() const
{
    return lookup(u"translationNoChanges", QStringLiteral("The file brings no new translations."));
}

QString S::translationNotExported() const
{
    return lookup(
        u"translationNotExported", QStringLiteral("The file does not say what was exported"));
}

QString S::translationOpenInEditor() const
{
    return lookup(u"translationOpenInEditor",
        QStringLiteral("Click to open it in the editor in this language"));
}

QString S::translationPartly() const
{
    return lookup(u"translationPartly", QStringLiteral("Partly filled"));
}

QString S::translations() const
{
    return lookup(u"translations", QStringLiteral("Translations"));
}

QString S::translationSaveEditorsFirst() const
{
    return lookup(u"translationSaveEditorsFirst",
        QStringLiteral("Save or discard the changes in the editors first."));
}

QString S::translationSourceChanged() const
{
    return lookup(
        u"translationSourceChanged", QStringLiteral("English text changed since the export"));
}

QString S::translationStoredAppears() const
{
    return lookup(u"translationStoredAppears", QStringLiteral("Stored earlier, will appear"));
}

QString S::translationTargetLanguage() const
{
    return lookup(u"translationTargetLanguage", QStringLiteral("Translate into"));
}

QString S::translationExported(int count, const QString &path) const
{
    // The English pattern places {1} before {0}: translationExported(12, "out.csv") gives "Texts
    // written to out.csv: 12".
    return format(lookup(u"translationExported", QStringLiteral("Texts written to {1}: {0}")),
        {QString::number(count), path});
}

QString S::translationExportedText(const QString &text) const
{
    return format(lookup(u"translationExportedText", QStringLiteral("Exported: {0}")), {text});
}

QString S::translationFileRefused(const QString &reason) const
{
    return format(
        lookup(u"translationFileRefused", QStringLiteral("The file was not used: {0}")), {reason});
}

QString S::translationReadingFile(const QString &fileName) const
{
    return format(
        lookup(u"translationReadingFile", QStringLiteral("Reading {0}\u2026")), {fileName});
}

QString S::translationImported(int count, const QString &language) const
{
    // Again {1} comes first: translationImported(5, "Latvian") gives "Texts taken into Latvian:
    // 5".
    return format(lookup(u"translationImported", QStringLiteral("Texts taken into {1}: {0}")),
        {QString::number(count), language});
}

QString S::translationPreviewTitle(const QString &fileName) const
{
    return format(
        lookup(u"translationPreviewTitle", QStringLiteral("What {0} will change")), {fileName});
}

QString S::translationSummary(int added, int changed, int sourceChanged) const
{
    // translationSummary(3, 1, 0) gives "3 added, 1 changed, 0 with a changed English text". All
    // three counts go through QString::number.
    return format(lookup(u"translationSummary",
                      QStringLiteral("{0} added, {1} changed, {2} with a changed English text")),
        {QString::number(added), QString::number(changed), QString::number(sourceChanged)});
}

QString S::translationSummaryConflicts(int count) const
{
    // The count fills {0}: translationSummaryConflicts(2) gives "2 changed both here and in the
    // file, applied only when ticked".
    return format(
        lookup(u"translationSummaryConflicts",
            QStringLiteral("{0} changed both here and in the file, applied only when ticked")),
        {QString::number(count)});
}

QString S::translationSummaryRevealed(int count) const
{
    // translationSummaryRevealed(4) gives "4 texts stored earlier in this language will appear
    // with it".
    return format(
        lookup(u"translationSummaryRevealed",
            QStringLiteral("{0} texts stored earlier in this language will appear with it")),
        {QString::number(count)});
}

QString S::translationUnknownUnits(int count, const QString &ids) const
{
    // {0} is the count and {1} the id list: translationUnknownUnits(2, "a, b") gives "Ignored, as
    // nothing in this project has their ids (2): a, b".
    return format(
        lookup(u"translationUnknownUnits",
            QStringLiteral("Ignored, as nothing in this project has their ids ({0}): {1}")),
        {QString::number(count), ids});
}

} // namespace velko
