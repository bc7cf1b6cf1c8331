#include "game/Konfiguration1.h"
#include "game/Spieler1.h"
#include "platform/controls/PackedColour.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <memory>

// One player's record and the panel on the game screen that shows it.
class SpielerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_fenster;

    static QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }
    static QColor background(const QWidget *widget) { return widget->palette().color(QPalette::Window); }

private slots:
    void init()
    {
        m_fenster = std::make_unique<QWidget>();
        m_fenster->resize(808, 601);
        Konfiguration = new TKonfiguration;
        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Konfiguration->SpielerName[1] = QStringLiteral("Bernd");
    }
    void cleanup()
    {
        m_fenster.reset();
        delete Konfiguration;
        Konfiguration = nullptr;
    }

    void panelStandsBesideThePlayField_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("links");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << 435 << "Anna";
        QTest::newRow("second") << 1 << 595 << "Bernd";
    }
    // 150 x 290 at top 55, left 435 + index x 160; the title strip covers
    // its top 27 pixels with the name in white on the title blue.
    void panelStandsBesideThePlayField()
    {
        QFETCH(int, index);
        QFETCH(int, links);
        QFETCH(QString, name);
        TSpieler spieler(index, m_fenster.get());
        QCOMPARE(spieler.Rahmen->parentWidget(), m_fenster.get());
        QCOMPARE(spieler.Rahmen->geometry(), QRect(links, 55, 150, 290));
        QCOMPARE(spieler.Rahmen->title(), name);
        QCOMPARE(spieler.Titelrahmen->parentWidget(), m_fenster.get());
        QCOMPARE(spieler.Titelrahmen->geometry(), QRect(links, 55, 150, 27));
        QCOMPARE(spieler.Titel->parentWidget(), spieler.Titelrahmen);
        QCOMPARE(spieler.Titel->geometry(), QRect(2, 7, 146, 18));
        QCOMPARE(spieler.Titel->text(), name);
        QCOMPARE(spieler.Titel->font().pointSize(), 10);
        QCOMPARE(background(spieler.Titel), toQColor(TitelBlau));
        QCOMPARE(textColour(spieler.Titel), toQColor(clWhite));
        QCOMPARE(background(spieler.Rahmen), toQColor(clBtnFace));
        // The strip lies above the panel.
        const QObjectList geschwister = m_fenster->children();
        QVERIFY(geschwister.indexOf(spieler.Titelrahmen) > geschwister.indexOf(spieler.Rahmen));
    }

    // Ten level captions from "Level 1:" to "Level 10:", the first red, the
    // others black; empty bars; "Fehler " in blue; "Punkte" in red; " 0".
    void newPlayerShowsAnEmptyRecord()
    {
        TSpieler spieler(0, m_fenster.get());
        QCOMPARE(spieler.Level, 1);
        QCOMPARE(spieler.Punkte, 0);
        QCOMPARE(spieler.Fehler, 0);
        const int h = spieler.LevelText[0]->fontMetrics().height();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(spieler.Treffer[i], 0);
            const QLabel *text = spieler.LevelText[i];
            QCOMPARE(text->parentWidget(), spieler.Rahmen);
            QCOMPARE(text->text(), QStringLiteral("Level %1:").arg(i + 1));
            QCOMPARE(text->font().family(), QStringLiteral("Arial"));
            QCOMPARE(text->font().pointSize(), 10);
            QCOMPARE(text->pos(), QPoint(5, 35 + i * (h + 5)));
            QVERIFY(text->isVisibleTo(spieler.Rahmen));
            QCOMPARE(textColour(text), toQColor(i == 0 ? clRed : clBlack));
            const QProgressBar *balken = spieler.LevelBalken[i];
            QCOMPARE(balken->pos(), QPoint(90, text->y()));
            QCOMPARE(balken->width(), 52);
            QCOMPARE(balken->minimum(), 0);
            QCOMPARE(balken->maximum(), 5);
            QCOMPARE(balken->value(), 0);
            QVERIFY(balken->isVisibleTo(spieler.Rahmen));
        }
        QCOMPARE(spieler.FehlerText->text(), QStringLiteral("Fehler "));
        QCOMPARE(spieler.FehlerText->pos(), QPoint(5, 10 * h + 85));
        QCOMPARE(textColour(spieler.FehlerText), toQColor(clBlue));
        QCOMPARE(spieler.FehlerBalken->pos(), QPoint(90, 10 * h + 85));
        QCOMPARE(spieler.FehlerBalken->value(), 0);
        QCOMPARE(spieler.FehlerBalken->maximum(), 5);
        QCOMPARE(spieler.PunkteText->text(), QStringLiteral("Punkte"));
        QCOMPARE(spieler.PunkteText->pos(), QPoint(5, 11 * h + 90));
        QCOMPARE(textColour(spieler.PunkteText), toQColor(clRed));
        QCOMPARE(spieler.PunkteWert->text(), QStringLiteral(" 0"));
        QCOMPARE(spieler.PunkteWert->pos(), QPoint(90, 11 * h + 90));
        QCOMPARE(textColour(spieler.PunkteWert), toQColor(clBlack));
        // Everything fits in the panel.
        QVERIFY(spieler.PunkteText->geometry().bottom() < 290);
    }

    // The panel shows the record it is given, the current level in red and
    // a negative score with its sign after the blank.
    void panelShowsTheRecord()
    {
        TSpieler spieler(0, m_fenster.get());
        spieler.Level = 10;
        spieler.Treffer[0] = 5;
        spieler.Treffer[9] = 3;
        spieler.Fehler = 5;
        spieler.Punkte = -20;
        spieler.Anzeigen();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(textColour(spieler.LevelText[i]), toQColor(i == 9 ? clRed : clBlack));
        QCOMPARE(spieler.LevelBalken[0]->value(), 5);
        QCOMPARE(spieler.LevelBalken[9]->value(), 3);
        QCOMPARE(spieler.FehlerBalken->value(), 5);
        QCOMPARE(spieler.PunkteWert->text(), QStringLiteral(" -20"));

        spieler.Fehler = 0;
        spieler.Anzeigen();
        QCOMPARE(spieler.FehlerBalken->value(), 0);
    }

    // Only the panel's own font turns red; the labels keep their colours.
    void highlightingReddensOnlyThePanel()
    {
        TSpieler spieler(1, m_fenster.get());
        spieler.Hervorheben();
        QCOMPARE(textColour(spieler.Rahmen), toQColor(clRed));
        QCOMPARE(textColour(spieler.LevelText[0]), toQColor(clRed));
        QCOMPARE(textColour(spieler.LevelText[1]), toQColor(clBlack));
        QCOMPARE(textColour(spieler.FehlerText), toQColor(clBlue));
        QCOMPARE(textColour(spieler.PunkteText), toQColor(clRed));
        QCOMPARE(textColour(spieler.PunkteWert), toQColor(clBlack));
    }

    // A destroyed player's panel vanishes at once and is deleted by the
    // event loop.
    void destroyedPlayerTakesItsPanel()
    {
        auto *spieler = new TSpieler(0, m_fenster.get());
        QPointer<QGroupBox> rahmen = spieler->Rahmen;
        QPointer<QGroupBox> titelrahmen = spieler->Titelrahmen;
        delete spieler;
        QVERIFY(!rahmen->isVisibleTo(m_fenster.get()));
        QVERIFY(!titelrahmen->isVisibleTo(m_fenster.get()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!rahmen);
        QVERIFY(!titelrahmen);
        QVERIFY(m_fenster->findChildren<QWidget *>().isEmpty());
    }
};

QTEST_MAIN(SpielerTest)
#include "tst_spieler.moc"
