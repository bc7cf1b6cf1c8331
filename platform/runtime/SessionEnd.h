#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The program's end from outside: SIGTERM (a logout, a shutdown, kill),
// SIGHUP (the terminal it was started from goes away), SIGINT (Ctrl+C), the
// session's quit, or a connection to the display that breaks, after which
// Qt ends the process at once with exit(). Each first runs the rescue given,
// once, so that what the player did so far is kept; a signal then ends the
// event loop with status 0, the program going down as after "Ende".
//
// The signals reach the event loop through a socket pair, the one thing a
// signal handler may safely do; the rescue runs on the user-interface
// thread, between two events, never inside the signal handler.
//
// One at a time; it undoes its handlers when destroyed.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnd(std::function<void()> rescue, QObject *parent = nullptr);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd &) = delete;
    SessionEnd &operator=(const SessionEnd &) = delete;

    // Runs the rescue unless it has run.
    void rescueOnce();

private:
    void signalArrived();
    static void atExit();

    std::function<void()> m_rescue;
    bool m_rescued = false;
    QSocketNotifier *m_notifier = nullptr;
};
