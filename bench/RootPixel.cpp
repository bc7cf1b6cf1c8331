/*
 * Holds one X connection from construction to destruction and takes 1 x 1 snapshots of the root
 * window through it. The point is settled once in the constructor, so each later read looks at the
 * same place, and waitFor polls it against the caller's condition.
 */
#include "bench/RootPixel.h"

#include "bench/BenchSupport.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace bench {

RootPixel::RootPixel(int x, int y)
    : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        throw std::runtime_error("cannot open the X display (is DISPLAY set and the server running?)");
    const int screen = DefaultScreen(m_display);
    m_root = RootWindow(m_display, screen);
    m_width = DisplayWidth(m_display, screen);
    m_height = DisplayHeight(m_display, screen);
    // Each coordinate falls back by itself: on a 1280 x 1024 screen the defaults give (640, 362).
    m_x = x >= 0 ? x : m_width / 2;
    m_y = y >= 0 ? y : m_height / 2 - 150;
}

RootPixel::~RootPixel()
{
    XCloseDisplay(m_display);
}

unsigned long RootPixel::read() const
{
    XImage *image = XGetImage(m_display, m_root, m_x, m_y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("XGetImage on the root window failed");
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffffUL;
    XDestroyImage(image);
    return pixel;
}

bool RootPixel::waitFor(const std::function<bool(unsigned long)> &done, double timeoutMs, double intervalMs,
                        const std::function<bool()> &stillWaiting) const
{
    const double end = nowMs() + timeoutMs;
    // The deadline is checked after a failed look, so even a timeout of 0 reads the pixel once.
    while (!done(read())) {
        if (nowMs() > end || (stillWaiting && !stillWaiting()))
            return false;
        sleepMs(intervalMs);
    }
    return true;
}

} // namespace bench
