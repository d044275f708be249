#pragma once

#include <QString>
#include <QStringList>

namespace velko {

// A quiz in one language: at most six answers in order, correctAnswer indexing into them.
struct LocFieldsQuizModuleModel
{
    QString question;
    QStringList answers;
    int correctAnswer = 0;

    bool operator==(const LocFieldsQuizModuleModel &other) const = default;
};

} // namespace velko
