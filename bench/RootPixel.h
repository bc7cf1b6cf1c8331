#pragma once

// Reads one pixel of the X server's root window, as the screen shows it
// (windows included), to see from outside when a program has painted.

#include <functional>

struct _XDisplay;

namespace bench {

class RootPixel
{
public:
    // Opens $DISPLAY; x, y < 0 pick the screen centre minus 150 pixels in y,
    // a point inside every screen of the game. Throws std::runtime_error.
    RootPixel(int x = -1, int y = -1);
    ~RootPixel();
    RootPixel(const RootPixel &) = delete;
    RootPixel &operator=(const RootPixel &) = delete;

    int x() const { return m_x; }
    int y() const { return m_y; }
    int screenWidth() const { return m_width; }
    int screenHeight() const { return m_height; }

    // The pixel's value, 24-bit RGB.
    unsigned long read() const;
    bool black() const { return read() == 0; }

    // Reads every intervalMs until done(pixel) holds; false after timeoutMs or
    // when stillWaiting() turns false (the program ended).
    bool waitFor(const std::function<bool(unsigned long)> &done, double timeoutMs, double intervalMs = 0.5,
                 const std::function<bool()> &stillWaiting = {}) const;

private:
    _XDisplay *m_display = nullptr;
    unsigned long m_root = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace bench
