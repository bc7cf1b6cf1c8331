#include "app/launcher/Launcher.h"
#include "platform/runtime/UiLanguage.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    // Every argument is the command's, none Qt's: the application object
    // sees the command's name alone.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    int nameOnly = 1;
    QCoreApplication application(nameOnly, argv);
    UiLanguage::install(UiLanguage::forPlayer());
    return Launcher(QCoreApplication::applicationDirPath()).run(arguments);
}
