#pragma once

#include <QString>

// Names of the form fields kept in the project documents. Fixed names are the keys themselves;
// a base name gets one space and a language tag appended per language (see localizednames.h).
namespace velko::fieldnames {

// Museum
inline const QString kMuseumID = QStringLiteral("MuseumID");
inline const QString kMuseumKey = QStringLiteral("MuseumKey");
inline const QString kLatitude = QStringLiteral("Latitude");
inline const QString kLongtitude = QStringLiteral("Longtitude"); // spelled so in every document
inline const QString kMuseumPhoto = QStringLiteral("MuseumPhoto");
inline const QString kMuseumNameBase = QStringLiteral("MuseumName");

// Route
inline const QString kRouteAlias = QStringLiteral("RouteAlias");
inline const QString kRoutePhoto = QStringLiteral("RoutePhoto");
inline const QString kRouteTextBase = QStringLiteral("RouteText");

// Exhibit
inline const QString kExhibitAlias = QStringLiteral("ExhibitAlias");
inline const QString kExhibitPhoto = QStringLiteral("ExhibitPhoto");
inline const QString kExhibitNumber = QStringLiteral("ExhibitNumber");
inline const QString kExhibitTitleBase = QStringLiteral("ExhibitTitle");
inline const QString kExhibitSubtitleBase = QStringLiteral("ExhibitSubtitle");
inline const QString kExhibitDescriptionBase = QStringLiteral("ExhibitDescription");
inline const QString kExhibitAudioPathBase = QStringLiteral("ExhibitAudioPath");

// Excursion
inline const QString kExcursionAlias = QStringLiteral("ExcursionAlias");
inline const QString kExcursionDuration = QStringLiteral("ExcursionDuration");
inline const QString kExcursionPhoto = QStringLiteral("ExcursionPhoto");
inline const QString kExcursionChildFriendlyMin = QStringLiteral("ExcursionChildFriendlyMin");
inline const QString kExcursionChildFriendlyMax = QStringLiteral("ExcursionChildFriendlyMax");
inline const QString kExcursionNameBase = QStringLiteral("ExcursionName");

// Additional modules
inline const QString kImagePath = QStringLiteral("ImagePath");
inline const QString kImageTitleBase = QStringLiteral("ImageTitle");
inline const QString kParagraphTitleBase = QStringLiteral("ParagraphTitle");
inline const QString kParagraphTextBase = QStringLiteral("ParagrapText"); // spelled so
inline const QString kInterestingFactType = QStringLiteral("InterestingFactType");
inline const QString kInterestingFactTitleBase = QStringLiteral("InterestingFactTitle");
inline const QString kInterestingFactTextBase = QStringLiteral("InterestingFactText");
inline const QString kQuizQuestionBase = QStringLiteral("QuizQuestion");
inline const QString kQuizCorrectAnswerBase = QStringLiteral("QuizCorrectAnswer");
// Answer i (0 to 5) has the base name "QuizAnswer", one space and i.
inline const QString kQuizAnswerBase = QStringLiteral("QuizAnswer");
inline constexpr int kQuizAnswerCount = 6;

} // namespace velko::fieldnames
