#pragma once

#include "core/utils/applocale.h"

#include <QLocale>
#include <QString>

namespace velko {

// The interface texts. Every accessor looks its message up anew in the current locale's
// catalogue, so one S answers in the new language right after load(). The text passed to
// lookup() is the English default, used when the current catalogue lacks the key.
class S
{
public:
    // Registers the catalogue of the named locale ("en", "lv", "ru", with or without a country
    // part). Answers false, changing nothing, for any other language.
    static bool initializeMessages(const QString &localeName);
    // Makes the locale current (loading its catalogue when it is supported) and returns an S.
    static S load(const QLocale &locale);
    static S load(const AppLocale &locale) { return load(locale.name()); }
    static S load(const QString &localeName);
    // The canonical name of the current locale, e.g. "en", "lv" or "en_US".
    static QString currentLocale();
    // Canonical form of a locale name: lowercase language, uppercase country, underscore between.
    static QString canonicalizedLocale(const QString &name);
    // Every key of the catalogue of a supported language ("en", "lv", "ru"), for checks.
    static QStringList catalogueKeys(const QString &language);

    QString add() const;
    QString addAdditionalModule() const;
    QString addExcursion() const;
    QString addExcursionStep() const;
    QString addExhibit() const;
    QString additionalModuleLocalRequiredErrorText() const;
    QString additionalModules() const;
    QString addRoute() const;
    QString alias() const;
    QString atLeastOneLocalizationRequired() const;
    QString audioCannotBePlayed() const;
    QString callToSupport() const;
    QString cancel() const;
    QString cancelDelete() const;
    QString canNotConnectToServer() const;
    QString cannotFindFile() const;
    QString change() const;
    QString checkInternetConnection() const;
    QString checkYourKeyCorrectness() const;
    QString childMaximumAge() const;
    QString childMinimumAge() const;
    QString chooseAdditionalModule() const;
    QString chooseDirectory() const;
    QString chooseExcursionsToUpload() const;
    QString chooseFileForMuseum() const;
    QString chooseLanguage() const;
    QString chooseRootDirectory() const;
    QString chooseWhereToSaveTheResult() const;
    QString chosenAnswerIsMissing() const;
    QString confirmDelete() const;
    QString correctAnswer() const;
    QString correctAnswerIsNoAnswer(const QString &answer) const;
    QString couldNotOpenPicture() const;
    QString couldNotSaveFile() const;
    QString delete_() const; // "delete" is a C++ keyword
    QString deleteExhibitConfirmationQuestion() const;
    QString deleteModuleConfirmationQuestion() const;
    QString deleteRouteConfirmationQuestion() const;
    QString directoryNotChosen() const;
    QString discardChanges() const;
    QString enterExhibitDescription() const;
    QString enterExhibitNumber() const;
    QString enterExhibitSubtitle() const;
    QString enterExhibitTitle() const;
    QString enterFactText() const;
    QString enterFactTitle() const;
    QString enterMuseumName() const;
    QString enterParagraphText() const;
    QString enterParagraphTitle() const;
    QString enterPhotoTitle() const;
    QString enterQuizQuestion() const;
    QString enterRenderToSeeRender() const;
    QString enterRoutePhoto() const;
    QString enterRouteText() const;
    QString excursion() const;
    QString excursionAtLeastOneStep() const;
    QString excursionChildFriendly() const;
    QString excursionDurationName() const;
    QString excursionexhibitnotfound() const;
    QString excursionFieldLocalRequiredErrorText() const;
    QString excursionIsUploading() const;
    QString exportClose() const;
    QString exportTryAgain() const;
    QString excursionName() const;
    QString excursionPhoto() const;
    QString excursionRouteNotFound() const;
    QString excursions() const;
    QString excursionsAvailableLanguages() const;
    QString excursionSteps() const;
    QString excursionUpload() const;
    QString exhibit() const;
    QString exhibitAudio() const;
    QString exhibitDescription() const;
    QString exhibitFieldLocalRequiredErrorText() const;
    QString exhibitNumber() const;
    QString exhibitPhoto() const;
    QString exhibits() const;
    QString exhibitSubtitle() const;
    QString exhibitTitle() const;
    QString fact() const;
    QString factText() const;
    QString factTitle() const;
    QString factType() const;
    QString factTypeFact() const;
    QString factTypeLoupe() const;
    QString factTypeQuestion() const;
    QString failedToGetAudio() const;
    QString failedToGetImage() const;
    QString fileNotReadable() const;
    QString fileChangedWhileSent() const;
    QString fileOutsideProjectFolder() const;
    QString findingFilesToUpload() const;
    QString getConnectionKey() const;
    QString gettingAlreadyUploadedFiles() const;
    QString integerValidationError() const;
    QString latitude() const;
    QString loadingTextsProcessingPhotoAndAudio() const;
    QString localizationDoesnotAffectExcursionSteps() const;
    QString longtitude() const;
    QString makeRouteBigger() const;
    QString makeRouteSmaller() const;
    QString minimalAgeShouldBeLessThanMaximal() const;
    QString minimumAgeBelowZero() const;
    QString maximumAgeBelowZero() const;
    QString minimumSmallerThanMaximum() const;
    QString missingLanguagesExplanation() const;
    QString museum() const;
    QString museumDescriptionAvailableLanguages() const;
    QString museumExcursionsAvailableLanguages() const;
    QString museumFeedAvailableLanguages() const;
    QString museumFieldLocalRequiredErrorText() const;
    QString museumID() const;
    QString museumKey() const;
    QString museumLocation() const;
    QString museumName() const;
    QString museumPhoto() const;
    QString velkoExcursionsSucessfullyCompleted() const;
    QString noExcursionsYet() const;
    QString noExhibitsYet() const;
    QString noRoutesYet() const;
    QString numericValidationError() const;
    QString paragraph() const;
    QString paragraphText() const;
    QString paragraphTextAtLeastOneLanguage() const;
    QString paragraphTitle() const;
    QString pathToAdditionalPhoto() const;
    QString pathToAudio() const;
    QString pathToImage() const;
    QString photo() const;
    QString photoTitle() const;
    QString pickAFile() const;
    QString pinNotSaved() const;
    QString quizAnswerMissing() const;
    QString quizAnswers() const;
    QString quizQuestion() const;
    QString quizz() const;
    QString render() const;
    QString requiredError() const;
    QString rootFolderMustContainAllAssets() const;
    QString route() const;
    QString routeFieldLocalRequiredErrorText() const;
    QString routePainter() const;
    QString routes() const;
    QString routeText() const;
    QString save() const;
    QString saved() const;
    QString savedExcursionsNotFound() const;
    QString savedMuseumNotFound() const;
    QString saveFile() const;
    QString serverSideProblem() const;
    QString settings() const;
    QString settingsLocationUnusableTitle() const;
    QString startExport() const;
    QString startUpload() const;
    QString translationAccept() const;
    QString translationAdded() const;
    QString translationAllItems() const;
    QString translationApply() const;
    QString translationChanged() const;
    QString translationChooseFile() const;
    QString translationComplete() const;
    QString translationConflict() const;
    QString translationCurrent() const;
    QString translationEnglish() const;
    QString translationExport() const;
    QString translationExportButton() const;
    QString translationFillWithSource() const;
    QString translationFormat() const;
    QString translationFormatCsv() const;
    QString translationFormatXliff() const;
    QString translationFromFile() const;
    QString translationImport() const;
    QString translationItem() const;
    QString translationItems() const;
    QString translationMissing() const;
    QString translationNoChanges() const;
    QString translationNotExported() const;
    QString translationOpenInEditor() const;
    QString translationPartly() const;
    QString translations() const;
    QString translationSaveEditorsFirst() const;
    QString translationSourceChanged() const;
    QString translationStoredAppears() const;
    QString translationTargetLanguage() const;
    QString unsavedChanges() const;
    QString unsavedChangesQuestion() const;
    QString upload() const;

    QString childFriendlyFromAge(int fromAge) const;
    QString childFriendlyToAge(int toAge) const;
    QString childFriendlyFromToAge(int fromAge, int toAge) const;
    QString enterQuizAnswer(int number) const;
    QString quizAnswer(int number) const;
    QString excursionDuration(const QString &minutes) const;
    QString excursionExhibitNotFoundFull(int position) const;
    QString excursionRouteNotFoundFull(int position) const;
    QString filePath(const QString &path) const;
    QString loading(const QString &progress) const;
    QString minValueValidationError(int minimum) const;
    QString museumDistanceKm(const QString &distance) const;
    QString museumDistanceM(const QString &distance) const;
    QString museumKeyLengthRequired(int length) const;
    QString quizAtLeastOneLanguage(int answers) const;
    QString settingsLocationUnusable(const QString &first, const QString &second) const;
    QString settingsNotSaved(const QString &first, const QString &second) const;
    QString unsavedChangesInEditors(const QString &editors) const;
    QString deleteLanguageConfirmationQuestion(const QString &language) const;
    QString documentNotRead(const QString &first) const;
    QString documentNotSaved(const QString &first, const QString &second) const;
    QString unreadableDocumentKept(const QString &first, const QString &second) const;
    QString changedDocumentKept(const QString &first, const QString &second) const;
    QString projectFolderMissing(const QString &first) const;
    QString museumKeyNotStored(const QString &first) const;
    QString documentNotReadNotice(const QString &first, const QString &second) const;
    QString previewNeedsField(const QString &first, const QString &second) const;
    QString fileOutsideProjectFolderFull(const QString &path) const;
    QString fileNotReadableFull(const QString &path, const QString &reason) const;
    QString missingLanguageSteps(const QString &language, const QString &steps) const;
    QString missingLanguageExhibitStep(int index) const;
    QString missingLanguageRouteStep(int index) const;
    QString uploadProgress(const QString &filesSent, const QString &filesTotal,
        const QString &bytesSent, const QString &bytesTotal) const;
    QString translationExported(int count, const QString &path) const;
    QString translationExportedText(const QString &text) const;
    QString translationFileRefused(const QString &reason) const;
    QString translationReadingFile(const QString &fileName) const;
    QString translationImported(int count, const QString &language) const;
    QString translationPreviewTitle(const QString &fileName) const;
    QString translationSummary(int added, int changed, int sourceChanged) const;
    QString translationSummaryConflicts(int count) const;
    QString translationSummaryRevealed(int count) const;
    QString translationUnknownUnits(int count, const QString &ids) const;

private:
    static QString lookup(QStringView key, const QString &englishDefault);
    static QString format(const QString &pattern, const QStringList &arguments);
};

} // namespace velko
