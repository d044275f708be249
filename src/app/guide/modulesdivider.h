#pragma once

#include <QWidget>

namespace velko {

// The line between the blocks of an exhibit page.
class ModulesDivider : public QWidget
{
    Q_OBJECT

public:
    explicit ModulesDivider(double k, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velko
