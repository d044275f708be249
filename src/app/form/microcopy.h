#pragma once

#include <QWidget>

class QLabel;

namespace velko {

// An explanatory note: an information icon and the text beside it.
class MicroCopy : public QWidget
{
    Q_OBJECT

public:
    explicit MicroCopy(const QString &text = {}, QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_text;
};

} // namespace velko
