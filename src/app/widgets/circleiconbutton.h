#pragma once

#include <QAbstractButton>

namespace velko {

// A round button: a filled onPrimary circle with a Material icon drawn in primary on it. Its
// diameter is given in design pixels and follows the nearest scaling scope; around it lies the
// room of the focus ring.
class CircleIconButton : public QAbstractButton
{
    Q_OBJECT

public:
    CircleIconButton(const QString &iconName, double diameter, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter and Return press it, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_iconName;
    double m_diameter;
    double m_scale = 1;
    bool m_hovered = false;
};

} // namespace velko
