#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <functional>

// Every event handler of ours runs through this guard, so that
//  - an exception ends the handler and is shown by the error display while
//    the program goes on, and
//  - timer-driven notifications (an animation's natural end) never run
//    inside a handler: they wait until the outermost handler has returned.
class HandlerGuard
{
public:
    // Runs handler at depth + 1; when the outermost handler returns, the
    // notifications queued meanwhile run, each under the guard, in order.
    static void run(const std::function<void()> &handler);

    // Runs one step of a handler: an exception it raises is shown as the
    // guard shows a handler's, and the handler goes on after the step.
    // Returns whether the step ran to its end.
    static bool runReportingErrors(const std::function<void()> &step);

    // Runs notification now (under the guard) when no handler runs, else
    // queues it. It is dropped if context is destroyed before it runs; a
    // notification without context (nullptr) is never dropped.
    static void notify(QObject *context, std::function<void()> notification);

    static int depth();
    static int pendingCount();

    // While a screen is shown modally from inside a handler: queued and new
    // notifications run at once; the depth is restored afterwards.
    class ModalScope
    {
    public:
        ModalScope();
        ~ModalScope();
        ModalScope(const ModalScope &) = delete;
        ModalScope &operator=(const ModalScope &) = delete;

    private:
        int m_savedDepth = 0;
    };

    // Holds notifications back without being a handler (the blocking pause).
    // When the depth falls back to 0, the held notifications are run from
    // the event loop, never inside the code that held them.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };
};

// Wraps a slot so that it runs through HandlerGuard::run:
//   connect(button, &QPushButton::clicked, this, guarded([this] { OkClick(this); }));
// The constraint lets Qt pass only the leading signal arguments the handler
// takes (a button's clicked(bool) to a handler without parameters).
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler]<typename... Arguments>(
               Arguments && ...arguments) -> void requires std::invocable<const Handler &, Arguments &...>
    {
        HandlerGuard::run([&] { handler(arguments...); });
    };
}
