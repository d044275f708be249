#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace velko {

// Round flags of content languages in rows that wrap; the first row is the lowest and further
// rows stack upwards.
class CountriesList : public QWidget
{
    Q_OBJECT

public:
    // k: the scaling scope's ratio for design sizes.
    CountriesList(const QStringList &languageTags, double k,
        std::optional<QColor> background = std::nullopt, QWidget *parent = nullptr);

    // The flag codes in the order drawn.
    QStringList flagCodes() const { return m_flags; }
    // Where each flag's circle lies, in the order drawn.
    QList<QRectF> circles() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int perRow(double width) const;

    QStringList m_flags;
    double m_k;
    QColor m_background;
};

} // namespace velko
