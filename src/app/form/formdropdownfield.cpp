#include "formdropdownfield.h"

#include "form/formmodel.h"

#include <QComboBox>
#include <QEvent>
#include <QVBoxLayout>

namespace velko {

FormDropdownField::FormDropdownField(
    FormModel *form, const QString &name, QList<Item> items, Validator validator, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_name(name)
    , m_items(std::move(items))
    , m_box(new QComboBox)
{
    setObjectName(QStringLiteral("dropdownField_") + name);
    m_box->setObjectName(QStringLiteral("fieldDropdown"));
    for (const Item &item : std::as_const(m_items))
        m_box->addItem(item.icon, localized(item.text), item.value);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    connect(m_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && m_form && index >= 0)
            m_form->setValue(m_name, m_items.at(index).value);
    });

    form->watchField(
        this, m_name, [this] { showValue(); }, [] {});
    form->registerField(name, std::move(validator), false);
    showValue();
}

FormDropdownField::~FormDropdownField()
{
    if (m_form)
        m_form->unregisterField(m_name);
}

void FormDropdownField::choose(int index)
{
    m_box->setCurrentIndex(index);
}

void FormDropdownField::showValue()
{
    if (!m_form)
        return;
    const QVariant value = m_form->value(m_name);
    int index = -1;
    // Documents hold integers as 64-bit numbers and fact types as names; compare as text.
    if (!value.isNull()) {
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).value.toString() == value.toString())
                index = i;
        }
    }
    m_showing = true;
    m_box->setCurrentIndex(index);
    m_showing = false;
}

void FormDropdownField::retranslate()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_box->setItemText(i, localized(m_items.at(i).text));
}

void FormDropdownField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velko
