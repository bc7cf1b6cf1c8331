#include "platform/controls/FormWindow.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/ScreenHost.h"
#include "platform/runtime/Centring.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A screen with a name field, a default button and, like the game screen,
// the Left key as a shortcut of its window.
struct Screen
{
    std::unique_ptr<FormWindow> window;
    QLineEdit *field = nullptr;
    QPushButton *button = nullptr;
    QShortcut *left = nullptr;

    Screen(const QString &name, QSize size = QSize(808, 601))
        : window(std::make_unique<FormWindow>(size, name, name))
    {
        field = new QLineEdit(window.get());
        button = new QPushButton(name, window.get());
        button->move(100, 100);
        button->setDefault(true);
        left = new QShortcut(QKeySequence(Qt::Key_Left), window.get());
        left->setContext(Qt::WindowShortcut);
        button->setFocus();
    }
};

} // namespace

// The program's screens in one window: the screen the program showed last is
// on top with the keyboard, whatever the window system does to the window.
class ScreenHostTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopSizeOverride> m_desktop;
    std::unique_ptr<ScreenHost> m_host;
    std::unique_ptr<Screen> m_start, m_setup, m_game, m_list;

    void showAll()
    {
        for (Screen *screen : {m_start.get(), m_setup.get(), m_game.get()})
            screen->window->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    }

private slots:
    void init()
    {
        m_desktop = std::make_unique<DesktopSizeOverride>(QSize(1024, 768));
        m_host = std::make_unique<ScreenHost>();
        m_start = std::make_unique<Screen>("SpektrolinoStart", QSize(807, 601));
        m_setup = std::make_unique<Screen>("Spektrolino");
        m_game = std::make_unique<Screen>("Farbabmusterung");
        m_list = std::make_unique<Screen>("HighScore", QSize(810, 601));
        for (Screen *screen : {m_start.get(), m_setup.get(), m_game.get(), m_list.get()})
            m_host->adopt(*screen->window);
    }

    void cleanup()
    {
        m_list.reset();
        m_game.reset();
        m_setup.reset();
        m_start.reset();
        m_host.reset();
        m_desktop.reset();
    }

    // Each screen stands where centring put it on the desktop; the window
    // spans them all and shows only the screens on show.
    void screensKeepTheirPlacesOnTheDesktop()
    {
        m_start->window->showModeless();
        QCOMPARE(m_host->geometry(), QRect(107, 83, 810, 601));
        QCOMPARE(m_start->window->mapToGlobal(QPoint(0, 0)), QPoint(108, 83));
        QCOMPARE(m_list->window->pos(), QPoint(0, 0));
        m_list->window->showModeless();
        QCOMPARE(m_host->windowTitle(), QString("HighScore"));
        Screen late("Auswertung"); // built on first use
        m_host->adopt(*late.window);
        QCOMPARE(late.window->pos(), QPoint(1, 0));
    }

    // The screen shown last is on top; a covered screen shown again comes on
    // top, as the next-player screen does at each turn's end; the window
    // goes when the last screen goes.
    void theScreenShownLastIsOnTop()
    {
        showAll();
        QCOMPARE(m_host->stack(), QStringList({"SpektrolinoStart", "Spektrolino", "Farbabmusterung"}));
        QCOMPARE(m_host->top(), m_game->window.get());
        m_game->window->hide();
        QCOMPARE(m_host->top(), m_setup->window.get());
        m_game->window->show();
        m_setup->window->showModeless();
        QCOMPARE(m_host->stack(), QStringList({"SpektrolinoStart", "Farbabmusterung", "Spektrolino"}));
        for (Screen *screen : {m_start.get(), m_setup.get(), m_game.get()})
            screen->window->hide();
        QVERIFY(!m_host->isVisible());
    }

    // The keyboard is where the player looks: the focus moves to the screen on
    // top, back to the control it had when the screen above goes, and
    // never into a covered screen.
    void theFocusStaysInTheScreenOnTop()
    {
        showAll();
        QTRY_COMPARE(QApplication::focusWidget(), m_game->button);
        m_game->window->hide();
        QTRY_COMPARE(QApplication::focusWidget(), m_setup->button);
        m_setup->field->setFocus();
        m_game->window->showModeless();
        QTRY_COMPARE(QApplication::focusWidget(), m_game->button);
        m_game->window->hide();
        QTRY_COMPARE(QApplication::focusWidget(), m_setup->field);

        m_game->window->showModeless();
        m_start->field->setFocus(); // a covered screen's control asks for it
        QTRY_COMPARE(QApplication::focusWidget(), m_game->button);
        // Tab goes round the screen on top only.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(m_game->window->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // Minimised and restored, as a taskbar or "show desktop" does, the window
    // comes back with the same screen on top and the keyboard in it: the
    // window system's own show and hide events change nothing.
    void minimiseAndRestoreKeepTheScreenOnTop()
    {
        showAll();
        QTRY_COMPARE(QApplication::focusWidget(), m_game->button);
        m_host->showMinimized();
        QCoreApplication::processEvents();
        m_host->showNormal();
        m_host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        QCOMPARE(m_host->stack(), QStringList({"SpektrolinoStart", "Spektrolino", "Farbabmusterung"}));
        QTRY_COMPARE(QApplication::focusWidget(), m_game->button);
        QSignalSpy startPressed(m_start->button, &QPushButton::clicked);
        QSignalSpy gamePressed(m_game->button, &QPushButton::clicked);
        QTest::keyClick(m_host->windowHandle(), Qt::Key_Return);
        QCOMPARE(startPressed.count(), 0);
        QCOMPARE(gamePressed.count(), 1);
    }

    // A key meant for a covered screen never reaches it: it goes to the
    // screen on top, through its shortcuts.
    void aCoveredScreenTakesNoInput()
    {
        showAll();
        QSignalSpy startPressed(m_start->button, &QPushButton::clicked);
        QSignalSpy gamePressed(m_game->button, &QPushButton::clicked);
        QSignalSpy startLeft(m_start->left, &QShortcut::activated);
        QSignalSpy gameLeft(m_game->left, &QShortcut::activated);
        QTest::keyClick(m_start->button, Qt::Key_Left);
        QTest::keyClick(m_start->button, Qt::Key_Return);
        QCOMPARE(startLeft.count(), 0);
        QCOMPARE(startPressed.count(), 0);
        QCOMPARE(gameLeft.count(), 1);
        QCOMPARE(gamePressed.count(), 1);
    }

    // A screen shown modally stays on top of screens the program shows while
    // it is up, takes the keyboard, and nothing below it takes input.
    void aModalScreenStaysOnTop()
    {
        showAll();
        Screen winner("Gewonnen");
        m_host->adopt(*winner.window);
        connect(winner.button, &QPushButton::clicked, winner.window.get(), &QWidget::close);
        QSignalSpy gameLeft(m_game->left, &QShortcut::activated);
        QSignalSpy gamePressed(m_game->button, &QPushButton::clicked);
        QWidget *modalOnTop = nullptr;
        QStringList stackWhileModal;
        QTimer::singleShot(0, [&] {
            modalOnTop = FormWindow::modalOnTop();
            m_setup->window->showModeless(); // shown behind it
            stackWhileModal = m_host->stack();
            QTest::keyClick(m_game->button, Qt::Key_Left);
            QTest::mouseClick(m_game->button, Qt::LeftButton);
            QTest::keyClick(m_host->windowHandle(), Qt::Key_Return); // the winner's button closes it
        });
        winner.window->showModal();
        QCOMPARE(modalOnTop, winner.window.get());
        QCOMPARE(stackWhileModal, QStringList({"SpektrolinoStart", "Farbabmusterung", "Spektrolino", "Gewonnen"}));
        QCOMPARE(gameLeft.count(), 0);
        QCOMPARE(gamePressed.count(), 0);
        QVERIFY(!winner.window->isVisible() || !winner.window->isShownModally());
        QCOMPARE(FormWindow::modalOnTop(), nullptr);
    }

    // A screen shown over others makes them let go of the pictures they
    // unpacked.
    void coveredScreensLetGoOfTheirPictures()
    {
        showAll();
        QTemporaryDir dir;
        const QString file = dir.filePath("bild.png");
        QImage drawn(8, 4, QImage::Format_RGB32);
        drawn.fill(Qt::blue);
        QVERIFY(drawn.save(file));
        auto *image = new ImageControl(m_game->window.get());
        image->setGeometry(0, 0, 8, 4);
        image->setSharedPicture(file);
        QCOMPARE(image->picture().size(), QSize(8, 4));
        const qint64 held = ImageControl::sharedPicture(file).cacheKey();

        m_list->window->showModeless();
        QCOMPARE(m_host->top(), m_list->window.get());
        QVERIFY(ImageControl::sharedPicture(file).cacheKey() != held);
    }

    // The window manager's close closes the screen on top; the window closes
    // only with the last screen.
    void closingTheWindowClosesTheScreenOnTop()
    {
        showAll();
        QVERIFY(!m_host->close());
        QCOMPARE(m_host->stack(), QStringList({"SpektrolinoStart", "Spektrolino"}));
        QVERIFY(!m_host->close());
        QVERIFY(m_host->close());
        QVERIFY(!m_host->isVisible());
    }
};

QTEST_MAIN(ScreenHostTest)
#include "tst_screenhost.moc"
