#pragma once

#include <QMargins>
#include <QWidget>

namespace velko {

// A box of fixed aspect ratio (width : height) that a picture fills, with an optional view laid
// over its bottom right corner.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(QWidget *picture, QWidget *overlay, double aspect, QMargins overlayMargins = {},
        QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_picture;
    QWidget *m_overlay;
    double m_aspect;
    QMargins m_margins;
};

} // namespace velko
