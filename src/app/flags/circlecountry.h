#pragma once

#include <QWidget>

class QSvgRenderer;

namespace velko {

// A flag drawn size x size and clipped to a circle.
class CircleCountry : public QWidget
{
    Q_OBJECT

public:
    CircleCountry(const QString &flagCode, double size, QWidget *parent = nullptr);
    static CircleCountry *fromLanguageTag(
        const QString &languageTag, double size, QWidget *parent = nullptr);

    QString flagCode() const { return m_flagCode; }
    // Paints the flag clipped to the circle inside the rectangle.
    static void paintFlag(QPainter &painter, const QString &flagCode, const QRectF &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_flagCode;
};

} // namespace velko
