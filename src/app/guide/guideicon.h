#pragma once

#include <QWidget>

namespace velko {

// A Material Design icon of the shipped set, drawn at the widget's size in one colour.
class GuideIcon : public QWidget
{
    Q_OBJECT

public:
    GuideIcon(const QString &name, int size, const QColor &color, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    // The icon rendered at a size, cached per name, size and colour.
    static QPixmap pixmap(const QString &name, int size, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QColor m_color;
};

} // namespace velko
