/*
 * Counts how deeply handlers are nested and queues the notifications that arrive meanwhile, in
 * state shared by the whole process. The queue drains once the count is back at 0: directly after
 * the outermost handler, or from a zero timer after a Hold or inside a ModalScope. Nothing locks
 * this state, so calls belong on one thread.
 */
#include "platform/runtime/HandlerGuard.h"

#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/PlatformError.h"

#include <QCoreApplication>
#include <QTimer>
#include <deque>
#include <exception>

namespace {

struct Pending
{
    bool hasContext = false; // without one it is never dropped
    QPointer<QObject> context;
    std::function<void()> notification;
};

struct GuardState
{
    int depth = 0;
    bool flushPosted = false;
    std::deque<Pending> pending;
};

GuardState &state()
{
    static GuardState guardState;
    return guardState;
}

bool runCatching(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const PlatformError &error) {
        ErrorDisplay::showMessage(error.message());
    } catch (const std::exception &error) {
        ErrorDisplay::showMessage(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Nothing may leave a handler into Qt's event loop.
        ErrorDisplay::showMessage(QCoreApplication::translate("HandlerGuard", "Unbekannter Fehler."));
    }
    return false;
}

void runPending()
{
    auto &s = state();
    while (s.depth == 0 && !s.pending.empty()) {
        // Taken off before it runs, since run() drains the queue again on its way out.
        Pending next = std::move(s.pending.front());
        s.pending.pop_front();
        if (!next.hasContext || next.context)
            HandlerGuard::run(next.notification);
    }
}

void postFlush()
{
    auto &s = state();
    if (s.flushPosted || s.pending.empty())
        return;
    s.flushPosted = true;
    QTimer::singleShot(0, qApp, [] {
        // Cleared first, so a notification that opens a ModalScope can post another flush.
        state().flushPosted = false;
        runPending();
    });
}

} // namespace

void HandlerGuard::run(const std::function<void()> &handler)
{
    auto &s = state();
    ++s.depth;
    runCatching(handler);
    --s.depth;
    if (s.depth == 0)
        runPending();
}

bool HandlerGuard::runReportingErrors(const std::function<void()> &step)
{
    // The depth stays as it is, so notifications keep waiting for the calling handler.
    return runCatching(step);
}

void HandlerGuard::notify(QObject *context, std::function<void()> notification)
{
    auto &s = state();
    if (s.depth == 0) {
        run(notification);
        return;
    }
    s.pending.push_back({context != nullptr, QPointer<QObject>(context), std::move(notification)});
}

int HandlerGuard::depth()
{
    return state().depth;
}

int HandlerGuard::pendingCount()
{
    return int(state().pending.size());
}

HandlerGuard::ModalScope::ModalScope()
    : m_savedDepth(state().depth)
{
    // A scope opened at depth 2 counts from 0 and gives back 2.
    state().depth = 0;
    postFlush();
}

HandlerGuard::ModalScope::~ModalScope()
{
    state().depth = m_savedDepth;
}

HandlerGuard::Hold::Hold()
{
    ++state().depth;
}

HandlerGuard::Hold::~Hold()
{
    // Inside a handler the count goes from 1 to 2 and back, and run() drains the queue instead.
    if (--state().depth == 0)
        postFlush();
}
