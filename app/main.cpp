#include "app/ScreenSet.h"
#include "platform/runtime/DisplayCheck.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/FontSubstitutes.h"
#include "platform/runtime/LeakCheck.h"
#include "platform/runtime/PlatformError.h"

#include <QApplication>
#include <cstdio>
#include <exception>

// No command line and no exit code: the program ends with 0, or with 1 when
// there is no display to show it on.
int main(int argc, char *argv[])
{
    if (!DisplayCheck::choosePlatform(argc, argv)) {
        std::fputs("Spektrolino braucht eine grafische Oberfläche (X11 oder Wayland).\n", stderr);
        return 1;
    }
    LeakCheck::beforeStaticTeardown();
    QApplication app(argc, argv);
    // The desktop entry's id: on Wayland the windows' app id, by which docks
    // find the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SPEKTROLINO_APP_ID));
    installFontSubstitutes();
    ScreenSet::applyUniformLook();
    try {
        ScreenSet screenSet;
        screenSet.start();
        QApplication::exec();
        screenSet.rethrowStartUpError();
    } catch (const PlatformError &error) {
        ErrorDisplay::showMessage(error.message());
    } catch (const std::exception &error) {
        ErrorDisplay::showMessage(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
