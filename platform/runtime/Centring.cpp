#include "platform/runtime/Centring.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {
QSize &overriddenSize()
{
    static QSize size; // invalid: read the real desktop
    return size;
}
} // namespace

QPoint centredTopLeft(QSize desktop, QSize window)
{
    // C++ integer division truncates toward zero, as the placement rule wants.
    const int top = (desktop.height() - window.height()) / 2;
    const int left = (desktop.width() - window.width()) / 2;
    return {left, top};
}

QSize virtualDesktopSize()
{
    if (overriddenSize().isValid())
        return overriddenSize();
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {0, 0};
    const QRect desktop = primary->virtualGeometry();
    const int height = desktop.height();
    const int width = desktop.width();
    return {width, height};
}

void centreOnDesktop(QWidget &window)
{
    window.move(centredTopLeft(virtualDesktopSize(), window.size()));
}

DesktopSizeOverride::DesktopSizeOverride(QSize size)
    : m_previous(overriddenSize())
{
    overriddenSize() = size;
}

DesktopSizeOverride::~DesktopSizeOverride()
{
    overriddenSize() = m_previous;
}
