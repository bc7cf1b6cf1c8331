#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>

class HandlerGuardTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(HandlerGuard::depth(), 0);
        QCOMPARE(HandlerGuard::pendingCount(), 0);
    }

    // An exception ends the handler, its message is shown, and the program
    // goes on: the depth is back to 0 and the next handler runs.
    void exceptionInHandlerIsShownAndProgramGoesOn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("platform error") << 0 << QString("Die Datei \"Spektrolino.avi\" fehlt.");
        QTest::newRow("standard exception") << 1 << QString("vector too long");
        QTest::newRow("anything else") << 2 << QString("Unbekannter Fehler.");
    }
    void exceptionInHandlerIsShownAndProgramGoesOn()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        ErrorRecorder errors;
        bool restOfHandlerRan = false;
        HandlerGuard::run([&] {
            if (kind == 0)
                throw PlatformError(QStringLiteral("Die Datei \"Spektrolino.avi\" fehlt."));
            if (kind == 1)
                throw std::length_error("vector too long");
            throw 42;
            restOfHandlerRan = true;
        });
        QVERIFY(!restOfHandlerRan);
        QCOMPARE(errors.captions, QStringList{"Spektrolino"});
        QCOMPARE(errors.texts, QStringList{shown});
        QCOMPARE(HandlerGuard::depth(), 0);

        bool nextRan = false;
        HandlerGuard::run([&] { nextRan = true; });
        QVERIFY(nextRan);
    }

    // A step that fails inside a handler is shown as a handler's error is,
    // and the handler goes on after it; notifications still wait for the
    // outermost handler.
    void failingStepIsShownAndTheHandlerGoesOn()
    {
        ErrorRecorder errors;
        QObject context;
        bool notified = false;
        bool restOfHandlerRan = false;
        bool stepRanToItsEnd = true;
        HandlerGuard::run([&] {
            HandlerGuard::notify(&context, [&] { notified = true; });
            stepRanToItsEnd = HandlerGuard::runReportingErrors(
                [] { throw PlatformError(QStringLiteral("Die Klangdatei fehlt.")); });
            QCOMPARE(HandlerGuard::depth(), 1);
            QVERIFY(!notified);
            QVERIFY(HandlerGuard::runReportingErrors([] {}));
            restOfHandlerRan = true;
        });
        QVERIFY(!stepRanToItsEnd);
        QVERIFY(restOfHandlerRan);
        QVERIFY(notified);
        QCOMPARE(errors.captions, QStringList{"Spektrolino"});
        QCOMPARE(errors.texts, QStringList{"Die Klangdatei fehlt."});
    }

    // Outside handlers a notification runs at once.
    void notificationRunsAtOnceOutsideHandlers()
    {
        QObject context;
        bool ran = false;
        HandlerGuard::notify(&context, [&] {
            ran = true;
            QCOMPARE(HandlerGuard::depth(), 1);
        });
        QVERIFY(ran);
    }

    // Notifications raised during handlers wait until the outermost handler
    // has returned, and then run in the order they came.
    void notificationsWaitForTheOutermostHandler()
    {
        QObject context;
        QStringList log;
        HandlerGuard::run([&] {
            HandlerGuard::notify(&context, [&] { log << "first notification"; });
            HandlerGuard::run([&] {
                HandlerGuard::notify(&context, [&] { log << "second notification"; });
                log << "inner handler";
            });
            QCOMPARE(HandlerGuard::pendingCount(), 2);
            log << "outer handler";
        });
        QCOMPARE(log, (QStringList{"inner handler", "outer handler", "first notification", "second notification"}));
        QCOMPARE(HandlerGuard::pendingCount(), 0);
    }

    // A notification raised by a notification runs after it, not inside it.
    void notificationFromANotificationRunsAfterIt()
    {
        QObject context;
        QStringList log;
        HandlerGuard::notify(&context, [&] {
            HandlerGuard::notify(&context, [&] { log << "second"; });
            log << "first";
        });
        QCOMPARE(log, (QStringList{"first", "second"}));
    }

    // A notification whose context object is gone before it can run is
    // dropped; one without context is kept.
    void notificationOfADestroyedContextIsDropped()
    {
        auto context = std::make_unique<QObject>();
        QStringList log;
        HandlerGuard::run([&] {
            HandlerGuard::notify(context.get(), [&] { log << "dropped"; });
            HandlerGuard::notify(nullptr, [&] { log << "without context"; });
            context.reset();
        });
        QCOMPARE(log, QStringList{"without context"});
        QCOMPARE(HandlerGuard::pendingCount(), 0);
    }

    // A notification that throws is shown like a handler's exception, and
    // the ones queued behind it still run.
    void throwingNotificationDoesNotStopTheOthers()
    {
        ErrorRecorder errors;
        QObject context;
        QStringList log;
        HandlerGuard::run([&] {
            HandlerGuard::notify(&context, [] { throw PlatformError(QStringLiteral("kaputt")); });
            HandlerGuard::notify(&context, [&] { log << "after"; });
        });
        QCOMPARE(errors.texts, QStringList{"kaputt"});
        QCOMPARE(log, QStringList{"after"});
    }

    // While a screen is modal, queued notifications run from its event loop
    // and new ones at once; afterwards the handler depth is restored.
    void modalScopeLetsNotificationsRunAndRestoresTheDepth()
    {
        QObject context;
        QStringList log;
        HandlerGuard::run([&] {
            HandlerGuard::notify(&context, [&] { log << "queued"; });
            {
                HandlerGuard::ModalScope modal;
                QCOMPARE(HandlerGuard::depth(), 0);
                QTRY_COMPARE(log, QStringList{"queued"});
                HandlerGuard::notify(&context, [&] { log << "new"; });
                QCOMPARE(log, (QStringList{"queued", "new"}));
            }
            QCOMPARE(HandlerGuard::depth(), 1);
            HandlerGuard::notify(&context, [&] { log << "after the modal screen"; });
            QCOMPARE(log.size(), 2);
        });
        QCOMPARE(log.last(), QString("after the modal screen"));
    }

    // Hold defers notifications like a handler, but never runs them inside
    // the code that held them: they run from the event loop afterwards.
    void holdFlushesFromTheEventLoopAfterwards()
    {
        QObject context;
        QStringList log;
        {
            HandlerGuard::Hold hold;
            HandlerGuard::notify(&context, [&] { log << "held"; });
            QCOMPARE(HandlerGuard::pendingCount(), 1);
        }
        QVERIFY(log.isEmpty());
        QCOMPARE(HandlerGuard::depth(), 0);
        QTRY_COMPARE(log, QStringList{"held"});
    }

    // Held inside a handler, notifications run when that handler returns.
    void holdInsideAHandlerFlushesWhenTheHandlerReturns()
    {
        QObject context;
        QStringList log;
        HandlerGuard::run([&] {
            {
                HandlerGuard::Hold hold;
                HandlerGuard::notify(&context, [&] { log << "held"; });
            }
            log << "handler";
        });
        QCOMPARE(log, (QStringList{"handler", "held"}));
    }

    // guarded() fits slots to signals with more arguments than the handler
    // takes, and its handlers run under the guard.
    void guardedSlotsRunUnderTheGuard()
    {
        ErrorRecorder errors;
        QPushButton button;
        int depthSeen = -1;
        bool checkedSeen = true;
        connect(&button, &QPushButton::clicked, this, guarded([&] { depthSeen = HandlerGuard::depth(); }));
        connect(&button, &QPushButton::clicked, this, guarded([&](bool checked) { checkedSeen = checked; }));
        connect(&button, &QPushButton::clicked, this, guarded([] { throw PlatformError(QStringLiteral("Ok")); }));
        button.click();
        QCOMPARE(depthSeen, 1);
        QCOMPARE(checkedSeen, false);
        QCOMPARE(errors.texts, QStringList{"Ok"});
        QCOMPARE(HandlerGuard::depth(), 0);
    }
};

QTEST_MAIN(HandlerGuardTest)
#include "tst_handlerguard.moc"
