#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Two screens side by side on the offscreen platform, as a laptop's beside a
// monitor scaled by 2: one of device pixel ratio 1 at the origin, where the
// screens are centred, and one of ratio 2 right of it. A test class installs
// them in its static initMain(), which QTest runs before the application is
// made.
namespace twoscreens {

inline void install()
{
    qputenv("QT_QPA_PLATFORM",
            QByteArrayLiteral("offscreen:configfile=" SPEKTROLINO_SOURCE_DIR "/tests/support/TwoScreens.json"));
}

inline QScreen *screenOfRatio(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio)
            return screen;
    }
    return nullptr;
}

// Shows window on the screen of the given ratio, at the place it has on its
// own screen; false when it did not get there.
inline bool showOn(QWidget &screen, qreal ratio)
{
    QWidget &window = *screen.window(); // the program's window, for a screen that lies in it
    QScreen *target = screenOfRatio(ratio);
    QScreen *current = window.screen();
    if (target == nullptr || current == nullptr)
        return false;
    window.move(window.pos() - current->geometry().topLeft() + target->geometry().topLeft());
    screen.show();
    window.show();
    return QTest::qWaitForWindowExposed(&window) && screen.devicePixelRatioF() == ratio;
}

// What window shows of one of its widgets, in the device's pixels.
inline QImage grabbedArea(QWidget &window, const QWidget &widget)
{
    const QImage shot = window.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect area(widget.mapTo(&window, QPoint(0, 0)) * ratio, widget.size() * ratio);
    QImage pixels = shot.copy(area).convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

} // namespace twoscreens
