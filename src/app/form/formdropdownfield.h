#pragma once

#include "app/form/labelledfield.h"
#include "app/widgets/localizedtext.h"
#include "core/form/validator.h"

#include <QIcon>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QComboBox;
class QLabel;

namespace velko {

class FormModel;

// A drop-down bound to one field of a FormModel: each item shows a text (and an icon) and stands
// for a value. A value that matches no item shows as no choice, with the message set for it below
// the box. It is not validated at once, so its validator's error never shows in the form; the
// checks report it.
class FormDropdownField : public QWidget, public LabelledField
{
    Q_OBJECT

public:
    struct Item
    {
        LocalizedText text;
        QVariant value;
        QIcon icon = {};
    };

    FormDropdownField(FormModel *form, const QString &name, QList<Item> items,
        Validator validator = nullptr, QWidget *parent = nullptr);
    ~FormDropdownField() override;

    QString name() const { return m_name; }
    QComboBox *comboBox() const { return m_box; }
    // Chooses the item of that index as the author does.
    void choose(int index);
    const QList<Item> &items() const { return m_items; }
    // Offers other items; the field's value stays, shown as no choice when none stands for it.
    void setItems(QList<Item> items);
    // The message shown below the box while the field holds a value that no item stands for.
    void setUnmatchedMessage(std::function<QString(const S &, const QVariant &)> message);
    // The message shown now; empty when the value is one of the items or there is none.
    QString shownError() const;
    void setFieldLabel(const QString &label) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showValue();
    void fill();

    QPointer<FormModel> m_form;
    QString m_name;
    QList<Item> m_items;
    QComboBox *m_box;
    QLabel *m_error;
    std::function<QString(const S &, const QVariant &)> m_unmatched;
    bool m_showing = false;
};

} // namespace velko
