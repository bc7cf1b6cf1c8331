#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/Pause.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Records the input and paint events it gets, and whether a pause was on.
class Recorder : public QWidget
{
public:
    bool pausing = false;
    QStringList inputDuringPause;
    QStringList input;
    int paintsDuringPause = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override { record(QStringLiteral("key %1").arg(event->text())); }
    void mousePressEvent(QMouseEvent *event) override
    {
        record(QStringLiteral("press %1,%2").arg(event->position().x()).arg(event->position().y()));
    }
    void paintEvent(QPaintEvent *) override
    {
        if (pausing)
            ++paintsDuringPause;
    }

public:
    void record(const QString &what)
    {
        input << what;
        if (pausing)
            inputDuringPause << what;
    }
};

void pauseWhile(Recorder &recorder)
{
    recorder.pausing = true;
    Pause::wait(500);
    recorder.pausing = false;
}

} // namespace

class PauseTest : public QObject
{
    Q_OBJECT
private slots:
    // Timers keep ticking and widgets keep painting while the game pauses:
    // the clips go on playing.
    void timersAndPaintingGoOn()
    {
        Pause::Shorten shorten(100);
        Recorder recorder;
        recorder.resize(40, 40);
        recorder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&recorder));

        int ticks = 0;
        QTimer ticking;
        ticking.setInterval(0);
        connect(&ticking, &QTimer::timeout, this, [&] {
            if (ticks++ == 0)
                recorder.update();
        });
        ticking.start();
        pauseWhile(recorder);
        ticking.stop();
        QVERIFY(ticks > 1);
        QVERIFY(recorder.paintsDuringPause > 0);
    }

    // Keys, shortcuts and presses made during the pause wait in the queue and
    // reach their widget after it, in the order they were made.
    void userInputWaitsUntilAfterThePause()
    {
        Pause::Shorten shorten(20);
        Recorder recorder;
        recorder.resize(40, 40);
        recorder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&recorder));

        QShortcut shortcut(QKeySequence(Qt::Key_B), &recorder);
        connect(&shortcut, &QShortcut::activated, this, [&] { recorder.record(QStringLiteral("shortcut b")); });
        recorder.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&recorder));

        QTimer::singleShot(0, &recorder, [&] {
            QCoreApplication::postEvent(&recorder, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
            QCoreApplication::postEvent(&recorder, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b"));
            const QPointF position(5, 7);
            QCoreApplication::postEvent(&recorder, new QMouseEvent(QEvent::MouseButtonPress, position, position,
                                                                   recorder.mapToGlobal(position), Qt::LeftButton,
                                                                   Qt::LeftButton, Qt::NoModifier));
        });
        pauseWhile(recorder);
        QVERIFY(recorder.inputDuringPause.isEmpty());
        QTRY_COMPARE(recorder.input, (QStringList{"key a", "shortcut b", "press 5,7"}));
    }

    // A clip that ends during a handler's pause reports its end only after
    // that handler has returned.
    void notificationDuringThePauseArrivesAfterTheHandler()
    {
        Pause::Shorten shorten(20);
        QObject clip;
        QStringList log;
        HandlerGuard::run([&] {
            QTimer::singleShot(0, &clip, [&] { HandlerGuard::notify(&clip, [&] { log << "clip stopped"; }); });
            Pause::wait(500);
            log << "handler returns";
        });
        QCOMPARE(log, (QStringList{"handler returns", "clip stopped"}));
    }

    // Outside any handler the held notification still does not run inside
    // the pause, but from the event loop afterwards.
    void notificationDuringAPauseOutsideHandlersRunsAfterwards()
    {
        Pause::Shorten shorten(20);
        QObject clip;
        QStringList log;
        QTimer::singleShot(0, &clip, [&] { HandlerGuard::notify(&clip, [&] { log << "clip stopped"; }); });
        Pause::wait(500);
        QVERIFY(log.isEmpty());
        QCOMPARE(HandlerGuard::depth(), 0);
        QTRY_COMPARE(log, QStringList{"clip stopped"});
    }
};

QTEST_MAIN(PauseTest)
#include "tst_pause.moc"
