#include "tests/e2e/PlayerDriver.h"
#include "tests/support/ListeningSocket.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray abstractXSocket(int display)
{
    return QByteArray(1, '\0') + "/tmp/.X11-unix/X" + QByteArray::number(display);
}

// A display number no X server uses here: its abstract name is free, and
// neither its socket file nor its lock file exists.
int freeDisplayNumber(int from)
{
    for (int display = from; display < from + 100; ++display) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))
            || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            continue;
        if (ListeningSocket(abstractXSocket(display)).isListening())
            return display;
    }
    return -1;
}

const QByteArray noDisplayLine = "Spektrolino braucht eine grafische Oberfläche (X11 oder Wayland).\n";

} // namespace

// Which window system the program comes up on, and that it tells the player
// when none answers instead of aborting or hanging.
class DisplayTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_silentX = -1;
    int m_emptyX = -1;
    std::unique_ptr<ListeningSocket> m_silentXServer;
    std::unique_ptr<ListeningSocket> m_silentCompositor;

    QString silentWaylandPath() const { return m_dir.filePath("silent-wayland"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_silentX = freeDisplayNumber(180);
        QVERIFY(m_silentX > 0);
        m_silentXServer = std::make_unique<ListeningSocket>(abstractXSocket(m_silentX));
        QVERIFY(m_silentXServer->isListening());
        m_emptyX = freeDisplayNumber(m_silentX + 1);
        QVERIFY(m_emptyX > 0);
        m_silentCompositor = std::make_unique<ListeningSocket>(QFile::encodeName(silentWaylandPath()));
        QVERIFY(m_silentCompositor->isListening());
    }

    // Whatever does not answer, the program says in its own line that it
    // needs a display and ends with 1, in far less time than a hang.
    void saysSoWhenNoDisplayAnswers_data()
    {
        QTest::addColumn<QStringList>("variables");
        const QString silentX = QStringLiteral("DISPLAY=:%1").arg(m_silentX);
        const QString emptyX = QStringLiteral("DISPLAY=:%1").arg(m_emptyX);
        const QString runtimeDir = "XDG_RUNTIME_DIR=" + m_dir.path();
        QTest::newRow("display number without a server") << QStringList{emptyX};
        QTest::newRow("display name that names nothing") << QStringList{"DISPLAY=nowhere"};
        QTest::newRow("X server that never answers") << QStringList{silentX};
        QTest::newRow("xcb named, its server silent") << QStringList{silentX, "QT_QPA_PLATFORM=xcb"};
        QTest::newRow("xcb named on the command line, its server silent") << QStringList{silentX, "-platform", "xcb"};
        QTest::newRow("Wayland compositor that never answers")
            << QStringList{"WAYLAND_DISPLAY=" + silentWaylandPath(), runtimeDir};
        QTest::newRow("Wayland socket that does not exist") << QStringList{"WAYLAND_DISPLAY=nothing-here", runtimeDir};
        QTest::newRow("neither answers") << QStringList{silentX, "WAYLAND_DISPLAY=silent-wayland", runtimeDir};
        QTest::newRow("wayland named, no compositor")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=nothing-here", runtimeDir};
    }
    void saysSoWhenNoDisplayAnswers()
    {
        QFETCH(QStringList, variables);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(name);
        environment.insert("LANGUAGE", "de");
        QStringList arguments;
        for (qsizetype i = 0; i < variables.size(); ++i) {
            if (variables[i] == "-platform") {
                arguments << variables[i] << variables[i + 1];
                ++i;
                continue;
            }
            const qsizetype equals = variables[i].indexOf('=');
            environment.insert(variables[i].left(equals), variables[i].mid(equals + 1));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(m_dir.path());
        QElapsedTimer timer;
        timer.start();
        program.start(qEnvironmentVariable("SPEKTROLINO_BINARY"), arguments);
        const bool ended = program.waitForFinished(30000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, "the program hangs");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardError(), noDisplayLine);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        qInfo("ended after %lld ms", static_cast<long long>(timer.elapsed()));
    }

    // With an X server at hand (XWayland on a Wayland desktop), the program
    // runs on it even where a compositor is named too, unless the player
    // named a platform. The compositor here never answers, so a program that
    // went for it instead would show nothing.
    void prefersTheXServerToWayland()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "the tests' X server is not set");
        PlayerDriver player;
        player.environment().remove("QT_QPA_PLATFORM");
        player.environment().insert("WAYLAND_DISPLAY", silentWaylandPath());
        QVERIFY(player.start());
        const QRect start = player.window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), qPrintable("the start screen did not appear on the X server: " + player.output()));
        player.key("Return"); // "Start"
        const QRect setup = player.window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        player.click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = player.waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(player.output()));
    }
};

QTEST_GUILESS_MAIN(DisplayTest)
#include "tst_display.moc"
