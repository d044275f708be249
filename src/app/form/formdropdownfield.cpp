/*
 * Binds a combo box to one named field of a FormModel in both directions. The author's choice
 * writes the chosen item's value into the model, and the model's watch callback calls showValue to
 * select the matching item. m_showing is set around every change of the box made from code, so
 * currentIndexChanged does not write that change back into the model. The field registers with the
 * model on construction and unregisters on destruction if the model still exists.
 */
#include "formdropdownfield.h"

#include "core/form/formmodel.h"
#include "wheelguard.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velko {

FormDropdownField::FormDropdownField(
    FormModel *form, const QString &name, QList<Item> items, Validator validator, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_name(name)
    , m_items(std::move(items))
    , m_box(new QComboBox)
    , m_error(new QLabel)
{
    setObjectName(QStringLiteral("dropdownField_") + name);
    m_box->setObjectName(QStringLiteral("fieldDropdown"));
    WheelGuard::install(m_box);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->setProperty("role", QStringLiteral("error"));
    m_error->setWordWrap(true);
    m_error->hide();
    fill();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    layout->addWidget(m_error);
    // Index -1 arrives when the box is cleared or shows no choice; it never writes a value.
    connect(m_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && m_form && index >= 0)
            m_form->setValue(m_name, m_items.at(index).value, FormModel::Edit::Choice);
    });

    // The error callback is empty, so the unmatched message is the only text this field shows
    // below the box.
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

void FormDropdownField::fill()
{
    m_showing = true;
    m_box->clear();
    for (const Item &item : std::as_const(m_items))
        m_box->addItem(item.icon, localized(item.text), item.value);
    m_showing = false;
}

void FormDropdownField::setItems(QList<Item> items)
{
    m_items = std::move(items);
    fill();
    showValue();
}

void FormDropdownField::setUnmatchedMessage(
    std::function<QString(const S &, const QVariant &)> message)
{
    m_unmatched = std::move(message);
    showValue();
}

QString FormDropdownField::shownError() const
{
    return m_error->isHidden() ? QString() : m_error->text();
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
            // When several items match, the last one wins.
            if (m_items.at(i).value.toString() == value.toString())
                index = i;
        }
    }
    m_showing = true;
    m_box->setCurrentIndex(index);
    m_showing = false;
    // A null or empty value counts as no choice, not as an unmatched one, so it shows no message.
    // No value shows one while no message function is set.
    const bool unmatched = index < 0 && !value.toString().isEmpty() && m_unmatched;
    m_error->setText(unmatched ? m_unmatched(S(), value) : QString());
    m_error->setVisible(unmatched);
}

void FormDropdownField::retranslate()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_box->setItemText(i, localized(m_items.at(i).text));
    showValue();
}

void FormDropdownField::setFieldLabel(const QString &label)
{
    m_box->setAccessibleName(label);
}

void FormDropdownField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velko
