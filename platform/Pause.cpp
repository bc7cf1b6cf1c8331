/*
 * Blocks the caller in a nested event loop, so timers and painting go on while user input stays
 * queued. Shorten objects replace the duration through one process-wide value and put the previous
 * one back, so they must end in reverse order.
 */
#include "platform/Pause.h"

#include "platform/HandlerGuard.h"

#include <QEventLoop>
#include <QTimer>

namespace {
int &shortened()
{
    static int milliseconds = -1; // -1: waits last as long as asked
    return milliseconds;
}
} // namespace

void Pause::wait(int milliseconds)
{
    // Shorten(0) counts as an override; a negative value leaves the asked duration in force.
    const int duration = shortened() >= 0 ? shortened() : milliseconds;
    HandlerGuard::Hold hold;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(duration);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

Pause::Shorten::Shorten(int milliseconds)
    : m_previous(shortened())
{
    shortened() = milliseconds;
}

Pause::Shorten::~Shorten()
{
    shortened() = m_previous;
}
