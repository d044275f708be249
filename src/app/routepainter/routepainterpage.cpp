/*
 * The route painter page builds a file picker button, a drawing area, pin size buttons, undo and
 * redo buttons and a save button, and turns their input into events for a RoutePainterBloc. That
 * bloc exists only while the page is shown. Every state the bloc emits goes through apply, which
 * keeps it in m_state, resets or feeds the pin history, and shows or hides the drawing part. The
 * history records the pin as its offset and size multiplier, and it restores a pin by sending
 * PinRestored back to the bloc. The buttons, the history's clean mark and fileSaved keep
 * m_pinUnsaved up to date; hideEvent and the unsaved-work interface read it. The open and save
 * dialogs are awaited in coroutines, which check afterwards that the page and the bloc still
 * exist.
 */
#include "routepainterpage.h"

#include "app/editor/documenthistory.h"
#include "app/editor/undocontrols.h"
#include "app/widgets/briefmessage.h"
#include "app/pickers/nativedialogs.h"
#include "core/l10n/s.h"
#include "routedrawingarea.h"
#include "core/routepainter/routepainterbloc.h"
#include "app/root/appcontext.h"
#include "core/routepainter/suggestedroutefilename.h"
#include "core/settings/settingsbloc.h"
#include "core/utils/assetfiletypes.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include <QCoroTimer>

#include <chrono>

namespace velko {

namespace {
constexpr int kGap = 20;

QPushButton *makeButton(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The pin as the history holds it: where it sits and how big it is.
std::any pinOf(const RoutePainterState &state)
{
    // With no picture open the pin is an empty std::any, so the history has nothing to restore,
    // and samePin treats two empty pins as equal.
    const auto *drawing = std::get_if<RoutePainterDrawing>(&state);
    return drawing ? std::any(PinRestored{drawing->routeOffset(), drawing->sizeMultiplier()})
                   : std::any();
}

bool samePin(const std::any &a, const std::any &b)
{
    const auto *first = std::any_cast<PinRestored>(&a);
    const auto *second = std::any_cast<PinRestored>(&b);
    // One empty pin and one filled pin differ; two empty pins are the same.
    if (!first || !second)
        return !first && !second;
    // Exact, as the state compares them.
    return first->sizeMultiplier == second->sizeMultiplier
        && first->routeOffset.x() == second->routeOffset.x()
        && first->routeOffset.y() == second->routeOffset.y();
}
} // namespace

RoutePainterPage::RoutePainterPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("routePainterPage"));
    m_pickButton = makeButton("pickAFile", this);
    m_drawingPart = new QWidget(this);
    m_areaSlot = new QWidget(m_drawingPart);
    m_area = new RouteDrawingArea(m_areaSlot);
    m_smallerButton = makeButton("makeRouteSmaller", m_drawingPart);
    m_biggerButton = makeButton("makeRouteBigger", m_drawingPart);
    m_saveButton = makeButton("saveFile", m_drawingPart);
    relabel();

    auto *undoGroup = new QUndoGroup(this);
    // The history gets a way to read the current pin, a way to restore a pin together with samePin
    // to compare pins, and a way to name each step.
    m_history = new DocumentHistory(new QUndoStack(undoGroup),
        {[this] { return pinOf(m_state); },
            {[this](const std::any &pin) {
                 // A restore is dropped while the page is off screen (no bloc) or when the stored
                 // pin is empty.
                 if (m_bloc && pin.has_value())
                     m_bloc->add(std::any_cast<PinRestored>(pin));
             },
                &samePin},
            [](const std::any &before, const std::any &after) {
                // A step is named a resize only when both pins exist and their multipliers differ;
                // a move with the same multiplier, or a step from or to no pin, is named a
                // placement.
                const auto *first = std::any_cast<PinRestored>(&before);
                const auto *second = std::any_cast<PinRestored>(&after);
                return first && second && first->sizeMultiplier != second->sizeMultiplier
                    ? LocalizedText(&S::editResizePin)
                    : LocalizedText(&S::editPlacePin);
            }},
        this);
    // UndoControls is built on the group, so making this stack active points its buttons and
    // shortcuts at the pin history.
    undoGroup->setActiveStack(m_history->stack());
    // Undone back to the pin as saved, nothing is left to save.
    connect(m_history->stack(), &QUndoStack::cleanChanged, this,
        [this](bool clean) { m_pinUnsaved = !clean; });
    m_undoControls = new UndoControls(undoGroup, this);
    std::tie(m_undo, m_redo) = m_undoControls->makeButtons();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(kGap);
    column->addWidget(m_pickButton, 0, Qt::AlignHCenter);
    column->addSpacing(kGap);
    column->addWidget(m_drawingPart, 1);
    // Keeps the button at the top while no picture is open.
    column->addStretch(0);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch(1);
    buttons->addWidget(m_smallerButton);
    buttons->addSpacing(kGap);
    buttons->addWidget(m_biggerButton);
    buttons->addStretch(1);
    buttons->addWidget(m_undo);
    buttons->addWidget(m_redo);
    buttons->addSpacing(kGap);
    buttons->addWidget(m_saveButton);
    buttons->addStretch(1);

    auto *drawingColumn = new QVBoxLayout(m_drawingPart);
    drawingColumn->setContentsMargins(0, 0, 0, 0);
    drawingColumn->setSpacing(0);
    drawingColumn->addWidget(m_areaSlot, 1);
    drawingColumn->addSpacing(kGap);
    drawingColumn->addLayout(buttons);
    drawingColumn->addSpacing(kGap);

    // The slot's resizes are watched so that the area is placed again at the picture's shape.
    m_areaSlot->installEventFilter(this);
    // It stays hidden until apply receives a drawing state.
    m_drawingPart->hide();

    connect(m_pickButton, &QPushButton::clicked, this, [this] { pickFile(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { saveFile(); });
    connect(m_smallerButton, &QPushButton::clicked, this, [this] {
        if (m_bloc) {
            // The flag is raised here directly. It is cleared by the stack turning clean, by
            // fileSaved, by dropping the bloc, or by apply when a different picture or no picture
            // arrives.
            m_pinUnsaved = true;
            m_bloc->add(MakeLocationSmaller{});
        }
    });
    connect(m_biggerButton, &QPushButton::clicked, this, [this] {
        if (m_bloc) {
            m_pinUnsaved = true;
            m_bloc->add(MakeLocationBigger{});
        }
    });
    connect(m_area, &RouteDrawingArea::pressed, this, [this](QPointF position, QSizeF size) {
        if (m_bloc) {
            m_pinUnsaved = true;
            m_bloc->add(OffsetAskedForChange{position, size});
        }
    });
}

void RoutePainterPage::showEvent(QShowEvent *event)
{
    // The bloc is made on the first show, and again after any non-spontaneous hide that dropped
    // it.
    if (!m_bloc)
        startBloc();
    QWidget::showEvent(event);
}

void RoutePainterPage::hideEvent(QHideEvent *event)
{
    // A minimised window hides the page too (spontaneously); only leaving the tab discards. A
    // pin not saved stays until the author has answered the frame's question.
    if (!event->spontaneous() && !(m_pinUnsaved && m_asksBeforeLeaving))
        dropBloc();
    QWidget::hideEvent(event);
}

void RoutePainterPage::startBloc()
{
    // The bloc is parented to the page, so it also goes when the page is deleted.
    m_bloc = new RoutePainterBloc(this);
    connect(m_bloc, &RoutePainterBloc::stateChanged, this, &RoutePainterPage::apply);
    connect(m_bloc, &RoutePainterBloc::pictureNotOpened, this,
        [this] { BriefMessage::show(this, S().couldNotOpenPicture()); });
    connect(m_bloc, &RoutePainterBloc::fileNotSaved, this,
        [this] { BriefMessage::show(this, S().couldNotSaveFile()); });
    connect(m_bloc, &RoutePainterBloc::fileSaved, this, [this] {
        // Marking the stack clean makes the saved pin the point that undo can come back to;
        // reaching that point clears the flag through cleanChanged.
        m_history->stack()->setClean();
        m_pinUnsaved = false;
        BriefMessage::show(this, S().saved());
    });
    // The new bloc's present state is applied at once, so the page does not wait for a change to
    // show it.
    apply(m_bloc->state());
}

void RoutePainterPage::dropBloc()
{
    // Once the bloc is deleted, the QPointer copies in any pickFile or saveFile still waiting
    // become null, and those answers are dropped.
    delete m_bloc;
    m_bloc = nullptr;
    m_pinUnsaved = false;
    // Applying the initial state hides the drawing part, clears the area and resets the history.
    apply(RoutePainterInitial{});
}

void RoutePainterPage::discardPicture()
{
    dropBloc();
    // While hidden, no bloc is started here; showEvent starts one when the page is shown again, so
    // the picker appears with no picture either way.
    if (isVisible())
        startBloc();
}

RoutePainterPage::~RoutePainterPage()
{
    // The history goes with its group, after the page: nothing of the page may follow it.
    disconnect(m_history->stack(), nullptr, this, nullptr);
}

QUndoStack *RoutePainterPage::undoStack() const
{
    return m_history->stack();
}

QString RoutePainterPage::projectFolder() const
{
    AppContext *context = AppContext::find(this);
    // This is empty when no AppContext is found or no assets directory is set.
    return context ? context->settingsBloc().state().assetsDirectory().value_or(QString())
                   : QString();
}

void RoutePainterPage::apply(const RoutePainterState &state)
{
    // Another picture starts without a placed pin.
    const auto *before = std::get_if<RoutePainterDrawing>(&m_state);
    const auto *after = std::get_if<RoutePainterDrawing>(&state);
    // For example, reopening the same path keeps the flag, while a different path or no picture
    // clears it.
    if (!after || (before && before->picturePath() != after->picturePath()))
        m_pinUnsaved = false;
    // Another picture (or none) starts its own history.
    const bool anotherPicture = !before || !after || before->picture() != after->picture();
    m_state = state;
    if (anotherPicture)
        m_history->reset();
    else
        m_history->documentChanged();
    if (const auto *drawing = std::get_if<RoutePainterDrawing>(&state)) {
        m_area->setDrawing(*drawing);
        m_drawingPart->show();
        // The area is placed now because the new picture may have another aspect ratio while the
        // slot size stays the same.
        placeDrawingArea();
    } else {
        m_drawingPart->hide();
        m_area->clear();
    }
}

void RoutePainterPage::placeDrawingArea()
{
    // As large as fits at the picture's shape, centred in the space left for it.
    const QSize space = m_areaSlot->size();
    const double ratio = m_area->aspectRatio();
    int width = space.width();
    // For a 800×600 slot: at ratio 2.0 the area is 800×400 at y 100; at ratio 1.0 the height of
    // 800 is too tall, so it becomes 600×600 at x 100.
    int height = qRound(width / ratio);
    if (height > space.height()) {
        height = space.height();
        width = qRound(height * ratio);
    }
    m_area->setGeometry((space.width() - width) / 2, (space.height() - height) / 2, width, height);
}

bool RoutePainterPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_areaSlot && event->type() == QEvent::Resize)
        placeDrawingArea();
    return QWidget::eventFilter(watched, event);
}

void RoutePainterPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QWidget::changeEvent(event);
}

void RoutePainterPage::relabel()
{
    const S s;
    m_pickButton->setText(s.pickAFile());
    m_smallerButton->setText(s.makeRouteSmaller());
    m_biggerButton->setText(s.makeRouteBigger());
    m_saveButton->setText(s.saveFile());
}

// The dialogs below are awaited through named tasks: GCC 12 may destroy temporaries of a
// co_await expression twice.
QCoro::Task<> RoutePainterPage::pickFile()
{
    const QPointer<RoutePainterPage> self(this);
    const QPointer<RoutePainterBloc> bloc(m_bloc);
    // The first dialog starts in the project folder; later dialogs start where the last one was
    // answered.
    const QString startFolder = m_lastOpenFolder.isEmpty() ? projectFolder() : m_lastOpenFolder;
    QCoro::Task<std::optional<QString>> dialog
        = NativeDialogs::openFile(this, S().pickAFile(), startFolder, pictureFileFilters());
    const std::optional<QString> chosen = co_await dialog;
    // A cancelled dialog, an empty answer or a deleted page ends the call without touching any
    // member.
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    m_lastOpenFolder = QFileInfo(*chosen).absolutePath();
    // The answer belongs to the picture session it was asked in.
    if (!bloc)
        co_return;
    bloc->add(ImageChosen{*chosen});
}

QCoro::Task<> RoutePainterPage::saveFile()
{
    const auto *drawing = std::get_if<RoutePainterDrawing>(&m_state);
    // With no picture open, the call ends at once and nothing is asked.
    if (!drawing)
        co_return;
    const QPointer<RoutePainterPage> self(this);
    const QPointer<RoutePainterBloc> bloc(m_bloc);
    const QString suggested = suggestedRouteFileName(drawing->picturePath());
    const QString startFolder = m_lastSaveFolder.isEmpty() ? projectFolder() : m_lastSaveFolder;
    QCoro::Task<std::optional<QString>> dialog
        = NativeDialogs::saveFile(this, S().chooseWhereToSaveTheResult(), suggested, startFolder);
    const std::optional<QString> chosen = co_await dialog;
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    m_lastSaveFolder = QFileInfo(*chosen).absolutePath();
    if (!bloc)
        co_return;
    bloc->add(SaveImageAsked{*chosen});
    // Done once the state holder has written the file (or said it could not).
    for (int turn = 0; turn < 100 && self && bloc && m_pinUnsaved; ++turn) {
        QCoro::Task<> pause = QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await pause;
    }
}

QString RoutePainterPage::unsavedWorkName() const
{
    return S().routePainter();
}

QCoro::Task<bool> RoutePainterPage::saveWork()
{
    const QPointer<RoutePainterPage> self(this);
    QCoro::Task<> saving = saveFile();
    co_await saving;
    // The result is true only if the page survived and the pin no longer counts as unsaved; a
    // cancelled dialog or a failed write gives false.
    co_return self && !self->m_pinUnsaved;
}

} // namespace velko
