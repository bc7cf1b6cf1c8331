#include "platform/FontSubstitutes.h"
#include "platform/FormWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    FormWindow start(QSize(807, 601), QStringLiteral("SpektrolinoStart"));
    start.show();
    return app.exec();
}
