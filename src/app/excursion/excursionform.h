#pragma once

#include "core/form/formconversion.h"

#include <QScrollArea>

#include <functional>

namespace velko {

class DividerWithText;
class ExcursionStepsList;
class FormModel;
class MicroCopy;

// An excursion's fields for one content language (alias, title, duration, photo, ages) and,
// below them, its steps with the note that languages do not govern them.
class ExcursionForm : public QScrollArea
{
    Q_OBJECT

public:
    ExcursionForm(FormModel *form, const QString &language, const FieldValidators &validators,
        std::function<void(int, int)> onReorder, std::function<void(int)> onDelete,
        QWidget *parent = nullptr);
    QString language() const { return m_language; }
    ExcursionStepsList *stepsList() const { return m_steps; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QString m_language;
    DividerWithText *m_stepsDivider;
    MicroCopy *m_note;
    ExcursionStepsList *m_steps;
};

} // namespace velko
