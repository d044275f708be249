/*
 * Builds a label, a one-line or multi-line editor and an error label, and keeps them in step with
 * one field of a FormModel. Edits flow to the model through edited, and the model's watch
 * callbacks flow back through showValue and showError, with m_showing suppressing the multi-line
 * box's textChanged while text is set from code. Exactly one of m_line and m_text is created, and
 * editor, text and showValue branch on which. Language changes rerun retranslate and ask the model
 * to refresh the field's error.
 */
#include "formtextfield.h"

#include "app/theme/assets.h"
#include "app/widgets/decorativeicon.h"
#include "core/form/formmodel.h"
#include "app/theme/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velko {

FormTextField::FormTextField(FormModel *form, const QString &name, Options options, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_name(name)
    , m_options(std::move(options))
    , m_label(new QLabel)
    , m_error(new QLabel)
{
    setObjectName(QStringLiteral("textField_") + name);
    m_label->setObjectName(QStringLiteral("fieldLabel"));
    m_label->setProperty("role", QStringLiteral("fieldLabel"));
    m_label->setProperty("focused", false);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->setProperty("role", QStringLiteral("error"));
    m_error->setWordWrap(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);

    // An empty name skips loading an icon, and the resulting null icon adds neither the leading
    // icon nor the icon column.
    const QIcon icon
        = m_options.icon.isEmpty() ? QIcon() : materialIcon(m_options.icon, Theme::onPrimary);
    if (m_options.multiline) {
        m_text = new QTextEdit;
        m_text->setObjectName(QStringLiteral("fieldText"));
        m_text->setAcceptRichText(false);
        // Tab and Shift+Tab go on to the next and previous field, as in a one-line field; a
        // description has no use for tab characters.
        m_text->setTabChangesFocus(true);
        // Scroll bars stay off because fitTextHeight grows the box to hold all of its text.
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(m_text, &QTextEdit::textChanged, this, [this] {
            if (!m_showing)
                edited(m_text->toPlainText());
        });
        // The layout knows the text's height once it has laid it out at the box's width: after
        // every change of the text and of the width.
        connect(m_text->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this, &FormTextField::fitTextHeight);
        if (icon.isNull()) {
            column->addWidget(m_text);
        } else {
            auto *row = new QHBoxLayout;
            auto *iconLabel = new QLabel;
            iconLabel->setPixmap(icon.pixmap(24, 24));
            // Aligned to the top, so the icon stays beside the first line as the box grows.
            row->addWidget(iconLabel, 0, Qt::AlignTop);
            row->addWidget(m_text, 1);
            column->addLayout(row);
        }
    } else {
        m_line = new QLineEdit;
        m_line->setObjectName(QStringLiteral("fieldLine"));
        if (!icon.isNull())
            DecorativeIcon::add(m_line, icon, QLineEdit::LeadingPosition);
        if (m_options.password)
            m_line->setEchoMode(QLineEdit::Password);
        // textEdited fires only for the author's typing, not for setText, so the one-line box
        // needs no m_showing check.
        connect(m_line, &QLineEdit::textEdited, this, &FormTextField::edited);
        column->addWidget(m_line);
    }
    editor()->installEventFilter(this);
    column->addWidget(m_error);

    form->watchField(
        this, m_name, [this] { showValue(); }, [this] { showError(); });
    form->registerField(name, m_options.validator, m_options.validatedAtOnce);
    // Fills the label, hint and accessible name before the first value and error are shown.
    retranslate();
    showValue();
    showError();
}

FormTextField::~FormTextField()
{
    if (m_form)
        m_form->unregisterField(m_name);
}

QWidget *FormTextField::editor() const
{
    return m_line ? static_cast<QWidget *>(m_line) : static_cast<QWidget *>(m_text);
}

QString FormTextField::text() const
{
    return m_line ? m_line->text() : m_text->toPlainText();
}

QString FormTextField::error() const
{
    return m_error->text();
}

void FormTextField::edited(const QString &text)
{
    if (m_form)
        m_form->setValue(m_name, text);
}

void FormTextField::showValue()
{
    if (!m_form)
        return;
    const QVariant value = m_form->value(m_name);
    const QString shown = value.isNull() ? QString() : value.toString();
    // Skipping an unchanged text keeps the cursor and undo history of a box the author is typing
    // in, which setting the text would reset.
    if (shown == text())
        return;
    // A value set from outside; it is not an edit of the author's.
    m_showing = true;
    if (m_line)
        m_line->setText(shown);
    else
        m_text->setPlainText(shown);
    m_showing = false;
}

void FormTextField::showError()
{
    // A missing model and an absent error both give an empty text, which hides the label.
    const QString error = m_form ? m_form->error(m_name).value_or(QString()) : QString();
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
}

void FormTextField::retranslate()
{
    const QString label = localized(m_options.label);
    m_label->setText(label);
    // An empty label is hidden, so it leaves no gap above the box.
    m_label->setVisible(!label.isEmpty());
    const QString hint = localized(m_options.hint);
    if (m_line)
        m_line->setPlaceholderText(hint);
    else
        m_text->setPlaceholderText(hint);
    editor()->setAccessibleName(label);
}

void FormTextField::fitTextHeight()
{
    const QMargins margins = m_text->contentsMargins();
    // The document height plus the top and bottom margins and the frame on both sides: a 60-pixel
    // document with no margins and a 1-pixel frame gives 62.
    const int height = qRound(m_text->document()->size().height()) + margins.top()
        + margins.bottom() + 2 * m_text->frameWidth();
    // The box is never shorter than two lines, so an empty box still shows room to type.
    m_text->setFixedHeight(qMax(height, m_text->fontMetrics().lineSpacing() * 2));
}

void FormTextField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The error text is recomputed so that it appears in the new language.
        if (m_form)
            m_form->refreshError(m_name);
    }
    QWidget::changeEvent(event);
}

bool FormTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor()) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            m_label->setProperty("focused", event->type() == QEvent::FocusIn);
            // Unpolishing and polishing reapply the style sheet, so that selectors on the focused
            // property take effect.
            m_label->style()->unpolish(m_label);
            m_label->style()->polish(m_label);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velko
