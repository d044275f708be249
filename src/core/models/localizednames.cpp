#include "localizednames.h"

#include "fieldnames.h"

namespace velko {

using namespace fieldnames;

NameLocalizer createNameLocalizationWrapper(const QString &baseName)
{
    // Made in one allocation: checking a large publication builds hundreds of thousands of names.
    return [baseName](const QString &language) {
        QString name;
        name.reserve(baseName.size() + 1 + language.size());
        name.append(baseName).append(u' ').append(language);
        return name;
    };
}

#define VELKO_LOCALIZED_NAME(function, base)                                                       \
    QString function(const QString &language)                                                      \
    {                                                                                              \
        static const NameLocalizer localize = createNameLocalizationWrapper(base);                 \
        return localize(language);                                                                 \
    }

VELKO_LOCALIZED_NAME(getMuseumNameLocalized, kMuseumNameBase)
VELKO_LOCALIZED_NAME(getRouteTextLocalized, kRouteTextBase)
VELKO_LOCALIZED_NAME(getExhibitTitleNameLocalized, kExhibitTitleBase)
VELKO_LOCALIZED_NAME(getExhibitSubtitleNameLocalized, kExhibitSubtitleBase)
VELKO_LOCALIZED_NAME(getExhibitDescriptionNameLocalized, kExhibitDescriptionBase)
VELKO_LOCALIZED_NAME(getExhibitAudioPathNameLocalized, kExhibitAudioPathBase)
VELKO_LOCALIZED_NAME(getExcursionName, kExcursionNameBase)
VELKO_LOCALIZED_NAME(getImageTitleLocalized, kImageTitleBase)
VELKO_LOCALIZED_NAME(getParagraphTitleLocalized, kParagraphTitleBase)
VELKO_LOCALIZED_NAME(getParagraphTextLocalized, kParagraphTextBase)
VELKO_LOCALIZED_NAME(getInterestinFactTitleLocalized, kInterestingFactTitleBase)
VELKO_LOCALIZED_NAME(getInterestingFactTextLocalized, kInterestingFactTextBase)
VELKO_LOCALIZED_NAME(getQuizQuestionLocalized, kQuizQuestionBase)
VELKO_LOCALIZED_NAME(getQuizCorrectAnswerLocalized, kQuizCorrectAnswerBase)

#undef VELKO_LOCALIZED_NAME

const QList<NameLocalizer> &getQuizAnswersLocalized()
{
    static const QList<NameLocalizer> answers = [] {
        QList<NameLocalizer> made;
        for (int i = 0; i < kQuizAnswerCount; ++i)
            made.append(createNameLocalizationWrapper(kQuizAnswerBase + u' ' + QString::number(i)));
        return made;
    }();
    return answers;
}

} // namespace velko
