#pragma once

#include <QWidget>

namespace velko {

// Holds one child at a fixed width : height ratio, as large as the box allows, centred.
class AspectRatioBox : public QWidget
{
    Q_OBJECT

public:
    AspectRatioBox(double aspectRatio, QWidget *child, QWidget *parent = nullptr);
    QWidget *child() const { return m_child; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_aspectRatio;
    QWidget *m_child;
};

} // namespace velko
