#pragma once

#include <QWidget>

namespace velko {

class DividerWithText;

// A titled group of form fields: divider, gap, content, section gap. A content that is a
// LabelledField is given the title as its label.
class Section : public QWidget
{
    Q_OBJECT

public:
    Section(const QString &title, QWidget *content, QWidget *parent = nullptr);
    void setTitle(const QString &title);
    QString title() const;
    QWidget *content() const { return m_content; }

private:
    void labelContent();

    DividerWithText *m_divider;
    QWidget *m_content;
};

} // namespace velko
