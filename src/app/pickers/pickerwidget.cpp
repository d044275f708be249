/*
 * Builds the picker row: a read-only line showing the current choice with an optional leading
 * icon, a button that calls onPressed, and an error label under the line that appears only when it
 * has text. The line takes neither focus nor drops, so only the button and the owning FilePicker
 * react to the author; the drop mark on the line is the one piece of state setDropTarget and
 * isDropTarget share.
 */
#include "pickerwidget.h"

#include "app/scaling/velkoscreenutil.h"
#include "app/widgets/decorativeicon.h"
#include "app/widgets/droptargetmark.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velko {

PickerWidget::PickerWidget(const QIcon &icon, const QString &label, const QString &error,
    const QString &buttonText, std::function<void()> onPressed, QWidget *parent)
    : QWidget(parent)
    , m_line(new QLineEdit)
    , m_error(new QLabel)
    , m_button(new QPushButton(buttonText))
{
    m_line->setObjectName(QStringLiteral("pickerLine"));
    m_line->setReadOnly(true);
    // Disabled and unfocusable, the line only displays; the button is the one control the author
    // can reach.
    m_line->setEnabled(false);
    m_line->setFocusPolicy(Qt::NoFocus);
    // Files dropped on the line are the picker's to take (FilePicker), not text for it.
    m_line->setAcceptDrops(false);
    // A null icon adds no leading icon.
    if (!icon.isNull())
        DecorativeIcon::add(m_line, icon, QLineEdit::LeadingPosition);
    m_error->setProperty("role", QStringLiteral("error"));
    m_error->setObjectName(QStringLiteral("pickerError"));
    m_error->setWordWrap(true);
    m_button->setObjectName(QStringLiteral("pickerButton"));
    // The callback is copied into the slot; an empty one makes the button do nothing.
    connect(m_button, &QPushButton::clicked, this, [onPressed] {
        if (onPressed)
            onPressed();
    });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->addWidget(m_line, 0, 0);
    grid->addWidget(m_button, 0, 1);
    grid->addWidget(m_error, 1, 0);
    grid->setColumnStretch(0, 1);
    // The horizontal gap is recomputed from the screen data each time the binding fires, starting
    // from 10 passed through setRadius.
    VelkoScreenUtil::bind(this, [grid](const ScreenUtilData &data) {
        grid->setHorizontalSpacing(qRound(data.setRadius(10)));
    });
    // Going through the setters hides the error label from the start when the error is empty.
    setLabel(label);
    setError(error);
}

void PickerWidget::setLabel(const QString &label)
{
    m_line->setText(label);
    // The cursor goes to the start so a long path shows its beginning; the tooltip carries the
    // whole text.
    m_line->setCursorPosition(0);
    m_line->setToolTip(label);
}

void PickerWidget::setError(const QString &error)
{
    m_error->setText(error);
    // Visibility follows the text, so clearing the error also removes its row space.
    m_error->setVisible(!error.isEmpty());
}

void PickerWidget::setButtonText(const QString &text)
{
    m_button->setText(text);
}

void PickerWidget::setFieldLabel(const QString &label)
{
    m_line->setAccessibleName(label);
    m_button->setAccessibleDescription(label);
}

void PickerWidget::setDropTarget(bool target)
{
    DropTargetMark::set(m_line, target);
}

bool PickerWidget::isDropTarget() const
{
    return DropTargetMark::isSet(m_line);
}

QString PickerWidget::label() const
{
    return m_line->text();
}

QString PickerWidget::error() const
{
    return m_error->text();
}

} // namespace velko
