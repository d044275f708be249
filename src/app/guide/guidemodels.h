/*
 * Value records for the guide's exhibit and route views. An exhibit is a main module plus an
 * ordered list of modules, each of which is one of four kinds held in a std::variant. Every record
 * has a defaulted ==, so whole models compare member by member, variant alternatives and optional
 * texts included.
 */
#pragma once

#include "core/documents/interestingfacttype.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace velko {

// The view records of the guide's exhibit and route pages, in the previewed language.

struct MainModuleModel
{
    QString title;
    std::optional<QString> subtitle;
    // Absent means the main module shows no picture.
    std::optional<QString> imagePath;
    std::optional<QString> description;
    std::optional<QString> number;
    bool operator==(const MainModuleModel &) const = default;
};

struct ParagraphModuleModel
{
    std::optional<QString> title;
    QString text;
    bool operator==(const ParagraphModuleModel &) const = default;
};

struct PhotoModuleModel
{
    std::optional<QString> title;
    QString imagePath;
    bool operator==(const PhotoModuleModel &) const = default;
};

struct InterestingFactModuleModel
{
    std::optional<QString> title;
    QString text;
    // A fact type that is not given defaults to fact.
    InterestingFactType type = InterestingFactType::fact;
    bool operator==(const InterestingFactModuleModel &) const = default;
};

struct QuizWithAnswersModuleModel
{
    QString question;
    QStringList answers;
    int correctAnswer = 0;
    bool operator==(const QuizWithAnswersModuleModel &) const = default;
};

using Module = std::variant<ParagraphModuleModel, PhotoModuleModel, InterestingFactModuleModel,
    QuizWithAnswersModuleModel>;

struct ExhibitModel
{
    MainModuleModel mainModule;
    // Display order: Exhibit builds one view per entry in this order and matches views to entries
    // by index.
    QList<Module> modules;
    bool operator==(const ExhibitModel &) const = default;
};

struct RouteModel
{
    QString text;
    QString imagePath;
    bool operator==(const RouteModel &) const = default;
};

} // namespace velko
