#include "exhibitplayer.h"

#include "core/audio/audiobloc.h"
#include "core/platform/pluginregistry.h"
#include "player.h"
#include "core/utils/paths.h"

#include <QVBoxLayout>

namespace velko {

namespace {
// A host without any service: every audio request goes unanswered.
BinaryMessenger &noServices()
{
    static PluginRegistry empty;
    return empty;
}
} // namespace

ExhibitPlayer::ExhibitPlayer(const QString &audioPath, const QString &projectFolder,
    BinaryMessenger *messenger, double k, QWidget *parent)
    : QWidget(parent)
    , m_fullPath(fullAssetPath(projectFolder, audioPath))
    , m_bloc(new AudioBloc(messenger ? *messenger : noServices(), this))
    , m_player(new Player(*m_bloc, k))
{
    setObjectName(QStringLiteral("exhibitPlayer"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_player);
    m_bloc->add(SetSource{m_fullPath});
}

void ExhibitPlayer::setScale(double k)
{
    // A new view over the same state holder shows its state, and the position it replays, at
    // once.
    auto *player = new Player(*m_bloc, k);
    layout()->replaceWidget(m_player, player);
    delete m_player;
    m_player = player;
}

ExhibitPlayer::~ExhibitPlayer()
{
    // The view goes before its state holder, which then releases the platform player.
    delete m_player;
    delete m_bloc;
}

} // namespace velko
