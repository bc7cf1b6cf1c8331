#pragma once

#include <QByteArray>

// A Unix socket that listens and never says a word: the kernel completes a
// client's connect() from the backlog, so a client finds a server there and
// waits for it. At a path, or with a leading '\0' in Linux's abstract
// namespace, where X servers listen too.
class ListeningSocket
{
public:
    explicit ListeningSocket(const QByteArray &address, int flags = 0);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;

    bool isListening() const { return m_listening; }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
    bool m_listening = false;
};
