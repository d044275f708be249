#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPixmap>
#include "tappablecard.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QToolButton;

namespace velko {

// A card of a list page (routes, exhibits, excursions): the picture, when there is one, at an
// aspect ratio of 2.5, and below it the title in large type, or the number when there is no
// title. Tapping the card runs the callback. The picture is read off the UI thread, its room kept
// meanwhile so a long list does not lay itself out again as each one arrives; a missing or
// unreadable file shows no picture.
class ConstructorCard : public TappableCard
{
    Q_OBJECT

public:
    static constexpr double kPictureAspectRatio = 2.5;

    ConstructorCard(int number, std::optional<QString> title, std::optional<QString> picturePath,
        std::function<void()> onTap, QWidget *parent = nullptr);

    // Gives the card its menu: Duplicate and Delete, behind a small "⋮" button, on the context
    // menu, and Delete with the focus on the card.
    void setMenuActions(std::function<void()> onDelete, std::function<void()> onDuplicate);
    QToolButton *menuButton() const { return m_menuButton; }
    QMenu *menu() const { return m_menu; }

    int number() const { return m_number; }
    QString shownTitle() const;
    // True while a picture read from the file is held for showing (a card the grid put away
    // lets it go).
    bool showsPicture() const { return !m_picture.isNull(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void makeMenu();
    void requestPicture();
    void pictureRead(const QImage &picture);
    void scaleLater(QSize size);
    void dropScaled();
    QRect pictureCrop(QSize size) const;
    QRect pictureRect() const;
    int pictureHeight(int width) const;
    int padding() const;
    void placeTitle();
    void placeMenuButton();
    void retranslate();

    int m_number;
    std::optional<QString> m_picturePath;
    QLabel *m_title;
    QToolButton *m_menuButton = nullptr;
    QMenu *m_menu = nullptr;
    std::function<void()> m_onDelete;
    std::function<void()> m_onDuplicate;
    QImage m_picture;
    // The file gave a picture, or is still to be read: its room is kept, held or not.
    bool m_hasPicture = false;
    bool m_awaitingPicture = false;
    bool m_followsCache = false;
    QPixmap m_scaled;
    // The size the picture is being scaled to off the UI thread, if any.
    QSize m_scalingTo;
    QFutureWatcher<QImage> *m_scaling = nullptr;
    double m_scale = 1;
};

} // namespace velko
