#pragma once

#include "core/audio/audiostate.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

class QLabel;
class QSlider;
class QToolButton;

namespace velko {

class AudioBloc;

// The audio player of an exhibit page: times, position slider, 10-second jumps, play/pause,
// speed and speaker buttons. It follows its AudioBloc and sends it the presses.
class Player : public QWidget
{
    Q_OBJECT

public:
    Player(AudioBloc &bloc, double k, QWidget *parent = nullptr);

    std::chrono::milliseconds shownPosition() const { return m_shown; }
    QString positionText() const;
    QString durationText() const;
    QSlider *slider() const { return m_slider; }
    QToolButton *playButton() const { return m_play; }
    QToolButton *speedButton() const { return m_speed; }
    QToolButton *speakerButton() const { return m_speaker; }
    // The icon a button shows now, by its name in the icon set.
    static QString iconOf(const QToolButton *button);
    // The icon that shows a speed.
    static QString speedIcon(Speed speed);
    // The speed as a screen reader says it: "1.25×".
    static QString speedFactor(Speed speed);

private:
    void showState(const AudioState &state);
    void showPosition(std::chrono::milliseconds position);
    QToolButton *button(const QString &objectName, int iconSize);
    void setIcon(QToolButton *button, const QString &name, int size);

    AudioBloc &m_bloc;
    double m_k;
    std::chrono::milliseconds m_shown{0};
    bool m_dragging = false;
    bool m_reportedUnplayable = false;
    std::shared_ptr<PositionStream> m_stream;
    QPointer<QObject> m_streamContext;
    QLabel *m_position;
    QLabel *m_duration;
    QSlider *m_slider;
    QToolButton *m_speaker;
    QToolButton *m_back;
    QToolButton *m_play;
    QToolButton *m_forward;
    QToolButton *m_speed;
};

} // namespace velko
