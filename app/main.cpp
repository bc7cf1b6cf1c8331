#include "app/ScreenSet.h"
#include "platform/runtime/DisplayCheck.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/FontSubstitutes.h"
#include "platform/runtime/LeakCheck.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/SessionEnd.h"
#include "platform/runtime/UiLanguage.h"

#include <QApplication>
#include <cstdio>
#include <exception>

// No command line and no exit code: the program ends with 0, or with 1 when
// there is no display to show it on.
int main(int argc, char *argv[])
{
    if (!DisplayCheck::choosePlatform(argc, argv)) {
        const char *const noDisplay = QT_TRANSLATE_NOOP(
            "DisplayCheck", "Spektrolino braucht eine grafische Oberfläche (X11 oder Wayland).");
        const QString message = UiLanguage::translateEarly("DisplayCheck", noDisplay);
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
        return 1;
    }
    LeakCheck::beforeStaticTeardown();
    QApplication app(argc, argv);
    // The desktop entry's id: on Wayland the windows' app id, by which docks
    // find the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SPEKTROLINO_APP_ID));
    // Once, before the first screen: the screens, their pictures and the
    // instructions all follow it.
    UiLanguage::install(UiLanguage::forPlayer());
    installFontSubstitutes();
    ScreenSet::applyUniformLook();
    try {
        ScreenSet screenSet;
        // Ended from outside (a logout, kill, a lost display): the game so far is kept.
        const SessionEnd sessionEnd([&screenSet] { screenSet.keepGameUnderWay(); });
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
