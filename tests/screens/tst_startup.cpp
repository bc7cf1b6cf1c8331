#include "app/ScreenSet.h"
#include "game/Farbabmiusterung1.h"
#include "game/Hardware1.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "highscore/HighScore1.h"
#include "platform/controls/FormWindow.h"
#include "platform/controls/ScreenHost.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/ProgramIcon.h"
#include "platform/sound/SoundDevices.h"
#include "results/ResultsScreen.h"
#include "screens/Gewonnen1.h"
#include "screens/NaechsterSpieler1.h"
#include "screens/Spektrolino1.h"
#include "screens/SpektrolinoStart1.h"
#include "tests/support/ScreensFixtures.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

using screensfixture::Program;

namespace {

// Runs the application's event loop, does what from inside it and returns
// the loop's result: 0 when what ended the loop, 1 when it went on running.
int runLoopWith(const std::function<void()> &what)
{
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, &stillRunning, [&] {
        what();
        stillRunning.start(0);
    });
    return QApplication::exec();
}

// Notes whether the setup screen existed when the start screen first painted.
class FirstFrameWatcher : public QObject
{
public:
    bool painted = false;
    bool setupScreenExisted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            setupScreenExisted = Spektrolino != nullptr;
        }
        return false;
    }
};

// A sound system whose query fails, as a broken driver might.
class FailingSoundDevices : public SoundDeviceQuery
{
public:
    int waveOutputCount() const override { throw PlatformError(QStringLiteral("Kein Klang")); }
    int midiOutputCount() const override { return 0; }
};

const Program::Options startScreenOnly{.hiddenScreens = false};

} // namespace

// Start-up builds the screens of ScreenSet's list in their order, each
// centred, the game's own in their global pointers; only the start screen
// shows; the end takes them all down.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void createsEveryScreenInOrder()
    {
        Program program;
        const std::vector<FormWindow *> screens = program.screenSet->screens();
        QCOMPARE(screens.size(), ScreenSet::count());
        QStringList names;
        for (const FormWindow *screen : screens)
            names << screen->objectName();
        QCOMPARE(names, ScreenSet::names());
        QCOMPARE(names, QStringList({"SpektrolinoStart", "Spektrolino", "Farbabmusterung", "Gewonnen", "HighScore",
                                     "NaechsterSpieler", "Auswertung", "Messung"}));
        const std::vector<FormWindow *> globals = {SpektrolinoStart, Spektrolino, Farbabmusterung,
                                                   Gewonnen,         HighScore,   NaechsterSpieler};
        QVERIFY(std::equal(globals.begin(), globals.end(), screens.begin()));
        QVERIFY(qobject_cast<TSpektrolinoStart *>(screens[0]));
        QVERIFY(qobject_cast<TSpektrolino *>(screens[1]));
        QVERIFY(qobject_cast<TFarbabmusterung *>(screens[2]));
        QVERIFY(qobject_cast<TGewonnen *>(screens[3]));
        QVERIFY(qobject_cast<THighScore *>(screens[4]));
        QVERIFY(qobject_cast<TNaechsterSpieler *>(screens[5]));
        QVERIFY(qobject_cast<ResultsScreen *>(screens[6]));
        QCOMPARE(program.screenSet->screen(QStringLiteral("Auswertung")), screens[6]);
        QVERIFY(Konfiguration && Levelstand && Tonausgabe);
    }

    // The first frame is the start screen's alone; right after it the others
    // follow, in their order, hidden, but for the results screen, which is
    // built when "Auswertung" first asks for it.
    void buildsTheHiddenScreensAfterTheFirstFrame()
    {
        Program program(startScreenOnly);
        FirstFrameWatcher watcher;
        SpektrolinoStart->installEventFilter(&watcher);
        program.screenSet->start();
        QCOMPARE(program.screenSet->screens().size(), std::size_t(1));

        QTRY_COMPARE(program.screenSet->screens().size(), ScreenSet::countAtStart());
        QVERIFY(watcher.painted);
        QVERIFY(!watcher.setupScreenExisted);
        const std::vector<FormWindow *> expected = {SpektrolinoStart, Spektrolino, Farbabmusterung,
                                                    Gewonnen,         HighScore,   NaechsterSpieler};
        QCOMPARE(program.screenSet->screens(), expected);
        for (FormWindow *screen : program.screenSet->screens())
            QCOMPARE(screen->isVisible(), screen == SpektrolinoStart);

        QCOMPARE(ScreenSet::countAtStart(), std::size_t(6)); // the game's own; the others on first use
        QCOMPARE(program.screenSet->screen(QStringLiteral("Auswertung")), nullptr);
        Spektrolino->BAuswertung->click();
        // Built up to the one asked for: the measurement waits for its own first use.
        QCOMPARE(program.screenSet->screens().size(), ScreenSet::count() - 1);
        FormWindow *results = program.screenSet->screen(QStringLiteral("Auswertung"));
        QVERIFY(qobject_cast<ResultsScreen *>(results));
        QVERIFY(results->isVisible());
        QCOMPARE(results->placeOnDesktop(), QPoint(108, 83));
        Spektrolino->BAuswertung->click(); // the same screen again
        QCOMPARE(program.screenSet->screens().size(), ScreenSet::count() - 1);
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A press that comes before the first frame finds the screen it opens.
    void aPressBeforeTheFirstFrameFindsTheSetupScreen()
    {
        Program program(startScreenOnly);
        program.screenSet->start();
        QTest::mouseClick(SpektrolinoStart->Ok, Qt::LeftButton);
        QVERIFY(Spektrolino);
        QVERIFY(Spektrolino->isVisible());
        QCOMPARE(program.screenSet->screens().size(), ScreenSet::countAtStart());
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A screen that cannot be built ends the program as a failure before the
    // event loop would: the loop ends with 0, the error comes out afterwards
    // for the entry point to show, and nothing of the half-built run is left.
    void aFailingHiddenScreenEndsTheProgramWithItsError()
    {
        Program program(startScreenOnly);
        FailingSoundDevices failing;
        SoundDeviceQuery::install(&failing);
        program.screenSet->start();
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!SpektrolinoStart->isVisible());
        QCOMPARE(Spektrolino, nullptr);
        QCOMPARE(Konfiguration, nullptr);
        try {
            program.screenSet->rethrowStartUpError();
            QFAIL("the error was not passed on");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("Kein Klang"));
        }
        program.screenSet->rethrowStartUpError(); // once only
        QCOMPARE(program.screenSet->screens().size(), std::size_t(1));
    }

    // On a 1024 x 768 desktop; the wider high score screen one pixel further left.
    void centresEveryScreen()
    {
        Program program;
        for (FormWindow *screen : program.screenSet->screens()) {
            const int left = screen == HighScore ? 107 : 108;
            QCOMPARE(screen->placeOnDesktop(), QPoint(left, 83));
        }
    }

    void showsOnlyTheStartScreen()
    {
        Program program;
        for (FormWindow *screen : program.screenSet->screens())
            QVERIFY(!screen->isVisible());
        program.screenSet->start();
        for (FormWindow *screen : program.screenSet->screens())
            QCOMPARE(screen->isVisible(), screen == SpektrolinoStart);
    }

    // The desktop shows the game as one program: every screen lies in its
    // one window, all with the game's icon at the sizes of the icon theme up
    // to 128 pixels; the window carries the caption of the screen on top.
    void theScreensLieInOneWindow()
    {
        Program program;
        program.screenSet->start();
        const QList<QSize> iconSizes = {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)};
        ScreenHost &host = program.screenSet->host();
        QCOMPARE(host.windowIcon().availableSizes(), iconSizes);
        program.screenSet->createHiddenScreens();
        for (FormWindow *screen : program.screenSet->screens()) {
            QVERIFY(!screen->isWindow());
            QCOMPARE(screen->window(), &host);
            QCOMPARE(screen->windowIcon().availableSizes(), iconSizes);
            QVERIFY(!screen->windowIcon().pixmap(16).isNull());
        }
        SpektrolinoStart->Ok->click();
        QCOMPARE(host.windowTitle(), Spektrolino->windowTitle());
        QCOMPARE(host.stack(), QStringList({"SpektrolinoStart", "Spektrolino"}));
    }

    // "Ende" ends the event loop although the start screen was never closed;
    // then every screen and model object goes, and no pointer dangles.
    void endeEndsTheProgram()
    {
        Program program;
        program.screenSet->start();
        SpektrolinoStart->Ok->click();
        QCOMPARE(runLoopWith([] { Spektrolino->Ende->click(); }), 0);
        QVERIFY(SpektrolinoStart->isVisible());

        program.screenSet.reset();
        QCOMPARE(SpektrolinoStart, nullptr);
        QCOMPARE(Spektrolino, nullptr);
        QCOMPARE(Farbabmusterung, nullptr);
        QCOMPARE(Gewonnen, nullptr);
        QCOMPARE(HighScore, nullptr);
        QCOMPARE(NaechsterSpieler, nullptr);
        QCOMPARE(Konfiguration, nullptr);
        QCOMPARE(Levelstand, nullptr);
        QCOMPARE(Tonausgabe, nullptr);
    }

    // Closing the main window, as a window manager may, ends the program too.
    void closingTheStartScreenEndsTheProgram()
    {
        Program program;
        program.screenSet->start();
        SpektrolinoStart->Ok->click();
        QCOMPARE(runLoopWith([] { SpektrolinoStart->close(); }), 0);
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A game still running when the program ends goes down with the screens.
    void endsWhileAGameRuns()
    {
        Program program;
        program.screenSet->start();
        Spektrolino->showModeless();
        Spektrolino->Button1->click();
        QVERIFY(program.errors.texts.isEmpty());
        QVERIFY(Farbabmusterung->SpielLaeuft());
        program.screenSet.reset();
        QCOMPARE(Konfiguration, nullptr);
    }

    // A window without an icon of its own carries the screens' square icon.
    // Last: the program's look stays for the rest of the process.
    void theApplicationCarriesTheScreensIcon()
    {
        ScreenSet::applyUniformLook();
        QCOMPARE(QApplication::windowIcon().cacheKey(), ProgramIcon::icon().cacheKey());
        QVERIFY(!QApplication::windowIcon().pixmap(16).isNull());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
