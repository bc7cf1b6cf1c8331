/*
 * Builds players against a bare, never shown window and reads the result back from their public
 * widgets: geometry, texts, palette colours and bar values. Every test starts with a fresh window
 * and a fresh global Konfiguration from init(), and a player must be built after both exist. The
 * later tests change the record or call Hervorheben(), then look at the same widgets again; the
 * last one follows the widgets past the player's own end.
 */
#include "game/Konfiguration1.h"
#include "game/Spieler1.h"
#include "platform/controls/PackedColour.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <memory>

// One player's record and the panel on the game screen that shows it.
class PlayerPanelTest : public QObject
{
    Q_OBJECT

private:
    // Parent of both the panel and its title strip, so it must outlive the player under test.
    std::unique_ptr<QWidget> m_window;

    // Colours are read from the palette, not from painted pixels, so nothing has to be on screen.
    static QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }
    static QColor background(const QWidget *widget) { return widget->palette().color(QPalette::Window); }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(808, 601);
        // A player is given only its index and its parent; the names expected in the titles reach
        // it through this global, which therefore has to be filled before any player is built.
        Konfiguration = new TKonfiguration;
        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Konfiguration->SpielerName[1] = QStringLiteral("Bernd");
    }
    void cleanup()
    {
        // The test's player is gone by now, but its frames may still be waiting for their deferred
        // deletion; as children of the window they are destroyed here with it.
        m_window.reset();
        delete Konfiguration;
        Konfiguration = nullptr;
    }

    void panelStandsBesideThePlayField_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << 435 << "Anna";
        QTest::newRow("second") << 1 << 595 << "Bernd";
    }
    // 150 x 290 at top 55, left 435 + index x 160; the title strip covers
    // its top 27 pixels with the name in white on the title blue.
    void panelStandsBesideThePlayField()
    {
        QFETCH(int, index);
        QFETCH(int, left);
        QFETCH(QString, name);
        TSpieler player(index, m_window.get());
        QCOMPARE(player.Rahmen->parentWidget(), m_window.get());
        QCOMPARE(player.Rahmen->geometry(), QRect(left, 55, 150, 290));
        QCOMPARE(player.Rahmen->title(), name);
        QCOMPARE(player.Titelrahmen->parentWidget(), m_window.get());
        QCOMPARE(player.Titelrahmen->geometry(), QRect(left, 55, 150, 27));
        QCOMPARE(player.Titel->parentWidget(), player.Titelrahmen);
        // Relative to the strip, not the window: 2 + 146 = 148 leaves two pixels free on the right
        // of its 150.
        QCOMPARE(player.Titel->geometry(), QRect(2, 7, 146, 18));
        QCOMPARE(player.Titel->text(), name);
        QCOMPARE(player.Titel->font().pointSize(), 10);
        QCOMPARE(background(player.Titel), toQColor(clTitleBlue));
        QCOMPARE(textColour(player.Titel), toQColor(clWhite));
        QCOMPARE(background(player.Rahmen), toQColor(clBtnFace));
        // The strip lies above the panel.
        const QObjectList siblings = m_window->children();
        // Qt paints siblings in the order of the child list, the later one on top. Both frames
        // start at the same corner, so in the other order the panel would cover the strip.
        QVERIFY(siblings.indexOf(player.Titelrahmen) > siblings.indexOf(player.Rahmen));
    }

    // Ten level captions from "Level 1:" to "Level 10:", the first red, the
    // others black; empty bars; "Fehler " in blue; "Punkte" in red; " 0".
    void newPlayerShowsAnEmptyRecord()
    {
        TSpieler player(0, m_window.get());
        QCOMPARE(player.Level, 1);
        QCOMPARE(player.Punkte, 0);
        QCOMPARE(player.Fehler, 0);
        // The rows are spaced by the real height of the label font, so the expected positions hold
        // whatever size the font has on the machine.
        const int h = player.LevelText[0]->fontMetrics().height();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(player.Treffer[i], 0);
            const QLabel *text = player.LevelText[i];
            QCOMPARE(text->parentWidget(), player.Rahmen);
            QCOMPARE(text->text(), QStringLiteral("Level %1:").arg(i + 1));
            QCOMPARE(text->font().family(), QStringLiteral("Arial"));
            QCOMPARE(text->font().pointSize(), 10);
            QCOMPARE(text->pos(), QPoint(5, 35 + i * (h + 5)));
            // The window is never shown, which makes isVisible() false for everything in it;
            // isVisibleTo() asks whether the label would appear along with the panel.
            QVERIFY(text->isVisibleTo(player.Rahmen));
            QCOMPARE(textColour(text), toQColor(i == 0 ? clRed : clBlack));
            const QProgressBar *bar = player.LevelBalken[i];
            QCOMPARE(bar->pos(), QPoint(90, text->y()));
            QCOMPARE(bar->width(), 52);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 5);
            QCOMPARE(bar->value(), 0);
            QVERIFY(bar->isVisibleTo(player.Rahmen));
        }
        QCOMPARE(player.FehlerText->text(), QStringLiteral("Fehler "));
        // The level rows simply go on: row 10 is at 35 + 10 * (h + 5) = 10 * h + 85, and the score
        // below it is row 11 at 11 * h + 90. With h = 16 these are 245 and 266.
        QCOMPARE(player.FehlerText->pos(), QPoint(5, 10 * h + 85));
        QCOMPARE(textColour(player.FehlerText), toQColor(clBlue));
        QCOMPARE(player.FehlerBalken->pos(), QPoint(90, 10 * h + 85));
        QCOMPARE(player.FehlerBalken->value(), 0);
        QCOMPARE(player.FehlerBalken->maximum(), 5);
        QCOMPARE(player.PunkteText->text(), QStringLiteral("Punkte"));
        QCOMPARE(player.PunkteText->pos(), QPoint(5, 11 * h + 90));
        QCOMPARE(textColour(player.PunkteText), toQColor(clRed));
        QCOMPARE(player.PunkteWert->text(), QStringLiteral(" 0"));
        QCOMPARE(player.PunkteWert->pos(), QPoint(90, 11 * h + 90));
        QCOMPARE(textColour(player.PunkteWert), toQColor(clBlack));
        // Everything fits in the panel.
        QVERIFY(player.PunkteText->geometry().bottom() < 290);
    }

    // The panel shows the record it is given, the current level in red and
    // a negative score with its sign after the blank.
    void panelShowsTheRecord()
    {
        TSpieler player(0, m_window.get());
        // Level counts from 1 but the arrays from 0, so level 10 belongs to index 9, the last
        // label and bar.
        player.Level = 10;
        player.Treffer[0] = 5;
        player.Treffer[9] = 3;
        player.Fehler = 5;
        player.Punkte = -20;
        player.Anzeigen();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(textColour(player.LevelText[i]), toQColor(i == 9 ? clRed : clBlack));
        QCOMPARE(player.LevelBalken[0]->value(), 5);
        QCOMPARE(player.LevelBalken[9]->value(), 3);
        QCOMPARE(player.FehlerBalken->value(), 5);
        QCOMPARE(player.PunkteWert->text(), QStringLiteral(" -20"));

        // A full bar has to go back to empty as well, not only fill up.
        player.Fehler = 0;
        player.Anzeigen();
        QCOMPARE(player.FehlerBalken->value(), 0);
    }

    // Only the panel's own font turns red; the labels keep their colours.
    void highlightingReddensOnlyThePanel()
    {
        TSpieler player(1, m_window.get());
        player.Hervorheben();
        QCOMPARE(textColour(player.Rahmen), toQColor(clRed));
        QCOMPARE(textColour(player.LevelText[0]), toQColor(clRed));
        // A Qt child takes over its parent's palette where it has set no colour of its own, so a
        // label without one would turn red here. The black and blue labels show this; the first
        // level and "Punkte" are red from construction on.
        QCOMPARE(textColour(player.LevelText[1]), toQColor(clBlack));
        QCOMPARE(textColour(player.FehlerText), toQColor(clBlue));
        QCOMPARE(textColour(player.PunkteText), toQColor(clRed));
        QCOMPARE(textColour(player.PunkteWert), toQColor(clBlack));
    }

    // A destroyed player's panel vanishes at once and is deleted by the
    // event loop.
    void destroyedPlayerTakesItsPanel()
    {
        auto *player = new TSpieler(0, m_window.get());
        // QPointer turns null when its object is destroyed, which lets the test tell a hidden
        // frame from a deleted one.
        QPointer<QGroupBox> frame = player->Rahmen;
        QPointer<QGroupBox> titleFrame = player->Titelrahmen;
        delete player;
        // The frames may still be used here, because only the event loop deletes them, and it has
        // not run since the delete.
        QVERIFY(!frame->isVisibleTo(m_window.get()));
        QVERIFY(!titleFrame->isVisibleTo(m_window.get()));
        // Does the event loop's part by hand: deferred deletions are not carried out by ordinary
        // event processing inside a test function.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frame);
        QVERIFY(!titleFrame);
        // Counts descendants at every depth, so labels and bars must be gone along with the two
        // frames.
        QVERIFY(m_window->findChildren<QWidget *>().isEmpty());
    }
};

QTEST_MAIN(PlayerPanelTest)
#include "tst_playerpanel.moc"
