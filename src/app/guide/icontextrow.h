#pragma once

#include <QWidget>

namespace velko {

class GuideLabel;

// An icon of size 30, a gap of 5 and a text of size 16, aligned to the right: the distance, age
// and duration rows of the cards.
class IconTextRow : public QWidget
{
    Q_OBJECT

public:
    IconTextRow(const QString &icon, const QString &text, double k, QWidget *parent = nullptr);

    QString text() const;

private:
    GuideLabel *m_label;
};

} // namespace velko
