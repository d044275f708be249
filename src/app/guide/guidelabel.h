#pragma once

#include <QLabel>

namespace velko {

// A text of the guide's views: a pixel size already scaled, a weight and a colour.
class GuideLabel : public QLabel
{
    Q_OBJECT

public:
    GuideLabel(const QString &text, double pixelSize, int weight, const QColor &color,
        Qt::Alignment alignment, QWidget *parent = nullptr);

    // The text as given, whatever markup shows it.
    QString plainText() const { return m_plainText; }

private:
    QString m_plainText;
};

} // namespace velko
