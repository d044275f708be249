/*
 * Maps each additional module kind and each interesting-fact type to a title, given as a member of
 * S, and to an icon name.
 */
#include "modulekindlook.h"

namespace velko {

LocalizedText moduleKindTitle(AdditionalModuleKind kind)
{
    switch (kind) {
    case AdditionalModuleKind::quiz:
        return &S::quizz;
    case AdditionalModuleKind::photo:
        return &S::photo;
    case AdditionalModuleKind::paragraph:
        return &S::paragraph;
    case AdditionalModuleKind::fact:
        return &S::fact;
    }
    // A value that matches no case falls out of the switch and gets an empty title; the other
    // three functions below do the same.
    return {};
}

QString moduleKindIcon(AdditionalModuleKind kind)
{
    switch (kind) {
    case AdditionalModuleKind::quiz:
        return QStringLiteral("frequently-asked-questions");
    case AdditionalModuleKind::photo:
        return QStringLiteral("image");
    case AdditionalModuleKind::paragraph:
        return QStringLiteral("text-box-outline");
    case AdditionalModuleKind::fact:
        return QStringLiteral("lightbulb-outline");
    }
    // An unmatched kind gets an empty icon name.
    return {};
}

LocalizedText factTypeTitle(InterestingFactType type)
{
    switch (type) {
    case InterestingFactType::fact:
        return &S::factTypeFact;
    case InterestingFactType::question:
        return &S::factTypeQuestion;
    case InterestingFactType::loupe:
        return &S::factTypeLoupe;
    }
    return {};
}

QString factTypeIcon(InterestingFactType type)
{
    switch (type) {
    case InterestingFactType::fact:
        return QStringLiteral("lightbulb-on-outline");
    case InterestingFactType::question:
        return QStringLiteral("help-circle-outline");
    case InterestingFactType::loupe:
        return QStringLiteral("magnify");
    }
    return {};
}

} // namespace velko
