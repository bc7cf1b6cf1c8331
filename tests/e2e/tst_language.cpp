#include "tests/e2e/PlayerDriver.h"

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

private slots:
    void captionsFollowThePlayersLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<QString>("gameCaption");
        QTest::newRow("LANGUAGE=en") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en"} << "Spektrolino"
                                     << "Colour matching";
        QTest::newRow("LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "Spektrolino" << "Colour matching";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "SpektrolinoStart" << "Farbabmusterung";
        QTest::newRow("LANGUAGE=de under en_US") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"}
                                                 << "SpektrolinoStart" << "Farbabmusterung";
    }
    void captionsFollowThePlayersLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, startCaption);
        QFETCH(QString, gameCaption);
        PlayerDriver player;
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            player.environment().remove(name);
        for (const QString &setting : settings)
            player.environment().insert(setting.section('=', 0, 0), setting.section('=', 1));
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
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
