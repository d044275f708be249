#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace velko {

class GradientImage;

// The card frame of the museum and excursion cards: a faded picture in a rounded 340 : 191 box,
// texts at the bottom right, flags at the bottom left and a tap surface over everything.
class VelkoCard : public QWidget
{
    Q_OBJECT

public:
    VelkoCard(const QString &picturePath, const QString &projectFolder, QWidget *flagsSide,
        QWidget *textSide, std::function<void()> onTap, double k, QWidget *parent = nullptr);

    GradientImage *picture() const { return m_picture; }
    QWidget *textSide() const { return m_textSide; }
    QWidget *flagsSide() const { return m_flagsSide; }
    // The rounded box that holds the picture and the texts.
    QRect box() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    GradientImage *m_picture;
    QWidget *m_flagsSide;
    QWidget *m_textSide;
    QPushButton *m_tap;
    double m_k;
};

} // namespace velko
