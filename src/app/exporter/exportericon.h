#pragma once

#include <QColor>
#include <QWidget>

namespace velko {

// The round sign of the export pages: an exclamation mark for errors, a check mark for success.
class ExporterIcon : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { error, done };

    ExporterIcon(Kind kind, int designSize, QColor color, QWidget *parent = nullptr);
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_color;
};

} // namespace velko
