#include "localizednames.h"

#include "fieldnames.h"

#include "core/utils/contentlanguages.h"

#include <memory>
#include <utility>

namespace velko {

using namespace fieldnames;

NameLocalizer createNameLocalizationWrapper(const QString &baseName)
{
    // The names of the content languages are made once, and a name is then found by the tag's
    // position: checking a large publication asks for the same few names hundreds of thousands
    // of times, and a shared copy costs no allocation. The list never changes after this, so
    // validation off the main thread reads it without a lock. Other tags get a name made anew.
    auto known = std::make_shared<QStringList>();
    for (const QString &tag : contentLanguageTags())
        known->append(baseName + u' ' + tag);
    return [baseName, known = std::shared_ptr<const QStringList>(std::move(known))](
               const QString &language) {
        const qsizetype position = contentLanguageIndex(language);
        if (position >= 0)
            return known->at(position);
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
