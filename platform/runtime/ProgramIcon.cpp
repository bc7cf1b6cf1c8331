#include "platform/runtime/ProgramIcon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QList>

const QIcon &ProgramIcon::icon()
{
    // One icon for all screens: each size is read once, when first needed.
    // The window system gets every size at the first frame; 256 pixels would
    // cost as long to decode as the others together, for no taskbar's use.
    // On a display scaled by 2 it wants each size at twice the size: 96 and
    // 256 join them there (twice 16, 32 and 64 are among them). They are sizes
    // of their own, not "@2x" forms: Qt 6.4 mixes those up with the sizes they
    // double and then shows the 48 pixels scaled down from 96.
    static const QIcon icon = [] {
        QIcon sizes;
        QList<int> wanted = {16, 32, 48, 64, 128};
        if (qApp->devicePixelRatio() > 1)
            wanted << 96 << 256;
        for (const int size : wanted)
            sizes.addFile(QStringLiteral(":/icons/spektrolino_%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}
