#pragma once

// The model types that test tables carry as data, declared once for every suite: suites compiled
// in one batch would otherwise declare the same type twice.
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/editor/languagedialog.h"
#include "core/complete/constructorexcursionstep.h"
#include "core/documents/constructorpartialexcursionstep.h"
#include "core/excursion/excursionevent.h"
#include "core/exporter/velkoerrordescription.h"
#include "core/form/validator.h"
#include "core/models/fieldlocationtype.h"
#include "core/models/formfields.h"
#include "core/models/formvalue.h"
#include "core/wire/assetinfo.h"

#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(velko::AssetType)
Q_DECLARE_METATYPE(velko::LanguageDialogType)
Q_DECLARE_METATYPE(velko::ExcursionSteps)
Q_DECLARE_METATYPE(velko::ConstructorPartialExcursionStep)
Q_DECLARE_METATYPE(velko::ExcursionEvent)
Q_DECLARE_METATYPE(velko::VelkoErrorDescription)
Q_DECLARE_METATYPE(velko::Validator)
Q_DECLARE_METATYPE(velko::FieldLocationType)
Q_DECLARE_METATYPE(velko::FormFields)
Q_DECLARE_METATYPE(velko::FormValue)
Q_DECLARE_METATYPE(velko::wire::AssetInfo)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)
