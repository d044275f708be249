#pragma once

#include <QWidget>

namespace velko {

class AudioBloc;
class BinaryMessenger;
class Player;

// The player of one audio track: it owns the track's AudioBloc, which opens the file at once
// and stops the sound when the view goes away.
class ExhibitPlayer : public QWidget
{
    Q_OBJECT

public:
    // Without a messenger (no host services) the player shows itself unplayable.
    ExhibitPlayer(const QString &audioPath, const QString &projectFolder,
        BinaryMessenger *messenger, double k, QWidget *parent = nullptr);
    ~ExhibitPlayer() override;

    QString fullPath() const { return m_fullPath; }
    AudioBloc &bloc() const { return *m_bloc; }
    Player *player() const { return m_player; }
    // Draws the player at another scale; the state holder, and with it the sound, stays.
    void setScale(double k);

private:
    QString m_fullPath;
    AudioBloc *m_bloc;
    Player *m_player;
};

} // namespace velko
