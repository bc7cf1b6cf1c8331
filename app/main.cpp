#include "app/ScreenSet.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/FontSubstitutes.h"
#include "platform/runtime/LeakCheck.h"
#include "platform/runtime/PlatformError.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// Without any display Qt would abort with advice to reinstall it.
bool anzeigeErreichbar(int argc, char *argv[])
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0)
            return true;
    }
    return false;
}

} // namespace

// No command line and no exit code: the program ends with 0, or with 1 when
// there is no display to show it on.
int main(int argc, char *argv[])
{
    if (!anzeigeErreichbar(argc, argv)) {
        std::fputs("Spektrolino braucht eine grafische Oberfläche (X11 oder Wayland).\n", stderr);
        return 1;
    }
    LeakCheck::beforeStaticTeardown();
    QApplication app(argc, argv);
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
