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
class PatchTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryWorkingDirectory> m_dir;
    std::unique_ptr<QGroupBox> m_field;

    void setLevel(int level) { Konfiguration->Farbabstand = 15 - level; }

private slots:
    void init()
    {
        m_dir = std::make_unique<TemporaryWorkingDirectory>();
        m_dir->write(MediaFiles::revealClip, makeTestClip(13, QSize(60, 50), 1000));
        m_field = std::make_unique<QGroupBox>();
        m_field->resize(407, 476);
        Konfiguration = new TKonfiguration;
        Konfiguration->WendeVorgabeAn(1);
        setLevel(1);
    }
    void cleanup()
    {
        m_field.reset();
        delete Konfiguration;
        Konfiguration = nullptr;
        m_dir.reset();
    }

    // Shape 75 x 75 at top 30 in the grade's outline, the label " " at 67,
    // the reveal animation hidden at top 30 in the clip's own frame size.
    void newPatchStandsInTheField()
    {
        TTafel patch(m_field.get());
        QCOMPARE(patch.Breite, 75);
        QCOMPARE(patch.Hoehe, 75);
        QCOMPARE(patch.Oben, 30);
        QCOMPARE(patch.Flaeche->parentWidget(), m_field.get());
        QCOMPARE(patch.Flaeche->geometry(), QRect(0, 30, 75, 75));
        QCOMPARE(patch.Flaeche->shape(), stEllipse);
        QVERIFY(patch.Flaeche->isVisibleTo(m_field.get()));
        QCOMPARE(patch.Beschriftung->text(), QStringLiteral(" "));
        QCOMPARE(patch.Beschriftung->y(), 67);
        QVERIFY(patch.Beschriftung->isVisibleTo(m_field.get()));
        QCOMPARE(patch.Animation->fileName(), QString(MediaFiles::revealClip));
        QVERIFY(patch.Animation->isTransparent());
        QVERIFY(!patch.Animation->isVisibleTo(m_field.get()));
        QCOMPARE(patch.Animation->geometry(), QRect(0, 30, 60, 50));
    }

    void clipThatCannotBeOpenedLeavesNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("RIFF\x04\0\0\0AVI ", 12);
    }
    // The constructor fails with the clip's error and leaves no control in
    // the play field.
    void clipThatCannotBeOpenedLeavesNothingBehind()
    {
        QFETCH(QByteArray, content);
        QFile::remove(m_dir->filePath(MediaFiles::revealClip));
        if (!content.isEmpty())
            m_dir->write(MediaFiles::revealClip, content);
        try {
            TTafel patch(m_field.get());
            QFAIL("the patch was made without its clip");
        } catch (const PlatformError &error) {
            QVERIFY2(error.message().contains(MediaFiles::revealClip), qPrintable(error.message()));
        }
        QVERIFY(m_field->findChildren<QWidget *>().isEmpty());
    }

    void baseColourLiesInTheLevelsRange_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<quint32>>("draws");
        QTest::addColumn<QList<int>>("channels");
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
        QFETCH(QList<int>, channels);
        setLevel(level);
        TTafel patch(m_field.get());
        patch.Modus = 1;
        ProcessRandom::Script script(std::vector<quint32>(draws.begin(), draws.end()));
        patch.NeueGrundfarbe();
        QCOMPARE(script.drawsMade(), 3);
        QCOMPARE(script.overruns(), 0);
        QCOMPARE(patch.Rot, channels[0]);
        QCOMPARE(patch.Gruen, channels[1]);
        QCOMPARE(patch.Blau, channels[2]);
        const PackedColour colour = PackedColour(channels[0] + 256 * channels[1] + 65536 * channels[2]);
        QCOMPARE(patch.Farbe, colour);
        QCOMPARE(patch.Flaeche->brushColour(), colour);
        QCOMPARE(patch.Modus, 0);
        QCOMPARE(patch.Beschriftung->text(), QStringLiteral("Modus 0      "));
    }

    // With FarbeMax - 2 x Farbabstand = 0 every channel is FarbeMin +
    // Farbabstand and nothing is drawn.
    void emptyRangeDrawsNothing()
    {
        Konfiguration->FarbeMin = 3;
        Konfiguration->FarbeMax = 28;
        setLevel(1);
        TTafel patch(m_field.get());
        ProcessRandom::Script script;
        patch.NeueGrundfarbe();
        QCOMPARE(script.drawsMade(), 0);
        QCOMPARE(patch.Rot, 17);
        QCOMPARE(patch.Gruen, 17);
        QCOMPARE(patch.Blau, 17);
    }

    void deviationShiftsRedOrGreenByTheStep_data()
    {
        QTest::addColumn<quint32>("draw");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("green");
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
        QFETCH(int, mode);
        QFETCH(bool, green);
        setLevel(3);
        TTafel base(m_field.get());
        base.Rot = 100;
        base.Gruen = 110;
        base.Blau = 120;
        TTafel patch(m_field.get());
        ProcessRandom::Script script{draw};
        patch.Abweichung(base, mode);
        QCOMPARE(script.drawsMade(), 1);
        QCOMPARE(patch.Modus, mode);
        QCOMPARE(patch.Rot, green ? 100 : 100 + mode * 12);
        QCOMPARE(patch.Gruen, green ? 110 + mode * 12 : 110);
        QCOMPARE(patch.Blau, 120);
        QCOMPARE(patch.Farbe, packColour(patch.Rot, patch.Gruen, patch.Blau));
        QCOMPARE(patch.Flaeche->brushColour(), patch.Farbe);
        QCOMPARE(patch.Beschriftung->text(), QString::asprintf("Modus %d      ", mode));
        QCOMPARE(base.Rot, 100);
        QCOMPARE(base.Gruen, 110);
    }

    void modeCaptionKeepsSixTrailingBlanks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0") << 0 << "Modus 0      ";
        QTest::newRow("1") << 1 << "Modus 1      ";
        QTest::newRow("-1") << -1 << "Modus -1      ";
    }
    // "Modus", a blank, the signed value, six blanks: 13 characters, 14 for -1.
    void modeCaptionKeepsSixTrailingBlanks()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        TTafel patch(m_field.get());
        patch.Modus = mode;
        patch.ZeigeModus();
        QCOMPARE(patch.Beschriftung->text(), caption);
        QCOMPARE(caption.size(), mode < 0 ? 14 : 13);
    }

    // The label sits on the patch's top edge, a third of its width in.
    void placingPutsLabelAThirdIn()
    {
        TTafel patch(m_field.get());
        patch.Links = 30;
        patch.Oben = 40;
        patch.Positioniere();
        QCOMPARE(patch.Flaeche->pos(), QPoint(30, 40));
        QCOMPARE(patch.Animation->pos(), QPoint(30, 40));
        QCOMPARE(patch.Beschriftung->pos(), QPoint(55, 40));
    }

    // A released patch is gone from the field at once for the eye and for
    // input, and its controls are deleted by the event loop.
    void releasedPatchLeavesTheField()
    {
        auto *patch = new TTafel(m_field.get());
        patch->Animation->show();
        patch->Animation->play(1, 13, 1);
        QPointer<ShapeControl> shape = patch->Flaeche;
        delete patch;
        QVERIFY(shape);
        QVERIFY(!shape->isVisibleTo(m_field.get()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shape);
        QVERIFY(m_field->findChildren<QWidget *>().isEmpty());
    }
};

QTEST_MAIN(PatchTest)
#include "tst_patch.moc"
