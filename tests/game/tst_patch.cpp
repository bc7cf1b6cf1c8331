#include "game/Konfiguration1.h"
#include "game/MediaFiles.h"
#include "game/Tafel1.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/ProcessRandom.h"
#include "tests/support/TestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

// One colour patch: its controls in the play field, its base colour and
// deviation drawn by the rules, its mode caption and its placing.
class TafelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryWorkingDirectory> m_dir;
    std::unique_ptr<QGroupBox> m_feld;

    void setLevel(int level) { Konfiguration->Farbabstand = 15 - level; }

private slots:
    void init()
    {
        m_dir = std::make_unique<TemporaryWorkingDirectory>();
        m_dir->write(MediaFiles::revealClip, makeTestClip(13, QSize(60, 50), 1000));
        m_feld = std::make_unique<QGroupBox>();
        m_feld->resize(407, 476);
        Konfiguration = new TKonfiguration;
        Konfiguration->WendeVorgabeAn(1);
        setLevel(1);
    }
    void cleanup()
    {
        m_feld.reset();
        delete Konfiguration;
        Konfiguration = nullptr;
        m_dir.reset();
    }

    // Shape 75 x 75 at top 30 in the grade's outline, the label " " at 67,
    // the reveal animation hidden at top 30 in the clip's own frame size.
    void newPatchStandsInTheField()
    {
        TTafel tafel(m_feld.get());
        QCOMPARE(tafel.Breite, 75);
        QCOMPARE(tafel.Hoehe, 75);
        QCOMPARE(tafel.Oben, 30);
        QCOMPARE(tafel.Flaeche->parentWidget(), m_feld.get());
        QCOMPARE(tafel.Flaeche->geometry(), QRect(0, 30, 75, 75));
        QCOMPARE(tafel.Flaeche->shape(), stEllipse);
        QVERIFY(tafel.Flaeche->isVisibleTo(m_feld.get()));
        QCOMPARE(tafel.Beschriftung->text(), QStringLiteral(" "));
        QCOMPARE(tafel.Beschriftung->y(), 67);
        QVERIFY(tafel.Beschriftung->isVisibleTo(m_feld.get()));
        QCOMPARE(tafel.Animation->fileName(), QString(MediaFiles::revealClip));
        QVERIFY(tafel.Animation->isTransparent());
        QVERIFY(!tafel.Animation->isVisibleTo(m_feld.get()));
        QCOMPARE(tafel.Animation->geometry(), QRect(0, 30, 60, 50));
    }

    void clipThatCannotBeOpenedLeavesNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("RIFF\x04\0\0\0AVI ", 12);
    }
    // The constructor fails with the clip's error and leaves no control in
    // the play field.
    void clipThatCannotBeOpenedLeavesNothingBehind()
    {
        QFETCH(QByteArray, inhalt);
        QFile::remove(m_dir->filePath(MediaFiles::revealClip));
        if (!inhalt.isEmpty())
            m_dir->write(MediaFiles::revealClip, inhalt);
        try {
            TTafel tafel(m_feld.get());
            QFAIL("the patch was made without its clip");
        } catch (const PlatformError &error) {
            QVERIFY2(error.message().contains(MediaFiles::revealClip), qPrintable(error.message()));
        }
        QVERIFY(m_feld->findChildren<QWidget *>().isEmpty());
    }

    void baseColourLiesInTheLevelsRange_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<quint32>>("draws");
        QTest::addColumn<QList<int>>("kanaele");
        // Level 1: m = 255 - 28 = 227, channels 14..240.
        QTest::newRow("level 1, lowest") << 1 << QList<quint32>{0, 0, 0} << QList<int>{14, 14, 14};
        QTest::newRow("level 1, highest") << 1 << QList<quint32>{226, 226, 226} << QList<int>{240, 240, 240};
        QTest::newRow("level 1, modulo") << 1 << QList<quint32>{227, 228 + 227, 5} << QList<int>{14, 15, 19};
        // Level 10: m = 255 - 10 = 245, channels 5..249.
        QTest::newRow("level 10, lowest") << 10 << QList<quint32>{0, 0, 0} << QList<int>{5, 5, 5};
        QTest::newRow("level 10, highest") << 10 << QList<quint32>{244, 244, 244} << QList<int>{249, 249, 249};
        QTest::newRow("level 10, mixed") << 10 << QList<quint32>{1, 100, 200} << QList<int>{6, 105, 205};
    }
    // Three draws, red, green, blue, each below FarbeMax - 2 x Farbabstand,
    // lifted by FarbeMin + Farbabstand; Modus 0 and the patch filled.
    void baseColourLiesInTheLevelsRange()
    {
        QFETCH(int, level);
        QFETCH(QList<quint32>, draws);
        QFETCH(QList<int>, kanaele);
        setLevel(level);
        TTafel tafel(m_feld.get());
        tafel.Modus = 1;
        ProcessRandom::Script script(std::vector<quint32>(draws.begin(), draws.end()));
        tafel.NeueGrundfarbe();
        QCOMPARE(script.drawsMade(), 3);
        QCOMPARE(script.overruns(), 0);
        QCOMPARE(tafel.Rot, kanaele[0]);
        QCOMPARE(tafel.Gruen, kanaele[1]);
        QCOMPARE(tafel.Blau, kanaele[2]);
        const PackedColour farbe = PackedColour(kanaele[0] + 256 * kanaele[1] + 65536 * kanaele[2]);
        QCOMPARE(tafel.Farbe, farbe);
        QCOMPARE(tafel.Flaeche->brushColour(), farbe);
        QCOMPARE(tafel.Modus, 0);
        QCOMPARE(tafel.Beschriftung->text(), QStringLiteral("Modus 0      "));
    }

    // With FarbeMax - 2 x Farbabstand = 0 every channel is FarbeMin +
    // Farbabstand and nothing is drawn.
    void emptyRangeDrawsNothing()
    {
        Konfiguration->FarbeMin = 3;
        Konfiguration->FarbeMax = 28;
        setLevel(1);
        TTafel tafel(m_feld.get());
        ProcessRandom::Script script;
        tafel.NeueGrundfarbe();
        QCOMPARE(script.drawsMade(), 0);
        QCOMPARE(tafel.Rot, 17);
        QCOMPARE(tafel.Gruen, 17);
        QCOMPARE(tafel.Blau, 17);
    }

    void deviationShiftsRedOrGreenByTheStep_data()
    {
        QTest::addColumn<quint32>("draw");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("gruen");
        QTest::newRow("red up") << quint32(0) << 1 << false;
        QTest::newRow("red down") << quint32(2) << -1 << false;
        QTest::newRow("green up") << quint32(1) << 1 << true;
        QTest::newRow("green down") << quint32(7) << -1 << true;
    }
    // One draw below 2 picks red (0) or green (1); that channel alone moves
    // by Modus x Farbabstand, blue never.
    void deviationShiftsRedOrGreenByTheStep()
    {
        QFETCH(quint32, draw);
        QFETCH(int, modus);
        QFETCH(bool, gruen);
        setLevel(3);
        TTafel basis(m_feld.get());
        basis.Rot = 100;
        basis.Gruen = 110;
        basis.Blau = 120;
        TTafel tafel(m_feld.get());
        ProcessRandom::Script script{draw};
        tafel.Abweichung(basis, modus);
        QCOMPARE(script.drawsMade(), 1);
        QCOMPARE(tafel.Modus, modus);
        QCOMPARE(tafel.Rot, gruen ? 100 : 100 + modus * 12);
        QCOMPARE(tafel.Gruen, gruen ? 110 + modus * 12 : 110);
        QCOMPARE(tafel.Blau, 120);
        QCOMPARE(tafel.Farbe, packColour(tafel.Rot, tafel.Gruen, tafel.Blau));
        QCOMPARE(tafel.Flaeche->brushColour(), tafel.Farbe);
        QCOMPARE(tafel.Beschriftung->text(), QString::asprintf("Modus %d      ", modus));
        QCOMPARE(basis.Rot, 100);
        QCOMPARE(basis.Gruen, 110);
    }

    void modeCaptionKeepsSixTrailingBlanks_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0") << 0 << "Modus 0      ";
        QTest::newRow("1") << 1 << "Modus 1      ";
        QTest::newRow("-1") << -1 << "Modus -1      ";
    }
    // "Modus", a blank, the signed value, six blanks: 13 characters, 14 for -1.
    void modeCaptionKeepsSixTrailingBlanks()
    {
        QFETCH(int, modus);
        QFETCH(QString, caption);
        TTafel tafel(m_feld.get());
        tafel.Modus = modus;
        tafel.ZeigeModus();
        QCOMPARE(tafel.Beschriftung->text(), caption);
        QCOMPARE(caption.size(), modus < 0 ? 14 : 13);
    }

    // The label sits on the patch's top edge, a third of its width in.
    void placingPutsLabelAThirdIn()
    {
        TTafel tafel(m_feld.get());
        tafel.Links = 30;
        tafel.Oben = 40;
        tafel.Positioniere();
        QCOMPARE(tafel.Flaeche->pos(), QPoint(30, 40));
        QCOMPARE(tafel.Animation->pos(), QPoint(30, 40));
        QCOMPARE(tafel.Beschriftung->pos(), QPoint(55, 40));
    }

    // A released patch is gone from the field at once for the eye and for
    // input, and its controls are deleted by the event loop.
    void releasedPatchLeavesTheField()
    {
        auto *tafel = new TTafel(m_feld.get());
        tafel->Animation->show();
        tafel->Animation->play(1, 13, 1);
        QPointer<ShapeControl> flaeche = tafel->Flaeche;
        delete tafel;
        QVERIFY(flaeche);
        QVERIFY(!flaeche->isVisibleTo(m_feld.get()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!flaeche);
        QVERIFY(m_feld->findChildren<QWidget *>().isEmpty());
    }
};

QTEST_MAIN(TafelTest)
#include "tst_tafel.moc"
