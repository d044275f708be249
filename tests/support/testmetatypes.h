#pragma once

// The model types that test tables carry as data, declared once for every suite: suites compiled
// in one batch would otherwise declare the same type twice.
#include "common/formbuilderimagepickerfield.h"
#include "common/languagedialog.h"
#include "complete/constructorexcursionstep.h"
#include "documents/constructorpartialexcursionstep.h"
#include "excursion/excursionevent.h"
#include "exporter/velkoerrordescription.h"
#include "form/validator.h"
#include "models/fieldlocationtype.h"
#include "models/formfields.h"
#include "models/formvalue.h"
#include "wire/assetinfo.h"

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
