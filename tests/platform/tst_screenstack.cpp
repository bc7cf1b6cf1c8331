#include "platform/controls/FormWindow.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/ScreenStack.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A screen with one default button and, like the game screen, the arrow keys
// as shortcuts of the window.
struct Screen
{
    std::unique_ptr<FormWindow> window;
    QPushButton *button = nullptr;
    QShortcut *left = nullptr;

    Screen(const QString &name, bool main)
        : window(std::make_unique<FormWindow>(QSize(300, 200), name, name))
    {
        if (main)
            window->makeMainWindow();
        button = new QPushButton(name, window.get());
        button->setDefault(true);
        left = new QShortcut(QKeySequence(Qt::Key_Left), window.get());
        left->setContext(Qt::WindowShortcut);
        button->setFocus();
    }
};

} // namespace

// A covered screen never keeps the keyboard: its activation passes to the
// screen on top, and a key that reaches it first goes there, shortcuts and all.
class ScreenStackTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScreenStack> m_stack;
    std::unique_ptr<Screen> m_start, m_setup, m_game;

private slots:
    void init()
    {
        m_stack = std::make_unique<ScreenStack>();
        m_start = std::make_unique<Screen>("SpektrolinoStart", true);
        m_setup = std::make_unique<Screen>("Spektrolino", false);
        m_game = std::make_unique<Screen>("Farbabmusterung", false);
        for (Screen *screen : {m_start.get(), m_setup.get(), m_game.get()}) {
            screen->window->showModeless();
            QVERIFY(QTest::qWaitForWindowActive(screen->window.get()));
        }
    }

    void cleanup()
    {
        m_game.reset();
        m_setup.reset();
        m_start.reset();
        m_stack.reset();
    }

    // The screen shown last and still shown is on top, whatever the window
    // system activated; a covered screen the program shows again comes on
    // top, as the next-player screen shown at a game's start under the game
    // screen does at the turn's end.
    void theScreenShownLastIsOnTop()
    {
        QCOMPARE(m_stack->top(), m_game->window.get());
        m_game->window->hide();
        QCOMPARE(m_stack->top(), m_setup->window.get());
        m_game->window->show();
        QCOMPARE(m_stack->top(), m_game->window.get());
        m_setup->window->showModeless();
        QCOMPARE(m_stack->top(), m_setup->window.get());
        QTRY_COMPARE(QApplication::activeWindow(), m_setup->window.get());
    }

    // As a taskbar entry or Alt-Tab does: the start screen activated passes
    // the activation on to the game, and so does the covered setup screen.
    void anActivatedCoveredScreenPassesTheActivationOn_data()
    {
        QTest::addColumn<int>("covered"); // 0 the start screen, 1 the setup screen
        QTest::newRow("start screen") << 0;
        QTest::newRow("setup screen") << 1;
    }
    void anActivatedCoveredScreenPassesTheActivationOn()
    {
        QFETCH(int, covered);
        FormWindow *window = (covered == 0 ? m_start : m_setup)->window.get();
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_game->window.get());
    }

    // The screen on top keeps its own activation, and a screen alone is on top.
    void theScreenOnTopKeepsItsActivation()
    {
        m_game->window->hide();
        m_setup->window->hide();
        m_start->window->activateWindow();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), m_start->window.get());
    }

    // Return reaches the game screen's default button, not the covered start
    // screen's; an arrow key answers through the game screen's shortcut. Sent
    // before the activation has passed on, as keys typed at once are.
    void aKeyForACoveredScreenGoesToTheScreenOnTop()
    {
        QSignalSpy startPressed(m_start->button, &QPushButton::clicked);
        QSignalSpy gamePressed(m_game->button, &QPushButton::clicked);
        QSignalSpy startLeft(m_start->left, &QShortcut::activated);
        QSignalSpy gameLeft(m_game->left, &QShortcut::activated);
        m_start->window->activateWindow();
        QCOMPARE(QApplication::activeWindow(), m_start->window.get()); // not yet passed on

        QTest::keyClick(m_start->button, Qt::Key_Left);
        QTest::keyClick(m_start->button, Qt::Key_Return);
        QCOMPARE(startLeft.count(), 0);
        QCOMPARE(startPressed.count(), 0);
        QCOMPARE(gameLeft.count(), 1);
        QCOMPARE(gamePressed.count(), 1);
        QCOMPARE(QApplication::activeWindow(), m_game->window.get());
    }

    // A screen shown over others makes them let go of the pictures they
    // unpacked.
    void coveredScreensLetGoOfTheirPictures()
    {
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

        Screen next("NaechsterSpieler", false);
        next.window->showModeless();
        QCOMPARE(m_stack->top(), next.window.get());
        QVERIFY(ImageControl::sharedPicture(file).cacheKey() != held);
    }

    // A modal box over the screens takes the activation and the keys.
    void aModalBoxIsOnTopOfEveryScreen()
    {
        QMessageBox box(QMessageBox::Warning, "Error", "Error", QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(m_stack->top(), &box);
        m_start->window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &box);
    }
};

QTEST_MAIN(ScreenStackTest)
#include "tst_screenstack.moc"
