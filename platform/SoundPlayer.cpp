#include "platform/SoundPlayer.h"

#include "platform/PlatformError.h"

#include <QSoundEffect>

// Placeholder until the player lands.
SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}
SoundPlayer::~SoundPlayer() = default;
void SoundPlayer::open()
{
    close();
    m_open = true;
    ++m_openCount;
}
void SoundPlayer::play() { ++m_playCount; }
void SoundPlayer::close() { m_open = false; }
