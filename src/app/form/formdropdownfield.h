#pragma once

#include "common/localizedtext.h"
#include "form/validator.h"

#include <QIcon>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QComboBox;

namespace velko {

class FormModel;

// A drop-down bound to one field of a FormModel: each item shows a text (and an icon) and stands
// for a value. A value that matches no item shows as no choice. It is not validated at once, so
// its error never shows in the form; the checks report it.
class FormDropdownField : public QWidget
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

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showValue();

    QPointer<FormModel> m_form;
    QString m_name;
    QList<Item> m_items;
    QComboBox *m_box;
    bool m_showing = false;
};

} // namespace velko
