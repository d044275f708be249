/*
 * Shows the audio player of an AudioBloc and turns each press into an event added to the bloc. The
 * constructor builds the times row, the slider and five buttons. It then connects the bloc's
 * stateChanged signal to showState and calls showState once. showState redraws the icons, labels,
 * range and enabled state. When the state brings a new position stream, it subscribes showPosition
 * to that stream. Dragging the slider pauses stream updates until release, which sends one
 * SeekDone.
 */
#include "player.h"

#include "core/audio/audiobloc.h"
#include "app/widgets/accessiblelabel.h"
#include "app/widgets/briefmessage.h"
#include "guideicon.h"
#include "guidelabel.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"
#include "core/utils/printduration.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velko {

using std::chrono::milliseconds;

namespace {
// Icon edge lengths before scaling by k: the side buttons, the 10-second jumps and play/pause.
constexpr double kSmallIcon = 25;
constexpr double kJumpIcon = 33;
constexpr double kPlayIcon = 50;
} // namespace

Player::Player(AudioBloc &bloc, double k, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_k(k)
{
    setObjectName(QStringLiteral("player"));
    // Without this attribute, a plain QWidget would not paint the background its style sheet sets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#player { background: %1; }").arg(Theme::primaryColor.name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(qRound(20 * k), qRound(9 * k), qRound(20 * k), qRound(9 * k));
    column->setSpacing(0);

    auto *times = new QHBoxLayout;
    m_position = new GuideLabel(
        printDuration(milliseconds(0)), 14 * k, 400, Theme::onPrimary, Qt::AlignLeft);
    m_position->setObjectName(QStringLiteral("playerPosition"));
    m_duration = new GuideLabel(
        printDuration(bloc.state().duration), 14 * k, 400, Theme::onPrimary, Qt::AlignRight);
    m_duration->setObjectName(QStringLiteral("playerDuration"));
    times->addWidget(m_position);
    times->addStretch(1);
    times->addWidget(m_duration);
    column->addLayout(times);
    column->addSpacing(qRound(1 * k));

    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("playerSlider"));
    // At k = 1: thumb 9 and track 2, so the handle is 18 × 18 with radius 9, which makes it a
    // circle. Its margin of −8 lets it stick out above and below the 2-pixel groove.
    const int thumb = qMax(4, qRound(9 * k));
    const int track = qMax(1, qRound(2 * k));
    m_slider->setStyleSheet(
        QStringLiteral("QSlider { background: transparent; min-height: %1px; }"
                       "QSlider::groove:horizontal { height: %2px; background: %3; }"
                       "QSlider::sub-page:horizontal { background: %4; }"
                       "QSlider::add-page:horizontal { background: %3; }"
                       "QSlider::handle:horizontal { background: %4; width: %1px; height: %1px;"
                       " margin: -%5px 0; border-radius: %6px; }"
                       "QSlider::sub-page:horizontal:disabled, QSlider::handle:horizontal:disabled"
                       " { background: %7; }")
            .arg(2 * thumb)
            .arg(track)
            .arg(Theme::onPrimary.name(), Theme::secondary.name())
            .arg(thumb - track / 2)
            .arg(thumb)
            .arg(QColor(0x80, 0x80, 0x80).name()));
    // Set before any move, so that stream positions arriving during the drag do not overwrite the
    // thumb.
    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_dragging = true; });
    connect(m_slider, &QSlider::sliderMoved, this, [this](int value) {
        // While dragging, only the label and m_shown follow the thumb; the bloc hears nothing
        // until release.
        m_shown = milliseconds(value);
        m_position->setText(printDuration(m_shown));
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        // The seek is sent before the flag is cleared, so the next stream position can move the
        // slider again.
        m_bloc.add(SeekDone{milliseconds(m_slider->value())});
        m_dragging = false;
    });
    column->addWidget(m_slider);

    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(qRound(20 * k), 0, qRound(20 * k), 0);
    controls->setSpacing(0);
    m_speaker = button(QStringLiteral("speakerButton"), qRound(kSmallIcon * k));
    m_back = button(QStringLiteral("backButton"), qRound(kJumpIcon * k));
    m_play = button(QStringLiteral("playButton"), qRound(kPlayIcon * k));
    m_forward = button(QStringLiteral("forwardButton"), qRound(kJumpIcon * k));
    m_speed = button(QStringLiteral("speedButton"), qRound(kSmallIcon * k));
    // The side buttons sit in boxes 45 wide with margins around their icons.
    for (QToolButton *side : {m_speaker, m_speed})
        side->setFixedSize(qRound(45 * k), qRound((kSmallIcon + 5) * k));
    // The jump icons never change, so they are set once here. The other three are set by
    // showState.
    setIcon(m_back, QStringLiteral("rewind-10"), qRound(kJumpIcon * k));
    setIcon(m_forward, QStringLiteral("fast-forward-10"), qRound(kJumpIcon * k));
    AccessibleLabel::set(m_slider, {&S::audioPosition, nullptr, false});
    AccessibleLabel::set(m_back, {&S::seekAudioBackward});
    AccessibleLabel::set(m_forward, {&S::seekAudioForward});
    AccessibleLabel::set(m_speaker, {&S::speakerMode});
    controls->addWidget(m_speaker);
    controls->addStretch(1);
    controls->addWidget(m_back);
    controls->addSpacing(qRound(19 * k));
    controls->addWidget(m_play);
    controls->addSpacing(qRound(19 * k));
    controls->addWidget(m_forward);
    controls->addStretch(1);
    controls->addWidget(m_speed);
    column->addLayout(controls);

    connect(
        m_speaker, &QToolButton::clicked, this, [this] { m_bloc.add(ToggleSpeakerModePressed{}); });
    connect(m_back, &QToolButton::clicked, this, [this] { m_bloc.add(SeekBackwardPressed{}); });
    connect(m_forward, &QToolButton::clicked, this, [this] { m_bloc.add(SeekForwardPressed{}); });
    connect(m_speed, &QToolButton::clicked, this, [this] { m_bloc.add(SpeedChangePressed{}); });
    // The bloc's state is read at click time, so the same button pauses while playing and plays
    // otherwise.
    connect(m_play, &QToolButton::clicked, this, [this] {
        if (m_bloc.state().state == PlayerState::playing)
            m_bloc.add(PausePressed{});
        else
            m_bloc.add(PlayPressed{});
    });
    connect(&bloc, &AudioBloc::stateChanged, this, &Player::showState);
    // Fills the icons, range and labels from the current state before any change is signalled.
    showState(bloc.state());
}

QToolButton *Player::button(const QString &objectName, int iconSize)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCursor(Qt::PointingHandCursor);
    // No visible press ripple.
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return button;
}

void Player::setIcon(QToolButton *button, const QString &name, int size)
{
    // The name is kept as a property, so repeated states with the same icon skip drawing new
    // pixmaps.
    if (iconOf(button) == name)
        return;
    button->setProperty("iconName", name);
    // Pixmaps are drawn at the screen's pixel ratio, for example 50 × 2 = 100 pixels for the play
    // icon. This keeps them sharp on high-density displays.
    const double ratio = devicePixelRatioF();
    QIcon icon;
    icon.addPixmap(GuideIcon::pixmap(name, qRound(size * ratio), Theme::onPrimary), QIcon::Normal);
    // A grey variant is used while the button is disabled, which happens when the audio cannot be
    // played.
    icon.addPixmap(
        GuideIcon::pixmap(name, qRound(size * ratio), QColor(0x70, 0x70, 0x70)), QIcon::Disabled);
    button->setIcon(icon);
}

QString Player::iconOf(const QToolButton *button)
{
    return button->property("iconName").toString();
}

QString Player::speedIcon(Speed speed)
{
    switch (speed) {
    case Speed::speed1:
        return QStringLiteral("speedometer-slow");
    case Speed::speed1_25:
        return QStringLiteral("speedometer-medium");
    case Speed::speed1_5:
        return QStringLiteral("speedometer");
    case Speed::speed2:
        return QStringLiteral("lightning-bolt");
    }
    // Reached only for a value outside the four speeds, which then shows the normal-speed icon.
    return QStringLiteral("speedometer-slow");
}

QString Player::speedFactor(Speed speed)
{
    switch (speed) {
    case Speed::speed1:
        // Normal speed falls through to the "1×" after the switch.
        break;
    case Speed::speed1_25:
        return QStringLiteral("1.25\u00D7");
    case Speed::speed1_5:
        return QStringLiteral("1.5\u00D7");
    case Speed::speed2:
        return QStringLiteral("2\u00D7");
    }
    return QStringLiteral("1\u00D7");
}

QString Player::positionText() const
{
    return m_position->text();
}

QString Player::durationText() const
{
    return m_duration->text();
}

void Player::showPosition(milliseconds position)
{
    // Stream updates are ignored while the visitor drags, and when they repeat the position
    // already shown.
    if (position == m_shown || m_dragging)
        return;
    m_shown = position;
    m_position->setText(printDuration(m_shown));
    // Blocks the slider's signals for this scope, so the update from the stream is not reported as
    // a change of the slider.
    const QSignalBlocker quiet(m_slider);
    // Values are clamped to the slider's range: 65 000 ms on a range up to 60 000 gives 60 000,
    // and a negative value gives 0.
    m_slider->setValue(int(std::clamp<qint64>(m_shown.count(), 0, m_slider->maximum())));
}

void Player::showState(const AudioState &state)
{
    setIcon(m_speaker,
        state.speakerOutputMode ? QStringLiteral("phone-in-talk") : QStringLiteral("volume-high"),
        qRound(kSmallIcon * m_k));
    setIcon(m_play,
        state.state == PlayerState::playing ? QStringLiteral("pause") : QStringLiteral("play"),
        qRound(kPlayIcon * m_k));
    setIcon(m_speed, speedIcon(state.speed), qRound(kSmallIcon * m_k));
    AccessibleLabel::set(m_play,
        {state.state == PlayerState::playing ? LocalizedText(&S::pauseAudio)
                                             : LocalizedText(&S::playAudio)});
    const QString factor = speedFactor(state.speed);
    AccessibleLabel::set(m_speed, {[factor](const S &s) { return s.playbackSpeed(factor); }});
    m_duration->setText(printDuration(state.duration));
    // The slider counts milliseconds, so a 2-minute track gives the range 0 to 120 000.
    m_slider->setRange(0, int(state.duration.count()));

    const bool enabled = !state.unplayable;
    for (QWidget *control :
        std::initializer_list<QWidget *>{m_slider, m_speaker, m_back, m_play, m_forward, m_speed})
        control->setEnabled(enabled);
    // The message is shown at most once per player, and only when the player is not its own
    // top-level window.
    if (state.unplayable && !m_reportedUnplayable && window() != this) {
        m_reportedUnplayable = true;
        BriefMessage::show(this, S().audioCannotBePlayed());
    }

    // For a new stream, a fresh context object is created and the previous one is deleted. The
    // listener is registered against an object that lives only while this stream is current.
    if (state.position != m_stream) {
        delete m_streamContext;
        m_stream = state.position;
        m_streamContext = new QObject(this);
        m_stream->listen(
            m_streamContext, [this](milliseconds position) { showPosition(position); });
    }
}

} // namespace velko
