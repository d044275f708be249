#pragma once

#include <QWidget>

class QVariantAnimation;

namespace velko {

// The export's waiting sign: a square 50 units across in the secondary colour, turning once
// every 1200 ms.
class ExporterSpinner : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSize = 50;
    static constexpr int kTurnMs = 1200;

    explicit ExporterSpinner(QWidget *parent = nullptr);
    qreal angle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *m_turn;
    qreal m_angle = 0;
};

} // namespace velko
