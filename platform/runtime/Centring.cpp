/*
 * Places a window in the middle of the desktop or of the primary monitor. centreOnDesktop collects
 * the monitor rectangles, has the geometry functions choose a position and moves the window there.
 * A DesktopSizeOverride sets the static size that monitors() consults first, so it governs later
 * placements until it is destroyed.
 */
#include "platform/runtime/Centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
QSize &overriddenSize()
{
    static QSize size; // invalid: read the real desktop
    return size;
}

struct Monitors
{
    QList<QRect> all;
    QRect primary;
};

Monitors monitors()
{
    if (overriddenSize().isValid()) {
        const QRect only(QPoint(0, 0), overriddenSize());
        return {{only}, only};
    }
    Monitors result;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return result;
    for (const QScreen *screen : primary->virtualSiblings())
        result.all.append(screen->geometry());
    result.primary = primary->geometry();
    return result;
}
} // namespace

QPoint centredTopLeft(QSize desktop, QSize window)
{
    // C++ integer division truncates toward zero, as the placement rule wants.
    const int top = (desktop.height() - window.height()) / 2;
    // A window wider than the desktop gets a negative offset: widths 800 and 1001 give -100, not
    // -101.
    const int left = (desktop.width() - window.width()) / 2;
    return {left, top};
}

QPoint centredOnMonitors(const QList<QRect> &monitors, const QRect &primary, QSize window)
{
    QRect desktop;
    for (const QRect &monitor : monitors)
        desktop |= monitor;
    const QRect centred(centredTopLeft(desktop.size(), window), window);
    // Two 1920x1080 monitors side by side and an 800x600 window give x from 1520 to 2319, across
    // the seam at 1920; with the primary at the origin the window goes to (560, 240).
    const bool withinOne = std::any_of(monitors.begin(), monitors.end(),
                                       [&](const QRect &monitor) { return monitor.contains(centred); });
    if (withinOne || primary.isEmpty())
        return centred.topLeft();
    return primary.topLeft() + centredTopLeft(primary.size(), window);
}

void centreOnDesktop(QWidget &window)
{
    const Monitors desktop = monitors();
    window.move(centredOnMonitors(desktop.all, desktop.primary, window.size()));
}

// Keeps the size in force before, so nested overrides must end in reverse order to restore it.
DesktopSizeOverride::DesktopSizeOverride(QSize size)
    : m_previous(overriddenSize())
{
    overriddenSize() = size;
}

DesktopSizeOverride::~DesktopSizeOverride()
{
    overriddenSize() = m_previous;
}
