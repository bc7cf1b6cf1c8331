/*
 * Calls ErrorDisplay while an ErrorRecorder collects the captions and texts, then compares them
 * with the expected ones. Qt Test runs each test method once for every row of the _data method
 * that bears its name. The recorder is made before the call whose output it collects.
 */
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
        // One empty text is still one box: the expected list holds an empty string and so differs
        // from an empty list.
        QTest::newRow("empty message") << false << QString() << "Spektrolino" << QString();
        // The message stays unused here, and the caption is one space, not an empty string.
        QTest::newRow("high score error") << true << QString() << " "
                                          << "Error Highscore";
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
        // Comparing whole lists also fails if a second box was recorded.
        QCOMPARE(recorder.captions, QStringList{caption});
        QCOMPARE(recorder.texts, QStringList{text});
    }

    // A question goes to the test's answer; where a test only records the
    // errors it is answered No, unseen and unrecorded, so no box waits.
    void questionsAreAnsweredByTheTest_data()
    {
        QTest::addColumn<bool>("answering");
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true << true;
        QTest::newRow("no") << true << false;
        QTest::newRow("only errors recorded") << false << false;
    }
    void questionsAreAnsweredByTheTest()
    {
        QFETCH(bool, answering);
        QFETCH(bool, yes);
        ErrorRecorder recorder;
        QStringList asked;
        if (answering) {
            ErrorDisplay::installQuestionSink([&](const QString &caption, const QString &text) {
                asked << caption + u'|' + text;
                return yes;
            });
        }
        QCOMPARE(ErrorDisplay::ask(QStringLiteral("Löschen?")), yes);
        // The sink holds asked and yes by reference, so it is emptied before they go out of scope.
        ErrorDisplay::installQuestionSink({});
        // One entry, caption and text joined by a bar, shows the question was put exactly once.
        QCOMPARE(asked, answering ? QStringList{QStringLiteral("Spektrolino|Löschen?")} : QStringList());
        QVERIFY(recorder.texts.isEmpty());
    }
};

QTEST_MAIN(ErrorDisplayTest)
#include "tst_errordisplay.moc"
