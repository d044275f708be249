/*
 * Declares the quiz kind of exhibit module, which reports quiz from kind() and holds only
 * localized fields, so two quizzes are equal exactly when those lists match.
 */
#pragma once

#include "constructormodulemodel.h"
#include "core/models/localization.h"
#include "core/models/locfieldsquizmodulemodel.h"

#include <QList>
#include <QString>

namespace velko {

// A validated quiz: its question, answers and correct answer per language.
class ConstructorQuizModuleModel final : public ConstructorModuleModel
{
public:
    // explicit keeps a list of localizations from converting silently into a quiz module.
    explicit ConstructorQuizModuleModel(QList<Localization<LocFieldsQuizModuleModel>> locFields);

    const QList<Localization<LocFieldsQuizModuleModel>> &locFields() const { return m_locFields; }

    AdditionalModuleKind kind() const override { return AdditionalModuleKind::quiz; }
    bool equals(const ConstructorModuleModel &other) const override;
    bool operator==(const ConstructorQuizModuleModel &other) const;

private:
    QList<Localization<LocFieldsQuizModuleModel>> m_locFields;
};

} // namespace velko
