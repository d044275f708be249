#pragma once

#include <QAbstractButton>

namespace velko {

// One answer of a quiz: a rounded button whose bold text shrinks in steps of 1 until it fits.
class AnswerButton : public QAbstractButton
{
    Q_OBJECT

public:
    AnswerButton(const QString &text, double k, QWidget *parent = nullptr);

    void setFill(const QColor &fill);
    QColor fill() const { return m_fill; }
    // The text's pixel size after shrinking to the current box.
    int fontPixelSize() const { return m_pixelSize; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF textBox() const;
    void fitText();

    double m_k;
    QColor m_fill;
    int m_pixelSize;
};

} // namespace velko
