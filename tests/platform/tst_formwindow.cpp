#include "platform/controls/FormWindow.h"
#include "platform/runtime/Centring.h"
#include "platform/runtime/HandlerGuard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class FormWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // A screen is a borderless white window of exactly the size given, in
    // the base font.
    void isBorderlessFixedAndWhite()
    {
        FormWindow window(QSize(808, 601), "Spektrolino", "Spektrolino");
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.isWindow());
        QCOMPARE(window.size(), QSize(808, 601));
        QCOMPARE(window.minimumSize(), QSize(808, 601));
        QCOMPARE(window.maximumSize(), QSize(808, 601));
        QCOMPARE(window.windowTitle(), QString("Spektrolino"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(window.autoFillBackground());
        QCOMPARE(window.font().family(), QString("MS Sans Serif"));
        QCOMPARE(window.font().pixelSize(), 11);
    }

    // A screen is centred on the desktop when it is made.
    void isCentredOnTheDesktop_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(808, 601) << QPoint(108, 83);
        QTest::newRow("smaller desktop") << QSize(800, 600) << QSize(810, 601) << QPoint(-5, 0);
    }
    void isCentredOnTheDesktop()
    {
        QFETCH(QSize, desktop);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        DesktopSizeOverride desktopSize(desktop);
        FormWindow window(size, "Spektrolino", "Spektrolino");
        QCOMPARE(window.pos(), position);
    }

    // Escape leaves the screen open.
    void escapeDoesNotClose()
    {
        FormWindow window(QSize(200, 100), "Gewonnen", "Gewonnen");
        window.showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
    }

    // Enter and Return press the screen's default button from a control that
    // does not take them (a name field), and, as in a dialog, a button with
    // the focus takes them itself.
    void enterPressesTheDefaultButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("return") << Qt::Key_Return;
        QTest::newRow("enter") << Qt::Key_Enter;
    }
    void enterPressesTheDefaultButton()
    {
        QFETCH(Qt::Key, key);
        FormWindow window(QSize(200, 100), "Spektrolino", "Spektrolino");
        auto *name = new QLineEdit(&window);
        auto *other = new QPushButton("Abbrechen", &window);
        other->move(0, 50);
        auto *ok = new QPushButton("Ok", &window);
        ok->move(100, 50);
        ok->setDefault(true);
        QSignalSpy okClicked(ok, &QPushButton::clicked);
        QSignalSpy otherClicked(other, &QPushButton::clicked);
        window.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        name->setFocus();
        QTest::keyClick(name, key);
        QCOMPARE(okClicked.size(), 1);
        QCOMPARE(otherClicked.size(), 0);

        other->setFocus();
        QTest::keyClick(other, key);
        QCOMPARE(okClicked.size(), 1);
        QCOMPARE(otherClicked.size(), 1);
    }

    // Shown modally from a handler, the screen lets queued and new
    // notifications run while it is open, and the handler's depth is back
    // when it closes.
    void modalScreenLetsNotificationsRun()
    {
        FormWindow window(QSize(200, 100), "Gewonnen", "Gewonnen");
        QObject clock;
        QStringList log;
        int depthAfter = -1;
        HandlerGuard::run([&] {
            HandlerGuard::notify(&clock, [&] { log << "queued"; });
            QTimer::singleShot(0, &window, [&] {
                HandlerGuard::notify(&clock, [&] { log << "new"; });
                QTimer::singleShot(0, &window, &FormWindow::close);
            });
            window.showModal();
            depthAfter = HandlerGuard::depth();
            QCOMPARE(log.size(), 2);
        });
        QCOMPARE(depthAfter, 1);
        QVERIFY(log.contains("queued"));
        QVERIFY(log.contains("new"));
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(FormWindowTest)
#include "tst_formwindow.moc"
