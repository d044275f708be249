#pragma once

#include "app/editor/unsavedwork.h"
#include "core/routepainter/routepainterstate.h"

#include <QWidget>

#include <QCoroTask>

class QPushButton;
class QToolButton;
class QUndoStack;

namespace velko {

class DocumentHistory;
class RouteDrawingArea;
class RoutePainterBloc;
class UndoControls;

// The route painter: open a picture, click where the pin belongs, size the pin, save the result
// as PNG. The page's state holder lives only while the page is on screen, so leaving the tab
// discards the open picture. Placing and sizing the pin can be undone (Ctrl+Z and the buttons
// beside Save) until another picture is opened.
class RoutePainterPage : public QWidget, public UnsavedWork
{
    Q_OBJECT

public:
    explicit RoutePainterPage(QWidget *parent = nullptr);
    ~RoutePainterPage() override;

    // None while the page is off screen.
    RoutePainterBloc *bloc() const { return m_bloc; }
    RouteDrawingArea *drawingArea() const { return m_area; }
    // The pin's history on the open picture.
    QUndoStack *undoStack() const;
    UndoControls *undoControls() const { return m_undoControls; }
    QToolButton *undoButton() const { return m_undo; }
    QToolButton *redoButton() const { return m_redo; }
    // A pin was placed or sized on the open picture and not saved since.
    bool hasUnsavedPin() const { return m_pinUnsaved; }
    // The frame asks before the tab is left with a pin not saved; the page then keeps its
    // picture while hidden until the answer (alone, leaving always discards).
    void setAsksBeforeLeaving(bool asks) { m_asksBeforeLeaving = asks; }
    // Drops the open picture, as leaving the tab does.
    void discardPicture();
    // Asks where to save the picture and saves it; done once written or cancelled.
    QCoro::Task<> saveFile();

    // The pin not saved is the page's unsaved work; saving it asks where to write the picture.
    bool hasUnsavedWork() const override { return hasUnsavedPin(); }
    QString unsavedWorkName() const override;
    LocalizedText leavingQuestion() const override { return &S::pinNotSaved; }
    bool savingAsks() const override { return true; }
    QCoro::Task<bool> saveWork() override;
    void discardWork() override { discardPicture(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startBloc();
    void dropBloc();
    void apply(const RoutePainterState &state);
    void placeDrawingArea();
    void relabel();
    QCoro::Task<> pickFile();
    // The project folder, or nothing when the page is shown outside the application.
    QString projectFolder() const;

    QPushButton *m_pickButton;
    QPushButton *m_smallerButton;
    QPushButton *m_biggerButton;
    QPushButton *m_saveButton;
    QToolButton *m_undo;
    QToolButton *m_redo;
    DocumentHistory *m_history;
    UndoControls *m_undoControls;
    QWidget *m_drawingPart;
    QWidget *m_areaSlot;
    RouteDrawingArea *m_area;
    RoutePainterBloc *m_bloc = nullptr;
    RoutePainterState m_state;
    bool m_pinUnsaved = false;
    bool m_asksBeforeLeaving = false;
    // Where each dialog was last answered; they start there, else in the project folder.
    QString m_lastOpenFolder;
    QString m_lastSaveFolder;
};

} // namespace velko
