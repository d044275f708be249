#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace velko {

// Maps a content-language tag to the name of the form field that holds one language's value.
using NameLocalizer = std::function<QString(const QString &language)>;

// A naming function giving the base name, one space and the language tag.
NameLocalizer createNameLocalizationWrapper(const QString &baseName);

// The naming functions of the translatable fields, each made once on first use.
QString getMuseumNameLocalized(const QString &language);
QString getRouteTextLocalized(const QString &language);
QString getExhibitTitleNameLocalized(const QString &language);
QString getExhibitSubtitleNameLocalized(const QString &language);
QString getExhibitDescriptionNameLocalized(const QString &language);
QString getExhibitAudioPathNameLocalized(const QString &language);
QString getExcursionName(const QString &language);
QString getImageTitleLocalized(const QString &language);
QString getParagraphTitleLocalized(const QString &language);
QString getParagraphTextLocalized(const QString &language);
QString getInterestinFactTitleLocalized(const QString &language);
QString getInterestingFactTextLocalized(const QString &language);
QString getQuizQuestionLocalized(const QString &language);
QString getQuizCorrectAnswerLocalized(const QString &language);
// Six naming functions; the i-th names answer i ("QuizAnswer 2 lv" is the third Latvian answer).
const QList<NameLocalizer> &getQuizAnswersLocalized();

} // namespace velko
