#include "platform/runtime/ProgramIcon.h"

#include "platform/runtime/ResourceBitmap.h"

#include <QGuiApplication>
#include <QIcon>
#include <QList>
#include <QPixmap>

const QIcon &ProgramIcon::icon()
{
    // One icon for all screens, made once. The window system gets every size
    // with the first window, before its first frame: the sizes are bitmaps
    // among the resources, taken in place rather than decoded (decoding them
    // as PNG files cost as much as drawing the start screen's pictures), and
    // 256 pixels join only where they are of use.
    // On a display scaled by 2 it wants each size at twice the size: 96 and
    // 256 join them there (twice 16, 32 and 64 are among them). They are sizes
    // of their own, not "@2x" forms: Qt 6.4 mixes those up with the sizes they
    // double and then shows the 48 pixels scaled down from 96.
    static const QIcon icon = [] {
        QIcon sizes;
        QList<int> wanted = {16, 32, 48, 64, 128};
        if (qApp->devicePixelRatio() > 1)
            wanted << 96 << 256;
        for (const int size : wanted) {
            const QString name = QStringLiteral(":/icons/spektrolino_%1.bmp").arg(size);
            const QImage inPlace = ResourceBitmap::load(name);
            if (inPlace.isNull())
                sizes.addFile(name, QSize(size, size));
            else
                sizes.addPixmap(QPixmap::fromImage(inPlace));
        }
        return sizes;
    }();
    return icon;
}
