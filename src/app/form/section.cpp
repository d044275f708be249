/*
 * Stacks a titled divider, a gap, the content and a section gap, and gives the title to content
 * that implements LabelledField, both at construction and on every setTitle.
 */
#include "section.h"

#include "app/widgets/dividerwithtext.h"
#include "fieldsspacer.h"
#include "labelledfield.h"

#include <QVBoxLayout>

namespace velko {

Section::Section(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_divider(new DividerWithText(title))
    , m_content(content)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_divider);
    column->addWidget(new FieldsSpacer);
    column->addWidget(content);
    column->addWidget(new SectionsSpacer);
    // The Maximum vertical policy keeps the section from growing taller than its contents inside a
    // column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    labelContent();
}

void Section::setTitle(const QString &title)
{
    m_divider->setText(title);
    labelContent();
}

void Section::labelContent()
{
    // Content that is not a LabelledField gets no label.
    if (auto *field = dynamic_cast<LabelledField *>(m_content))
        field->setFieldLabel(m_divider->text());
}

QString Section::title() const
{
    return m_divider->text();
}

} // namespace velko
