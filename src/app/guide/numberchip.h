#pragma once

#include <QWidget>

namespace velko {

// The exhibit's number in a light rounded chip.
class NumberChip : public QWidget
{
    Q_OBJECT

public:
    NumberChip(const QString &number, double k, QWidget *parent = nullptr);
};

} // namespace velko
