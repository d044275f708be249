/*
 * Declares the photo kind of exhibit module, which reports photo from kind() and matches another
 * module through equals only when that one is also a photo with the same path and captions.
 */
#pragma once

#include "constructormodulemodel.h"
#include "core/models/localization.h"
#include "core/models/locfieldsphotomodulemodel.h"

#include <QList>
#include <QString>

namespace velko {

// A validated photo module: the picture and its caption per language.
class ConstructorPhotoModuleModel final : public ConstructorModuleModel
{
public:
    ConstructorPhotoModuleModel(
        QString imagePath, QList<Localization<LocFieldsPhotoModuleModel>> locFields);

    const QString &imagePath() const { return m_imagePath; }
    const QList<Localization<LocFieldsPhotoModuleModel>> &locFields() const { return m_locFields; }

    AdditionalModuleKind kind() const override { return AdditionalModuleKind::photo; }
    bool equals(const ConstructorModuleModel &other) const override;
    // Needs both sides to be photo modules; sameValues reaches it through equals after the
    // dynamic_cast.
    bool operator==(const ConstructorPhotoModuleModel &other) const;

private:
    QString m_imagePath;
    QList<Localization<LocFieldsPhotoModuleModel>> m_locFields;
};

} // namespace velko
