#pragma once

#include "core/complete/constructormodulemodel.h"
#include "core/documents/constructorpartialadditionalmodulemodel.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// The check of a module's kind, with that kind's validators for the exhibit's languages; the
// error lines, none when the module is complete.
QStringList isValidAdditionalModule(const ConstructorPartialAdditionalModuleModel &module,
    const QStringList &languages, const S &messages);

// The complete module of a module's kind; call only for a module that passed
// isValidAdditionalModule.
ModuleModelPtr getAdditionalModule(
    const ConstructorPartialAdditionalModuleModel &module, const QStringList &languages);

// The complete modules of an exhibit in the order shown (order holds places in modules), leaving
// out silently every module whose check gives a line and every place outside modules.
ModuleModels getCompleteModules(const QList<PartialModulePtr> &modules, const QList<int> &order,
    const QStringList &languages, const S &messages);

} // namespace velko
