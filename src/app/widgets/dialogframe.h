#pragma once

#include <QCoroTask>
#include <QDialog>

#include <QList>
#include <QPointer>

#include <optional>

class QLabel;
class QPushButton;

namespace velko {

class VelkoScreenUtil;

// The frame of the tool's dialogs: a modal, frameless overlay on the whole window that dims it,
// and a box at most 400 wide (inner margin 5, filled with primary) holding the content, centred
// vertically and placed left of the centre so the preview pane stays visible.
//
// Open it with open() (or await run()), never exec(): the event loop keeps running. A click on
// the dimmed area or Escape closes it as rejected. It deletes itself once closed. Closed, it gives
// the window back its focus, on the control that had it before the dialog opened.
class DialogFrame : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 400;
    static constexpr int kMargin = 5;
    // -1 is the window's left edge, 1 its right edge.
    static constexpr double kHorizontalAlignment = -0.4;

    // Laid over the window holding anyWidgetInWindow. With a design size, the content is scaled
    // against a VelkoScreenUtil of that size that covers the window.
    explicit DialogFrame(
        QWidget *anyWidgetInWindow, std::optional<QSizeF> designSize = std::nullopt);

    // Takes ownership of the content; a previous content is deleted.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // The content of a question: the question centred and wrapped in type of the given pixel
    // size, and the answers in one row below it.
    void setQuestionContent(QLabel *question, int pixelSize, const QList<QPushButton *> &answers);
    QWidget *box() const { return m_box; }
    // The answer that takes the focus and Enter when the dialog opens: the one that changes
    // nothing, where another answer cannot be undone.
    void setSafeAnswer(QPushButton *answer);
    QPushButton *safeAnswer() const { return m_safeAnswer; }
    // A wider box for content that shows texts side by side (kMaxWidth by default).
    void setMaxBoxWidth(int width) { m_maxWidth = width; }
    // The scaling scope of the content, when the dialog has one.
    VelkoScreenUtil *scope() const { return m_scope; }

    // Opens the dialog and waits, without a nested event loop, until it closes; gives the
    // result code (QDialog::Accepted or Rejected).
    QCoro::Task<int> run();

    // Where a box of the given size sits in an area of the given size.
    static QRect boxGeometry(const QSize &area, const QSize &box);

    // The overlay drawn into one picture with the window below it, as the author sees it.
    QImage renderOverWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void coverWindow();
    void placeBox();

    QWidget *m_window;
    QWidget *m_stage;
    QWidget *m_box;
    QWidget *m_content = nullptr;
    VelkoScreenUtil *m_scope = nullptr;
    int m_maxWidth = kMaxWidth;
    QPushButton *m_safeAnswer = nullptr;
    // The control that had the focus when the dialog was made.
    QPointer<QWidget> m_returnFocus;
};

} // namespace velko
