#include "platform/runtime/DisplayCheck.h"

#include "platform/runtime/WaylandProbe.h"
#include "platform/runtime/XServerProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QStringList>

#include <cstring>

bool DisplayCheck::choosePlatform(int argc, char *argv[])
{
    const QByteArray named = namedPlatforms(argc, argv);
    if (!named.isEmpty()) {
        // A list is tried in its order, as Qt does; options follow a colon.
        for (const QByteArray &entry : named.split(';')) {
            if (answers(entry.split(':').constFirst()))
                return true;
        }
        return false;
    }
    if (answers("xcb")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && answers("wayland")) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return true;
    }
    return false;
}

// As Qt reads them: the last -platform argument, else the variable.
QByteArray DisplayCheck::namedPlatforms(int argc, char *argv[])
{
    QByteArray named;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            named = argv[i + 1];
    }
    return named.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : named;
}

bool DisplayCheck::answers(const QByteArray &platform)
{
    if (platform == "xcb")
        return XServerProbe::answers(qgetenv("DISPLAY"), deadline);
    if (platform.startsWith("wayland"))
        return pluginInstalled(platform) && waylandAnswers(qgetenv("WAYLAND_DISPLAY"));
    // offscreen, vnc, eglfs and the like show the program without a display
    // server of ours to check.
    return !platform.isEmpty();
}

// Where the variable is empty, Wayland's library takes the name wayland-0.
bool DisplayCheck::waylandAnswers(const QByteArray &display)
{
    return WaylandProbe::answers(display.isEmpty() ? QByteArrayLiteral("wayland-0") : display,
                                 qgetenv("XDG_RUNTIME_DIR"), deadline);
}

// Qt's Wayland plugins (Debian's qt6-wayland) lie among its platform plugins,
// "wayland" in libqwayland-generic.so, the others named as they are;
// QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH add places of their own.
bool DisplayCheck::pluginInstalled(const QByteArray &platform)
{
    const QString file = QStringLiteral("/libq%1.so")
                             .arg(platform == "wayland" ? QStringLiteral("wayland-generic")
                                                        : QString::fromLatin1(platform));
    QStringList directories = {qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"),
                               QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    for (const QString &directory :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        directories.append(directory + QStringLiteral("/platforms"));
    for (const QString &directory : directories) {
        if (!directory.isEmpty() && QFileInfo(directory + file).isFile())
            return true;
    }
    return false;
}
