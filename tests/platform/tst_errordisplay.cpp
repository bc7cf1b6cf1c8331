#include "platform/runtime/ErrorDisplay.h"
#include "tests/support/TestSupport.h"

#include <QTest>

class ErrorDisplayTest : public QObject
{
    Q_OBJECT
private slots:
    // The application's error box carries the program's name; the high
    // score file's box has a blank caption and the fixed text.
    void showsCaptionAndText_data()
    {
        QTest::addColumn<bool>("highscore");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        const QString missing = "Die Klangdatei \"SpektrolinoRichtig.wav\" kann nicht geöffnet werden: "
                                "die Datei ist nicht vorhanden.";
        QTest::newRow("message") << false << missing << "Spektrolino" << missing;
        QTest::newRow("empty message") << false << QString() << "Spektrolino" << QString();
        QTest::newRow("high score error") << true << QString() << " " << "Error Highscore";
    }
    void showsCaptionAndText()
    {
        QFETCH(bool, highscore);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        ErrorRecorder recorder;
        if (highscore)
            ErrorDisplay::showHighscoreError();
        else
            ErrorDisplay::showMessage(message);
        QCOMPARE(recorder.captions, QStringList{caption});
        QCOMPARE(recorder.texts, QStringList{text});
    }
};

QTEST_MAIN(ErrorDisplayTest)
#include "tst_errordisplay.moc"
