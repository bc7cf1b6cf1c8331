#include "tests/e2e/PlayerDriver.h"

#include "highscore/HighScoreLocation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The real program takes its language from the player's settings as it
// starts: the captions of its screens follow it, while the screens keep
// their names.
class LanguageTest : public QObject
{
    Q_OBJECT

private:
    // The caption of the program's visible screen of that name, as the X
    // server has it.
    static QString caption(const PlayerDriver &player, const QString &screen)
    {
        const QStringList ids = player.windowIds(screen);
        if (ids.size() != 1)
            return {};
        QProcess xprop;
        xprop.start("xprop", {"-id", ids.first(), "_NET_WM_NAME"});
        xprop.waitForFinished(10000);
        const QRegularExpressionMatch match =
            QRegularExpression(R"re(= "(.*)"$)re").match(QString::fromUtf8(xprop.readAllStandardOutput()).trimmed());
        return match.captured(1);
    }

    // A locale of a language the build lacks, by construction: the first of
    // these whose language has no translation.
    static QString missingLocale()
    {
        const QStringList ours = QStringLiteral("de " SPEKTROLINO_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
        for (const char *candidate : {"it_IT", "nl_NL", "pl_PL", "sv_SE", "es_ES", "pt_PT", "fi_FI", "da_DK"}) {
            if (!ours.contains(QString::fromLatin1(candidate).section(u'_', 0, 0)))
                return QString::fromLatin1(candidate);
        }
        return {};
    }

    static void setLanguage(PlayerDriver &player, const QStringList &settings)
    {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            player.environment().remove(name);
        for (const QString &setting : settings)
            player.environment().insert(setting.section('=', 0, 0), setting.section('=', 1));
    }

    // A visit in the language of the settings: Anna alone to the win, then
    // Anna and Bernd, where "Zurück" uncovers the next-player screen, whose
    // sentence is read back by OCR. Leaves the high score file in *record.
    static void visit(const QStringList &settings, const QString &turnWord, QByteArray *record)
    {
        PlayerDriver player;
        setLanguage(player, settings);
        QVERIFY(player.start({}, PlayerDriver::slowClock)); // a game without a wrong answer
        const QRect start = player.window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        player.click(start.topLeft() + QPoint(757, 512)); // "Start"
        const QRect setup = player.window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");

        player.click(setup.topLeft() + QPoint(472, 456)); // first name
        player.key("ctrl+a");
        player.type("Anna");
        player.key("Tab");
        player.key("ctrl+a");
        player.type("Bernd");
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = player.window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        QVERIFY2(player.playToWin(game), "no win");
        player.key("Return"); // the winner screen's "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Farbabmusterung") == 0; }, 10000));

        player.chooseTwoPlayers(setup);
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        QVERIFY(player.window("Farbabmusterung").isValid());
        player.click(game.topLeft() + QPoint(757, 512)); // "Zurück"
        const QRect next = player.window("NaechsterSpieler");
        QVERIFY2(next.isValid(), "the next-player screen did not appear");
        if (PlayerDriver::hasOcr()) {
            QString text;
            const bool named = PlayerDriver::waitUntil(
                [&] {
                    text = player.readText(QRect(next.topLeft() + QPoint(270, 255), QSize(530, 36)));
                    return text.contains("Anna") && text.contains(turnWord);
                },
                5000);
            QVERIFY2(named, qPrintable(text));
        }
        player.click(next.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("NaechsterSpieler") == 0; }, 5000));
        player.click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = player.waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(player.output()));

        QFile file(QDir(player.workDir()).filePath(HighScoreLocation::FileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        *record = file.readAll();
    }

private slots:
    void captionsFollowThePlayersLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<QString>("gameCaption");
        QTest::newRow("LANGUAGE=en") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en"} << "Spektrolino"
                                     << "Colour matching";
        QTest::newRow("LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "Spektrolino"
                                    << "Comparaison des couleurs";
        QTest::addRow("LANG=%s, a language the build lacks", qPrintable(missingLocale()))
            << QStringList{"LANG=" + missingLocale() + ".UTF-8"} << "Spektrolino"
            << "Colour matching";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "SpektrolinoStart"
                                << "Farbabmusterung";
        QTest::newRow("LANGUAGE=de under en_US") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << "SpektrolinoStart"
                                                 << "Farbabmusterung";
    }
    void captionsFollowThePlayersLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, startCaption);
        QFETCH(QString, gameCaption);
        PlayerDriver player;
        setLanguage(player, settings);
        QVERIFY(player.start());

        const QRect start = player.window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        QCOMPARE(caption(player, "SpektrolinoStart"), startCaption);
        player.click(start.topLeft() + QPoint(757, 512)); // "Start"
        const QRect setup = player.window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        QVERIFY2(player.window("Farbabmusterung").isValid(), "the game screen did not appear");
        QCOMPARE(caption(player, "Farbabmusterung"), gameCaption);
    }

    // The same game in each language of the package: the next-player screen
    // speaks the player's language, and the high score file is the same,
    // byte for byte.
    void playsTheSameGameInEachLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("turnWord");
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "turn";
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "Reihe";
        QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"} << "jouer";
    }
    void playsTheSameGameInEachLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, turnWord);
        QByteArray record;
        visit(settings, turnWord, &record);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(record.size(), 150);
        QVERIFY2(record.startsWith("       500 Anna "), record.constData());
        if (m_firstRecord.isEmpty())
            m_firstRecord = record;
        QCOMPARE(record, m_firstRecord);
    }

private:
    QByteArray m_firstRecord; // the high score file of the first language's game
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
