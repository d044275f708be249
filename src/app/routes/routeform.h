#pragma once

#include "core/form/formconversion.h"

#include <QScrollArea>

namespace velko {

class FormModel;

// A route's fields for one content language: alias, directions text and picture.
class RouteForm : public QScrollArea
{
    Q_OBJECT

public:
    RouteForm(FormModel *form, const QString &language, const FieldValidators &validators,
        QWidget *parent = nullptr);
    QString language() const { return m_language; }

private:
    QString m_language;
};

} // namespace velko
