#pragma once

#include <QWidget>

class QLabel;

namespace velko {

// A titled divider: a line, the text, and a second line, the lines sharing the free width.
class DividerWithText : public QWidget
{
    Q_OBJECT

public:
    explicit DividerWithText(const QString &text = {}, QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label;
};

} // namespace velko
