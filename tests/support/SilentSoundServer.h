#pragma once

#include "tests/support/ListeningSocket.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A Unix socket that takes connections as a sound server would and then
// never answers, or hangs up at once. Give it to a program as PULSE_SERVER.
class SilentSoundServer
{
public:
    enum class Manner { NeverAnswers, HangsUp };

    explicit SilentSoundServer(Manner manner = Manner::NeverAnswers);
    ~SilentSoundServer();
    SilentSoundServer(const SilentSoundServer &) = delete;
    SilentSoundServer &operator=(const SilentSoundServer &) = delete;

    bool isListening() const { return m_socket && m_socket->isListening(); }
    QString address() const; // as PULSE_SERVER takes it
    // Takes the connections that wait and counts all taken so far.
    int connectionCount();

private:
    Manner m_manner;
    QTemporaryDir m_dir;
    std::unique_ptr<ListeningSocket> m_socket;
    std::vector<int> m_connections; // kept open, never answered
    int m_count = 0;
};
