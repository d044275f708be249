#include "localizednames.h"

#include "fieldnames.h"

#include <QMutex>

#include <memory>
#include <utility>

namespace velko {

using namespace fieldnames;

namespace {

// Past this many languages a naming function makes its names without keeping them.
constexpr qsizetype kKeptNameLanguages = 32;

// The names one naming function has made, by language. Checking a large publication asks for
// the same few names hundreds of thousands of times: a shared copy of a kept name costs no
// allocation. Validation may run off the main thread, hence the lock.
struct KeptNames
{
    QMutex mutex;
    QList<std::pair<QString, QString>> byLanguage;
};

} // namespace

NameLocalizer createNameLocalizationWrapper(const QString &baseName)
{
    auto kept = std::make_shared<KeptNames>();
    return [baseName, kept](const QString &language) {
        const QMutexLocker lock(&kept->mutex);
        for (const auto &[tag, name] : std::as_const(kept->byLanguage)) {
            if (tag == language)
                return name;
        }
        QString name;
        name.reserve(baseName.size() + 1 + language.size());
        name.append(baseName).append(u' ').append(language);
        if (kept->byLanguage.size() < kKeptNameLanguages)
            kept->byLanguage.append({language, name});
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
