#include "app/Anwendung.h"
#include "platform/ErrorDisplay.h"
#include "platform/FontSubstitutes.h"
#include "platform/PlatformError.h"

#include <QApplication>
#include <exception>

// No command line and no exit code: the program always ends with 0.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    Anwendung::einheitlichesAussehen();
    try {
        Anwendung anwendung;
        anwendung.starten();
        QApplication::exec();
        anwendung.fehlerWeitergeben();
    } catch (const PlatformError &error) {
        ErrorDisplay::showMessage(error.message());
    } catch (const std::exception &error) {
        ErrorDisplay::showMessage(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
