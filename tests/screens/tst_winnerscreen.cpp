#include "game/Farbabmiusterung1.h"
#include "game/Konfiguration1.h"
#include "game/Spieler1.h"
#include "highscore/HighScore1.h"
#include "highscore/HighScoreLocation.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "screens/Gewonnen1.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/ScreensFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using screensfixture::Program;

Q_DECLARE_METATYPE(Planted)

namespace {

// The two players of a game that has just been won, as the game holds them.
class Players
{
public:
    Players(std::int32_t firstPoints, std::int32_t secondPoints)
        : m_first(0, Farbabmusterung)
        , m_second(1, Farbabmusterung)
    {
        m_first.Punkte = firstPoints;
        m_second.Punkte = secondPoints;
        m_list[0] = &m_first;
        m_list[1] = &m_second;
        Spielerliste = m_list;
    }
    ~Players() { Spielerliste = nullptr; }
    Players(const Players &) = delete;
    Players &operator=(const Players &) = delete;

private:
    TSpieler m_first;
    TSpieler m_second;
    TSpieler *m_list[2] = {};
};

QByteArray highScoreFile()
{
    QFile file(QDir(qEnvironmentVariable("TEMP")).filePath(HighScoreLocation::FileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first 114 bytes of a record: score, blank, name, blank, CR LF.
QByteArray recordText(std::int32_t points, const QByteArray &name)
{
    return QByteArray::number(points).rightJustified(10, ' ') + ' ' + name.leftJustified(100, ' ') + " \r\n";
}

// Runs what while the winner screen is up, then presses its Ok.
void whileShown(std::function<void()> what)
{
    QTimer::singleShot(0, Gewonnen, [what] {
        what();
        if (Gewonnen->isVisible())
            Gewonnen->ok->click();
    });
}

} // namespace

// The winner screen names the winner, shows the points with a leading blank,
// has written the result to the high score file before it comes up, and
// stays up until its Ok is pressed.
class WinnerScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsTheDesign()
    {
        Program program;
        TGewonnen &screen = *Gewonnen;
        QCOMPARE(screen.windowTitle(), QStringLiteral("Gewonnen"));
        QCOMPARE(screen.size(), QSize(808, 601));
        QCOMPARE(screen.Image1->geometry(), QRect(0, 0, 816, 300));
        QCOMPARE(screen.Image1->picture().size(), QSize(800, 300));
        QCOMPARE(screen.v->geometry(), QRect(0, 553, 800, 48));
        QCOMPARE(screen.v->picture().size(), QSize(800, 45));
        QCOMPARE(screen.Panel2->geometry(), QRect(0, 300, 816, 255));
        QCOMPARE(screen.ok->parentWidget(), screen.Panel2);
        QCOMPARE(screen.ok->geometry(), QRect(720, 200, 75, 25));
        QVERIFY(screen.ok->isDefault());
        QCOMPARE(screen.Panel1->parentWidget(), screen.Panel2);
        QCOMPARE(screen.Panel1->geometry(), QRect(182, 38, 438, 190));
        QCOMPARE(screen.Panel1->palette().color(QPalette::Window), QColor(215, 215, 215));
        QCOMPARE(screen.Label1->text(), QStringLiteral("Herzlichen Glückwunsch "));
        QCOMPARE(screen.Label3->text(), QStringLiteral("Sie haben gewonnen"));
        QCOMPARE(screen.Label2->text(), QStringLiteral("Anzahl Punkte"));
        QCOMPARE(screen.Label6->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(screen.Uhrenverbrauch->palette().color(QPalette::WindowText), QColor(Qt::blue));
        for (QLabel *label : {screen.Label1, screen.Label6, screen.Label3, screen.Label2, screen.Uhrenverbrauch}) {
            QCOMPARE(label->parentWidget(), screen.Panel1);
            QCOMPARE(label->font().pixelSize(), 24);
            QVERIFY(label->wordWrap());
        }
        QCOMPARE(screen.Label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(screen.Uhrenverbrauch->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // What the screen shows and what the file gets, by winner.
    void showsAndRecordsTheWinner_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("pointsText");
        QTest::newRow("first player") << 0 << QStringLiteral("Anna") << 870 << QStringLiteral(" 870");
        QTest::newRow("second player, negative points")
            << 1 << QStringLiteral("Bernd") << -30 << QStringLiteral(" -30");
        QTest::newRow("empty name") << 0 << QString() << 120 << QStringLiteral(" 120");
        QTest::newRow("name that looks like markup")
            << 1 << QStringLiteral("<b>Zoe</b>") << 50 << QStringLiteral(" 50");
    }
    void showsAndRecordsTheWinner()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, points);
        QFETCH(QString, pointsText);
        Program program;
        Konfiguration->SpielerName[index] = name;
        Konfiguration->SpielerName[1 - index] = QStringLiteral("Verlierer");
        Players players(index == 0 ? points : 999, index == 1 ? points : 999);

        bool wasShown = false;
        QByteArray fileWhileShown;
        whileShown([&] {
            wasShown = Gewonnen->isVisible();
            fileWhileShown = highScoreFile();
        });
        Gewonnen->ZeigeSieger(index);

        QVERIFY(wasShown);
        QVERIFY(!Gewonnen->isVisible());
        QCOMPARE(Gewonnen->Label6->text(), name);
        QCOMPARE(Gewonnen->Uhrenverbrauch->text(), pointsText);
        QCOMPARE(fileWhileShown.size(), 150);
        QCOMPARE(fileWhileShown.left(114), recordText(points, name.toLatin1()));
        // Closing the screen writes nothing more.
        QCOMPARE(highScoreFile(), fileWhileShown);
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A win that cannot be written, whatever stands at the file's path, is
    // reported with the high score file's box before the screen shows, and
    // the screen still congratulates the winner.
    void aWinThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<Planted>("kind");
        QTest::newRow("a pipe") << Planted::Pipe;
        QTest::newRow("a directory") << Planted::Directory;
        QTest::newRow("a dangling link") << Planted::DanglingLink;
    }
    void aWinThatCannotBeWrittenIsReported()
    {
        QFETCH(Planted, kind);
        Program program;
        const QString path = QDir(qEnvironmentVariable("TEMP")).filePath(HighScoreLocation::FileName);
        const QString target = QDir(qEnvironmentVariable("TEMP")).filePath(QStringLiteral("nowhere"));
        QVERIFY(plant(kind, path, target));
        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Players players(870, 0);
        QStringList errorsBeforeShown;
        whileShown([&] { errorsBeforeShown = program.errors.texts; });
        Gewonnen->ZeigeSieger(0);
        QCOMPARE(errorsBeforeShown, QStringList{QStringLiteral("Error Highscore")});
        QCOMPARE(program.errors.texts, QStringList{QStringLiteral("Error Highscore")});
        QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Anna"));
        QVERIFY(!QFileInfo::exists(target));
    }

    // The record is already in the file when the screen becomes visible.
    void recordIsWrittenBeforeTheScreenShows()
    {
        Program program;
        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Players players(870, 0);
        struct ShowWatcher : QObject
        {
            QByteArray fileAtShow;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Show)
                    fileAtShow = highScoreFile();
                return false;
            }
        } watcher;
        Gewonnen->installEventFilter(&watcher);
        whileShown([] {});
        Gewonnen->ZeigeSieger(0);
        Gewonnen->removeEventFilter(&watcher);
        QCOMPARE(watcher.fileAtShow.left(114), recordText(870, "Anna"));
    }

    // A close from outside (the window manager's) does what Ok does: it ends
    // the showing, and the record stays the one written before.
    void closeFromOutsideEndsTheShowingAsOkDoes()
    {
        Program program;
        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Players players(870, 0);
        bool closed = false;
        QTimer::singleShot(0, Gewonnen, [&] {
            closed = closeFromOutside(Gewonnen) && !Gewonnen->isVisible();
            if (!closed)
                Gewonnen->ok->click(); // so the test ends either way
        });
        Gewonnen->ZeigeSieger(0);
        QVERIFY(closed);
        QVERIFY(!Gewonnen->isVisible());
        QCOMPARE(highScoreFile().size(), 150);
        QCOMPARE(highScoreFile().left(114), recordText(870, "Anna"));
        QVERIFY(program.errors.texts.isEmpty());
    }

    // Enter on the shown screen presses Ok, which closes it and ends the showing.
    void enterPressesOk()
    {
        Program program;
        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Players players(870, 0);
        bool closedByEnter = false;
        QTimer::singleShot(0, Gewonnen, [&] {
            QApplication::setActiveWindow(Gewonnen);
            QTest::keyClick(Gewonnen->focusWidget() ? Gewonnen->focusWidget() : Gewonnen, Qt::Key_Return);
            closedByEnter = !Gewonnen->isVisible();
            if (!closedByEnter)
                Gewonnen->ok->click(); // so the test ends either way
        });
        Gewonnen->ZeigeSieger(0);
        QVERIFY(closedByEnter);
    }
};

QTEST_MAIN(WinnerScreenTest)
#include "tst_winnerscreen.moc"
