#include "platform/runtime/Centring.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

// Set in the child process that placesTheWindowOnTheMonitors starts: the size
// of the window to place, as "<width>x<height>".
constexpr char childWindowSize[] = "SPEKTROLINO_CENTRING_WINDOW";

// The child: places a window of that size on the monitors the offscreen
// platform was given, and prints where it went.
int printPlacement()
{
    const QStringList size = qEnvironmentVariable(childWindowSize).split('x');
    QWidget window;
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    centreOnDesktop(window);
    std::printf("%d %d\n", window.x(), window.y());
    return 0;
}

} // namespace

// Screens are centred on the whole virtual desktop, truncating toward zero,
// unless that would put them across monitors.
class CentringTest : public QObject
{
    Q_OBJECT
private slots:
    void placesWindowInTheMiddle_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1024x768, 808 wide") << QSize(1024, 768) << QSize(808, 601) << QPoint(108, 83);
        QTest::newRow("1024x768, start screen") << QSize(1024, 768) << QSize(807, 601) << QPoint(108, 83);
        QTest::newRow("1024x768, high score") << QSize(1024, 768) << QSize(810, 601) << QPoint(107, 83);
        QTest::newRow("800x600, 808 wide") << QSize(800, 600) << QSize(808, 601) << QPoint(-4, 0);
        QTest::newRow("800x600, start screen") << QSize(800, 600) << QSize(807, 601) << QPoint(-3, 0);
        QTest::newRow("800x600, high score") << QSize(800, 600) << QSize(810, 601) << QPoint(-5, 0);
        QTest::newRow("2048x768") << QSize(2048, 768) << QSize(808, 601) << QPoint(620, 83);
    }
    void placesWindowInTheMiddle()
    {
        QFETCH(QSize, desktop);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredTopLeft(desktop, window), topLeft);
    }

    // The monitors as the offscreen platform reports them, the first one
    // primary. The platform reads them once, when the application starts, so
    // each row runs in a process of its own.
    void placesTheWindowOnTheMonitors_data()
    {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        const QSize screen(808, 601);
        const QRect origin(0, 0, 1024, 768);
        const QRect right(1024, 0, 1024, 768);
        const QRect below(0, 768, 1024, 768);
        QTest::newRow("one monitor") << QList<QRect>{origin} << screen << QPoint(108, 83);
        QTest::newRow("one monitor, start screen") << QList<QRect>{origin} << QSize(807, 601) << QPoint(108, 83);
        QTest::newRow("one monitor smaller than the screen")
            << QList<QRect>{QRect(0, 0, 800, 600)} << screen << QPoint(-4, 0);
        QTest::newRow("side by side, primary on the left") << QList<QRect>{origin, right} << screen << QPoint(108, 83);
        QTest::newRow("side by side, primary on the right")
            << QList<QRect>{right, origin} << screen << QPoint(1024 + 108, 83);
        QTest::newRow("side by side, primary on the right, high score")
            << QList<QRect>{right, origin} << QSize(810, 601) << QPoint(1024 + 107, 83);
        QTest::newRow("stacked, primary on top") << QList<QRect>{origin, below} << screen << QPoint(108, 83);
        QTest::newRow("stacked, primary below") << QList<QRect>{below, origin} << screen << QPoint(108, 768 + 83);
        // Where the middle of the whole desktop lies within one monitor, the
        // rule stands, primary or not.
        QTest::newRow("three side by side: the middle one holds it")
            << QList<QRect>{origin, right, QRect(2048, 0, 1024, 768)} << screen << QPoint(1132, 83);
        QTest::newRow("a small primary beside a large monitor that holds it")
            << QList<QRect>{QRect(1920, 0, 1024, 768), QRect(0, 0, 1920, 1080)} << screen << QPoint(1068, 239);
    }
    void placesTheWindowOnTheMonitors()
    {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString configuration = dir.filePath("monitors.json");
        QVERIFY(writeConfiguration(configuration, monitors));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration);
        environment.insert(childWindowSize, QStringLiteral("%1x%2").arg(window.width()).arg(window.height()));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList placed = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
        QCOMPARE(placed.size(), 2);
        QCOMPARE(QPoint(placed[0].toInt(), placed[1].toInt()), topLeft);
    }

    // A desktop size set for a test holds while it lives; nested ones give
    // back the size before them.
    void desktopOverridesNestAndEnd()
    {
        QWidget window;
        window.resize(808, 601);
        centreOnDesktop(window);
        const QPoint real = window.pos();
        {
            DesktopSizeOverride large(QSize(1200, 900));
            {
                DesktopSizeOverride small(QSize(800, 600));
                centreOnDesktop(window);
                QCOMPARE(window.pos(), QPoint(-4, 0));
            }
            centreOnDesktop(window);
            QCOMPARE(window.pos(), QPoint(196, 149));
        }
        centreOnDesktop(window);
        QCOMPARE(window.pos(), real);
    }

    // A window is moved to the centre of the desktop by its own size.
    void centreOnDesktopMovesTheWindow()
    {
        DesktopSizeOverride desktop(QSize(1024, 768));
        QWidget window;
        window.resize(807, 601);
        centreOnDesktop(window);
        QCOMPARE(window.pos(), QPoint(108, 83));
    }

private:
    // The offscreen platform adds the monitors in the order of their names:
    // the first one becomes the primary.
    static bool writeConfiguration(const QString &path, const QList<QRect> &monitors)
    {
        QJsonArray screens;
        for (qsizetype i = 0; i < monitors.size(); ++i) {
            const QRect &monitor = monitors[i];
            screens.append(QJsonObject{{"name", QString::number(i)},
                                       {"x", monitor.x()},
                                       {"y", monitor.y()},
                                       {"width", monitor.width()},
                                       {"height", monitor.height()},
                                       {"logicalDpi", 96},
                                       {"logicalBaseDpi", 96},
                                       {"dpr", 1}});
        }
        QFile file(path);
        return file.open(QIODevice::WriteOnly)
               && file.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson()) > 0;
    }
};

// One process runs the tests; the ones it starts for placesTheWindowOnTheMonitors
// only place a window and print where.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet(childWindowSize))
        return printPlacement();
    CentringTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_centring.moc"
