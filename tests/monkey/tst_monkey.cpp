#include "app/ScreenSet.h"
#include "game/Farbabmiusterung1.h"
#include "game/Hardware1.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "game/MediaFiles.h"
#include "game/Tafel1.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/FormWindow.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/Centring.h"
#include "platform/runtime/FontSubstitutes.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/Pause.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundEngine.h"
#include "screens/Gewonnen1.h"
#include "screens/Spektrolino1.h"
#include "tests/support/ScreensFixtures.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using screensfixture::TempDirectory;

namespace {

QtMessageHandler testMessageHandler = nullptr;

// The offscreen platform says so at every window raised; the rest goes to
// the test log.
void quietenPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    testMessageHandler(type, context, message);
}

// Its own generator with a fixed seed: the game draws from ProcessRandom, and
// the monkey must not change the game's draws, nor they the monkey's.
constexpr std::mt19937::result_type MonkeySeed = 20240611;
constexpr int Actions = 10'000;
constexpr int RememberedActions = 25;

// Clicks and keys at random on whatever screen is in front, one action per
// turn of the event loop. Each turn is a posted call that first posts the
// next, so the monkey goes on inside modal loops (the winner screen) and
// inside the game's pause, where its input waits like a player's would.
class Monkey : public QObject
{
public:
    Monkey(const std::vector<FormWindow *> &screens, int actions)
        : m_random(MonkeySeed)
        , m_actions(actions)
    {
        for (FormWindow *screen : screens) {
            screen->installEventFilter(this);
            if (screen->isVisible())
                m_order.push_back(screen);
        }
    }

    // Runs the actions in loop, which is quit once they are done and no
    // modal screen, popup or pause is left open.
    void run(QEventLoop &loop)
    {
        m_loop = &loop;
        QTimer::singleShot(0, this, [this] { turn(); });
        loop.exec();
    }

    int done = 0;
    int endeSpared = 0;               // actions on the setup screen's "Ende", which would end the test run
    std::map<QString, int> shows;     // screen class -> times shown
    std::map<QString, int> actionsOn; // screen class -> actions while in front
    QString firstViolation;
    QStringList recent; // the last actions, for a report

private:
    void turn()
    {
        if (m_finished)
            return;
        QTimer::singleShot(0, this, [this] { turn(); }); // first: this turn may not return for a while
        checkInvariants();
        if (done < m_actions) {
            ++done;
            act();
        } else if (!closeWhatIsOpen()) {
            m_finished = true;
            m_loop->quit();
        }
    }

    // At the end: popups and modal screens are closed the way a player would.
    // Returns false once nothing is left open and no handler runs.
    bool closeWhatIsOpen()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
            return true;
        }
        if (QWidget *modal = FormWindow::modalOnTop()) {
            if (modal == Gewonnen)
                Gewonnen->ok->click();
            else
                modal->close();
            return true;
        }
        return HandlerGuard::depth() > 0;
    }

    // The screen in front: a popup, a modal screen, else the screen shown or
    // activated last that is still visible.
    QWidget *front() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = FormWindow::modalOnTop())
            return modal;
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
            if ((*it)->isVisible())
                return *it;
        return nullptr;
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void act()
    {
        QWidget *screen = front();
        if (!screen) {
            note(QStringLiteral("no screen visible"));
            return;
        }
        ++actionsOn[QString::fromLatin1(screen->metaObject()->className())];
        if (below(100) < m_answerPercent && answer(screen))
            return;
        const int kind = below(100);
        if (kind < 45)
            clickChild(screen);
        else if (kind < 70)
            clickPoint(screen);
        else
            pressKey(screen);
    }

    // A player's answer, mostly the right one: pure chance would end every
    // game long before a level rise or the winner screen.
    bool answer(QWidget *screen)
    {
        if (screen != Farbabmusterung || !Farbabmusterung->SpielLaeuft())
            return false;
        TTafel *first = Tafeln[Farbabmusterung->ErsteTafel];
        TTafel *second = Tafeln[Farbabmusterung->ZweiteTafel];
        if (!first || !second || !first->Flaeche->isVisible() || !second->Flaeche->isVisible())
            return false;
        const bool firstIsBrighter = first->Modus > second->Modus;
        const bool right = below(5) != 0;
        TTafel *choice = firstIsBrighter == right ? first : second;
        note(QStringLiteral("answer %1").arg(right ? QStringLiteral("right") : QStringLiteral("wrong")));
        click(choice->Flaeche, choice->Flaeche->rect().center(), Qt::LeftButton);
        return true;
    }

    void clickChild(QWidget *screen)
    {
        QList<QWidget *> candidates;
        for (QWidget *child : screen->findChildren<QWidget *>())
            if (child->isVisible() && child->isEnabled())
                candidates.append(child);
        if (candidates.isEmpty()) {
            clickPoint(screen);
            return;
        }
        QWidget *target = candidates.at(below(int(candidates.size())));
        const QPoint point(below(std::max(1, target->width())), below(std::max(1, target->height())));
        click(target, point, randomButton());
    }

    // As the window system would deliver it: to the child under the point.
    void clickPoint(QWidget *screen)
    {
        const QPoint point(below(std::max(1, screen->width())), below(std::max(1, screen->height())));
        QWidget *target = screen->childAt(point);
        if (!target)
            target = screen;
        click(target, target->mapFrom(screen, point), randomButton());
    }

    Qt::MouseButton randomButton()
    {
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        return buttons[below(int(std::size(buttons)))];
    }

    void click(QWidget *target, QPoint point, Qt::MouseButton button)
    {
        if (isSetupEnde(target)) {
            ++endeSpared;
            note(QStringLiteral("spared a click on Ende"));
            return;
        }
        const QString name = button == Qt::LeftButton    ? QStringLiteral("left")
                             : button == Qt::RightButton ? QStringLiteral("right")
                                                         : QStringLiteral("middle");
        note(QStringLiteral("%1 click on %2 at %3,%4").arg(name).arg(describe(target)).arg(point.x()).arg(point.y()));
        // Press and release apart: the press may run a modal screen or end
        // the game, and the release must not go to a widget that is gone.
        QPointer<QWidget> guard(target);
        QTest::mousePress(target, button, {}, point);
        if (guard)
            QTest::mouseRelease(target, button, {}, point);
    }

    void pressKey(QWidget *screen)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target || (target != screen && !screen->isAncestorOf(target)))
            target = screen->focusWidget() ? screen->focusWidget() : screen;

        // Letters weigh most (names are typed); Enter is the main key or the keypad's.
        static constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Escape,
                                           Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down,
                                           Qt::Key_A,      Qt::Key_A,     Qt::Key_A};
        Qt::Key key = keys[below(int(std::size(keys)))];
        if (key == Qt::Key_Return && below(2) == 0)
            key = Qt::Key_Enter;
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter presses the focused or default button of the setup screen.
        if (enter && screen == Spektrolino && (Spektrolino->Ende->isDefault() || isSetupEnde(target))) {
            ++endeSpared;
            note(QStringLiteral("spared Enter on Ende"));
            return;
        }
        QPointer<QWidget> guard(target);
        if (key == Qt::Key_A) {
            const char letter = char((below(2) ? 'a' : 'A') + below(26));
            note(QStringLiteral("key '%1' to %2").arg(QLatin1Char(letter)).arg(describe(target)));
            QTest::keyPress(target, letter);
            if (guard)
                QTest::keyRelease(target, letter);
        } else if (key == Qt::Key_Backtab) {
            note(QStringLiteral("key Shift+Tab to %1").arg(describe(target)));
            QTest::keyPress(target, Qt::Key_Tab, Qt::ShiftModifier);
            if (guard)
                QTest::keyRelease(target, Qt::Key_Tab, Qt::ShiftModifier);
        } else {
            note(QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), describe(target)));
            QTest::keyPress(target, key);
            if (guard)
                QTest::keyRelease(target, key);
        }
    }

    static bool isSetupEnde(const QWidget *widget)
    {
        return Spektrolino && widget && (widget == Spektrolino->Ende || Spektrolino->Ende->isAncestorOf(widget));
    }

    static QString describe(const QWidget *widget)
    {
        QString text = QString::fromLatin1(widget->metaObject()->className());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text += QStringLiteral(" \"%1\"").arg(button->text());
        if (const QWidget *window = widget->window(); window != widget)
            text += QStringLiteral(" in %1").arg(QString::fromLatin1(window->metaObject()->className()));
        return text;
    }

    void note(const QString &action)
    {
        recent.append(QStringLiteral("%1: %2").arg(done).arg(action));
        if (recent.size() > RememberedActions)
            recent.removeFirst();
    }

    // What holds whenever no handler, pause or modal screen is in between:
    // the model objects live; a hidden game screen means no game; a running
    // game shows exactly its two patches and no reveal.
    void checkInvariants()
    {
        if (!firstViolation.isEmpty() || HandlerGuard::depth() > 0 || FormWindow::modalOnTop()
            || QApplication::activePopupWidget())
            return;
        QString violation;
        if (!Konfiguration || !Levelstand || !Tonausgabe || !Farbabmusterung) {
            violation = QStringLiteral("a model object or the game screen is gone");
        } else if (!Farbabmusterung->isVisible() && Farbabmusterung->SpielLaeuft()) {
            violation = QStringLiteral("a game runs behind a hidden game screen");
        } else if (Farbabmusterung->SpielLaeuft()) {
            int shapes = 0;
            int reveals = 0;
            for (const TTafel *patch : Tafeln) {
                if (!patch) {
                    violation = QStringLiteral("a running game without its three patches");
                    break;
                }
                shapes += patch->Flaeche->isVisible() ? 1 : 0;
                reveals += patch->Animation->isVisible() ? 1 : 0;
            }
            if (violation.isEmpty() && (shapes != 2 || reveals != 0))
                violation = QStringLiteral("a running game shows %1 patches and %2 reveals").arg(shapes).arg(reveals);
        }
        if (!violation.isEmpty())
            firstViolation = QStringLiteral("after %1 actions: %2").arg(done).arg(violation);
    }

    // Keeps the order in which the screens came to the front.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            auto *screen = static_cast<QWidget *>(watched);
            if (event->type() == QEvent::Show) {
                ++shows[QString::fromLatin1(screen->metaObject()->className())];
                // Every other game is played in earnest, long enough to be won;
                // in the others the answers are rare among the random actions.
                if (screen == Farbabmusterung)
                    m_answerPercent = below(2) == 0 ? 90 : 30;
            }
            m_order.erase(std::remove(m_order.begin(), m_order.end(), screen), m_order.end());
            m_order.push_back(screen);
        }
        return QObject::eventFilter(watched, event);
    }

    std::mt19937 m_random;
    int m_actions;
    std::vector<QWidget *> m_order;
    QEventLoop *m_loop = nullptr;
    bool m_finished = false;
    int m_answerPercent = 30;
};

void copyRunMedia(const TemporaryWorkingDirectory &dir)
{
    const QDir run(QStringLiteral(SPEKTROLINO_RUN_DIR));
    for (const char *name : MediaFiles::workingDirectoryFiles) {
        const QString file = QString::fromLatin1(name);
        QVERIFY2(QFile::copy(run.filePath(file), dir.filePath(file)), name);
    }
}

} // namespace

// The whole program under ten thousand random clicks and keys.
class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testMessageHandler = qInstallMessageHandler(quietenPlatformNoise);
        installFontSubstitutes();
        ScreenSet::applyUniformLook();
    }

    // Nothing crashes or ends the program, and afterwards the program still
    // holds together: the model objects live, a game runs only on a visible
    // game screen and then shows exactly two patches (checked between
    // actions too). The sanitizers and the leak check watch the rest.
    void cleanupTestCase() { qInstallMessageHandler(testMessageHandler); }

    void randomActionsKeepTheProgramWhole()
    {
        TemporaryWorkingDirectory dir;
        copyRunMedia(dir);
        if (QTest::currentTestFailed())
            return;
        TempDirectory temp(dir.path());
        ErrorRecorder errors;
        Pause::Shorten pause(1);
        DesktopSizeOverride desktop(QSize(1024, 768));

        ScreenSet screenSet;
        screenSet.start();
        QTRY_COMPARE(screenSet.screens().size(), ScreenSet::countAtStart()); // built after the first frame
        screenSet.createHiddenScreens(); // and those built on first use, for the monkey to find
        // The real sound stack on the tests' null sink: every quick answer
        // cuts off the cue before it, as a quick player's would.
        QVERIFY2(Tonausgabe->TonAn == 1, "no sound output: the tests' PulseAudio null sink is missing");

        QElapsedTimer clock;
        clock.start();
        Monkey monkey(screenSet.screens(), Actions);
        QEventLoop loop;
        monkey.run(loop);

        const auto list = [](const std::map<QString, int> &counts) {
            QString text;
            for (const auto &[screen, count] : counts)
                text += QStringLiteral(" %1 %2").arg(screen).arg(count);
            return text;
        };
        qInfo("%d actions in %lld ms, %d on Ende spared; shown:%s; actions on:%s; %lld error messages", monkey.done,
              clock.elapsed(), monkey.endeSpared, qPrintable(list(monkey.shows)), qPrintable(list(monkey.actionsOn)),
              static_cast<long long>(errors.texts.size()));
        if (monkey.done != Actions || !monkey.firstViolation.isEmpty())
            qInfo("last actions:\n  %s", qPrintable(monkey.recent.join(QStringLiteral("\n  "))));

        QVERIFY2(monkey.done == Actions, "the program ended early");
        QVERIFY2(monkey.firstViolation.isEmpty(), qPrintable(monkey.firstViolation));
        QVERIFY(Konfiguration && Levelstand && Tonausgabe);
        QVERIFY(SoundBackend::engine()->statistics().bytesWritten > 0);
        QVERIFY(Farbabmusterung->isVisible() || !Farbabmusterung->SpielLaeuft());
        // Without a game the monkey would have tested little.
        QVERIFY(monkey.shows[QStringLiteral("TFarbabmusterung")] > 0);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
