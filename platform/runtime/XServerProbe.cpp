#include "platform/runtime/XServerProbe.h"

#include <xcb/xcb.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace {

// Shared by the caller and the thread that connects, which may outlive it.
struct Handshake
{
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<bool> accepted;
};

void shakeHands(const std::shared_ptr<Handshake> &handshake, const QByteArray &display)
{
    int screen = 0; // asked for as Qt asks: the screen the name picks must exist
    xcb_connection_t *connection = xcb_connect(display.constData(), &screen);
    const bool accepted = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    const std::lock_guard lock(handshake->mutex);
    handshake->accepted = accepted;
    handshake->finished.notify_one();
}

} // namespace

bool XServerProbe::answers(const QByteArray &display, std::chrono::milliseconds deadline)
{
    if (display.isEmpty())
        return false;
    // libxcb waits for the server's setup without a time limit, so the
    // handshake runs on a thread of its own. When the server keeps silent past
    // the deadline the thread is left behind, blocked, and ends with the
    // process, which then has nothing to show anyway.
    auto handshake = std::make_shared<Handshake>();
    try {
        std::thread(shakeHands, handshake, display).detach();
    } catch (const std::system_error &) {
        return true; // no thread to spare: Qt's own connection will tell
    }
    std::unique_lock lock(handshake->mutex);
    handshake->finished.wait_for(lock, deadline, [&] { return handshake->accepted.has_value(); });
    return handshake->accepted.value_or(false);
}
