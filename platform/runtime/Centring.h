#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// left = (desktop width - window width) / 2, top likewise, truncating toward zero.
QPoint centredTopLeft(QSize desktop, QSize window);

// The bounding rectangle of all monitors (the virtual desktop), height read first.
QSize virtualDesktopSize();

// Moves a top-level window to the centre of the virtual desktop.
void centreOnDesktop(QWidget &window);

// Tests: the desktop has this size while the object lives.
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
