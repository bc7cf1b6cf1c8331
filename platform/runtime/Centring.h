#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// left = (desktop width - window width) / 2, top likewise, truncating toward zero.
QPoint centredTopLeft(QSize desktop, QSize window);

// The place of a window centred by the rule above on the virtual desktop, the
// bounding rectangle of the monitors. Where that place lies within one
// monitor it stands; where it would straddle monitors (two side by side, or
// stacked), the window is centred on the primary monitor instead.
QPoint centredOnMonitors(const QList<QRect> &monitors, const QRect &primary, QSize window);

// Moves a top-level window to the centre of the desktop, as centredOnMonitors places it.
void centreOnDesktop(QWidget &window);

// Tests: the desktop is one monitor of this size while the object lives.
class DesktopSizeOverride
{
public:
    explicit DesktopSizeOverride(QSize size);
    ~DesktopSizeOverride();
    DesktopSizeOverride(const DesktopSizeOverride &) = delete;
    DesktopSizeOverride &operator=(const DesktopSizeOverride &) = delete;

private:
    QSize m_previous;
};
