#include "platform/controls/AnimationControl.h"
#include "platform/files/AviClip.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/Pause.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Counts its paint events.
class CountingAnimation : public AnimationControl
{
public:
    using AnimationControl::AnimationControl;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        AnimationControl::paintEvent(event);
    }
};

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const PlatformError &error) {
        return error.message();
    }
    return {};
}

const QColor ClipBackground(255, 0, 255); // what makeTestClip draws around its frames

} // namespace

class AnimationControlTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_directory = std::make_unique<TemporaryWorkingDirectory>();
        // 15 frames of 2 ms: a whole play lasts 30 ms.
        m_directory->write("uhr.avi", makeTestClip(15, QSize(24, 16), 2000));
        m_directory->write("kaputt.avi", "kein Film");
    }
    void cleanup() { m_directory.reset(); }

    // A clip that cannot be opened throws naming the file; the control then
    // has no clip and no file name, and cannot play.
    void unopenableClipThrowsAndLeavesNoClip_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("missing") << "fehlt.avi";
        QTest::newRow("not a clip") << "kaputt.avi";
    }
    void unopenableClipThrowsAndLeavesNoClip()
    {
        QFETCH(QString, fileName);
        AnimationControl control;
        control.setFileName("uhr.avi");
        const QString message = errorOf([&] { control.setFileName(fileName); });
        QVERIFY2(message.startsWith(QStringLiteral("Die Animation \"%1\" kann nicht geöffnet werden: ").arg(fileName)),
                 qPrintable(message));
        QCOMPARE(control.fileName(), QString());
        QCOMPARE(control.frameCount(), 0);
        QCOMPARE(control.currentFrame(), 0);
        QVERIFY(!errorOf([&] { control.play(1, 1, 1); }).isEmpty());
    }

    // Opening takes the clip's frame size and shows its first frame.
    void openingTakesTheFrameSize()
    {
        AnimationControl control;
        control.setFileName("uhr.avi");
        QCOMPARE(control.fileName(), QString("uhr.avi"));
        QCOMPARE(control.size(), QSize(24, 16));
        QCOMPARE(control.sizeHint(), QSize(24, 16));
        QCOMPARE(control.frameCount(), 15);
        QCOMPARE(control.currentFrame(), 1);
    }

    // started() comes inside play(); stop() emits stopped() inside the call,
    // once, and nothing follows later.
    void startAndStopAreSignalledInsideTheCalls()
    {
        AnimationControl control;
        control.setFileName("uhr.avi");
        QSignalSpy started(&control, &AnimationControl::started);
        QSignalSpy stopped(&control, &AnimationControl::stopped);
        control.play(1, 15, 100);
        QCOMPARE(started.count(), 1);
        QVERIFY(control.isPlaying());
        control.stop();
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!control.isPlaying());
        control.stop();
        QTest::qWait(40); // longer than a whole play of the range
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(started.count(), 1);
    }

    // The natural end comes once every frame of every repeat has had its
    // frame time, never earlier, with the last frame of the range on show.
    void endsNaturallyAfterTheRangeTimesTheRepeats_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("frames"); // frames shown in the whole play
        QTest::addColumn<int>("lastFrame");
        QTest::newRow("clock range twice") << 1 << 15 << 2 << 30 << 15;
        QTest::newRow("part once") << 3 << 7 << 1 << 5 << 7;
        QTest::newRow("one frame three times") << 4 << 4 << 3 << 3 << 4;
        QTest::newRow("range clamped to the clip") << -2 << 99 << 1 << 15 << 15;
        QTest::newRow("repeat below one plays once") << 1 << 5 << 0 << 5 << 5;
    }
    void endsNaturallyAfterTheRangeTimesTheRepeats()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, repeat);
        QFETCH(int, frames);
        QFETCH(int, lastFrame);
        AnimationControl control;
        control.setFileName("uhr.avi");
        QSignalSpy stopped(&control, &AnimationControl::stopped);
        QElapsedTimer clock;
        clock.start();
        control.play(from, to, repeat);
        QVERIFY(stopped.wait(5000));
        QVERIFY2(clock.nsecsElapsed() >= qint64(frames) * 2000 * 1000,
                 qPrintable(QString("ended after %1 us").arg(clock.nsecsElapsed() / 1000)));
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!control.isPlaying());
        QCOMPARE(control.currentFrame(), lastFrame);
    }

    void playRefusesABackwardRange()
    {
        AnimationControl control;
        control.setFileName("uhr.avi");
        QSignalSpy started(&control, &AnimationControl::started);
        QVERIFY(!errorOf([&] { control.play(9, 3, 1); }).isEmpty());
        QCOMPARE(started.count(), 0);
        QVERIFY(!control.isPlaying());
    }

    // Playing again while playing restarts with the new range, no stop between.
    void playWhilePlayingRestarts()
    {
        AnimationControl control;
        control.setFileName("uhr.avi");
        QSignalSpy started(&control, &AnimationControl::started);
        QSignalSpy stopped(&control, &AnimationControl::stopped);
        control.play(1, 15, 1000);
        control.play(2, 3, 1);
        QCOMPARE(started.count(), 2);
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(control.currentFrame(), 2);
        QVERIFY(stopped.wait(5000));
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(control.currentFrame(), 3);
    }

    // A natural end that falls into a running handler (here: its pause) is
    // delivered after the handler has returned, not inside it.
    void naturalEndInsideAHandlerWaitsForItsEnd()
    {
        AnimationControl control;
        control.setFileName("uhr.avi");
        QSignalSpy stopped(&control, &AnimationControl::stopped);
        Pause::Shorten shorten(60);
        bool endedInsideHandler = false;
        HandlerGuard::run([&] {
            control.play(1, 3, 1);
            Pause::wait(500);
            QVERIFY(!control.isPlaying()); // its time is over ...
            endedInsideHandler = !stopped.isEmpty();
        });
        QVERIFY(!endedInsideHandler); // ... but the event waited
        QCOMPARE(stopped.count(), 1);
    }

    // A hidden control keeps time and ends on time, but never paints.
    void hiddenControlKeepsTimeWithoutPainting()
    {
        QWidget parent;
        parent.resize(60, 60);
        auto *control = new CountingAnimation(&parent);
        control->setFileName("uhr.avi");
        control->hide();
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy stopped(control, &AnimationControl::stopped);
        control->play(1, 15, 1);
        QVERIFY(stopped.wait(5000));
        QCOMPARE(control->paints, 0);
    }

    // With transparency on, the parent shows where the clip has its
    // background colour; the frame's own pixels are drawn as they are.
    void transparencyLetsTheParentShowThrough_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QColor>("corner");
        QTest::newRow("transparent") << true << QColor(Qt::darkCyan);
        QTest::newRow("opaque") << false << ClipBackground;
    }
    void transparencyLetsTheParentShowThrough()
    {
        QFETCH(bool, transparent);
        QFETCH(QColor, corner);
        QWidget parent;
        parent.resize(60, 50);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::darkCyan);
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        auto *control = new AnimationControl(&parent);
        control->setTransparent(transparent);
        control->setFileName("uhr.avi");
        control->move(10, 20);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        const QImage picture = parent.grab().toImage();
        const QImage frame = makeTestClipFrame();
        QCOMPARE(picture.pixelColor(10, 20), corner);                           // the control's top-left
        QCOMPARE(picture.pixelColor(10 + 23, 20 + 15), corner);                 // ... and bottom-right
        QCOMPARE(picture.pixelColor(10 + 12, 20 + 8), frame.pixelColor(12, 8)); // its middle
        QCOMPARE(picture.pixelColor(5, 5), QColor(Qt::darkCyan));               // outside the control
    }

    // Switching transparency on after opening works the same.
    void transparencyCanBeSwitchedOnLater()
    {
        QWidget parent;
        parent.resize(40, 40);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::darkCyan);
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        auto *control = new AnimationControl(&parent);
        control->setFileName("uhr.avi");
        control->setTransparent(true);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(parent.grab().toImage().pixelColor(0, 0), QColor(Qt::darkCyan));
    }

    // A control destroyed while playing raises nothing afterwards, neither
    // from its timer nor from a natural end still waiting for a handler.
    void destroyedControlRaisesNothingLater()
    {
        int stops = 0;
        auto control = std::make_unique<AnimationControl>();
        control->setFileName("uhr.avi");
        connect(control.get(), &AnimationControl::stopped, this, [&] { ++stops; });
        control->play(1, 15, 10);
        control.reset();

        auto waiting = std::make_unique<AnimationControl>();
        waiting->setFileName("uhr.avi");
        connect(waiting.get(), &AnimationControl::stopped, this, [&] { ++stops; });
        Pause::Shorten shorten(30);
        HandlerGuard::run([&] {
            waiting->play(1, 2, 1);
            Pause::wait(500); // the natural end is queued meanwhile
            QCOMPARE(HandlerGuard::pendingCount(), 1);
            waiting.reset();
        });
        QTest::qWait(40);
        QCOMPARE(stops, 0);
        QCOMPARE(HandlerGuard::pendingCount(), 0);
    }

    // Setting a new clip while playing stops the old play with its stop event.
    void newClipStopsThePlay()
    {
        AnimationControl control;
        control.setFileName("uhr.avi");
        QSignalSpy stopped(&control, &AnimationControl::stopped);
        control.play(1, 15, 100);
        m_directory->write("klein.avi", makeTestClip(3, QSize(8, 6), 2000));
        control.setFileName("klein.avi");
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!control.isPlaying());
        QCOMPARE(control.size(), QSize(8, 6));
        QCOMPARE(control.frameCount(), 3);
    }

private:
    static QImage makeTestClipFrame()
    {
        return AviClip::parse(makeTestClip(15, QSize(24, 16), 2000), "x").frames.first();
    }

    std::unique_ptr<TemporaryWorkingDirectory> m_directory;
};

QTEST_MAIN(AnimationControlTest)
#include "tst_animationcontrol.moc"
