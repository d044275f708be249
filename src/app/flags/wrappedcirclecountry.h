#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace velko {

// A flag in a circle with a coloured ring of the given width around it.
class WrappedCircleCountry : public QWidget
{
    Q_OBJECT

public:
    WrappedCircleCountry(const QString &languageTag, double flagSize, double ringWidth,
        std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

    QString languageTag() const { return m_languageTag; }
    QColor ringColor() const { return m_color; }
    double ringWidth() const { return m_ringWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_languageTag;
    QString m_flagCode;
    double m_flagSize;
    double m_ringWidth;
    QColor m_color;
};

} // namespace velko
