#include "game/MediaFiles.h"
#include "platform/files/RichTextReader.h"
#include "screens/Spektrolino1.h"
#include "tests/support/ScreensFixtures.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

using screensfixture::Program;

namespace {

bool shown(QWidget *box)
{
    return box->isVisibleTo(Spektrolino);
}

QByteArray rtf(const QByteArray &text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + text + "\\par}";
}

} // namespace

// "Anleitung" shows and hides the instructions, reading the document anew at
// every showing; a missing document is reported and leaves the boxes up.
class InstructionsTest : public QObject
{
    Q_OBJECT

private slots:
    void showingReadsTheDocumentEachTime()
    {
        Program program;
        TSpektrolino &s = *Spektrolino;
        program.dir.write(MediaFiles::instructions, rtf("Erste Fassung"));
        s.Anleitung->click();
        QVERIFY(shown(s.TextAnleitung) && shown(s.TitelAnleitung) && shown(s.Logo));
        QCOMPARE(s.InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Erste Fassung"));

        s.Anleitung->click();
        QVERIFY(!shown(s.TextAnleitung) && !shown(s.TitelAnleitung) && !shown(s.Logo));

        program.dir.write(MediaFiles::instructions, rtf("Zweite Fassung"));
        s.Anleitung->click();
        QCOMPARE(s.InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Zweite Fassung"));
        QVERIFY(program.errors.texts.isEmpty());
    }

    // A document that is not rich text shows as plain text.
    void plainTextDocumentShowsAsText()
    {
        Program program;
        program.dir.write(MediaFiles::instructions, "Nur Text, kein RTF.");
        Spektrolino->Anleitung->click();
        QCOMPARE(Spektrolino->InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Nur Text, kein RTF."));
    }

    // Missing, or larger than the reader's limit: the error is shown, both boxes are up
    // with the old content and no credits strip; the next press hides them,
    // the one after tries again.
    void missingDocumentIsReported_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("never loaded") << false << false;
        QTest::newRow("loaded before") << true << false;
        QTest::newRow("too large, loaded before") << true << true;
    }
    void missingDocumentIsReported()
    {
        QFETCH(bool, loadedBefore);
        QFETCH(bool, tooLarge);
        Program program;
        TSpektrolino &s = *Spektrolino;
        QString before = QStringLiteral("InhaltAnleitung");
        if (loadedBefore) {
            program.dir.write(MediaFiles::instructions, rtf("Alte Fassung"));
            s.Anleitung->click();
            s.Anleitung->click();
            before = s.InhaltAnleitung->toPlainText();
            QFile::remove(program.dir.filePath(MediaFiles::instructions));
        }
        if (tooLarge) {
            QFile huge(program.dir.filePath(MediaFiles::instructions));
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(largestRichTextFile + 1));
        }

        s.Anleitung->click();
        QCOMPARE(program.errors.texts, QStringList{QStringLiteral("Datei Spektrolino.rtf kann nicht geöffnet werden")});
        QVERIFY(shown(s.TextAnleitung));
        QVERIFY(shown(s.TitelAnleitung));
        QVERIFY(!shown(s.Logo));
        QCOMPARE(s.InhaltAnleitung->toPlainText(), before);

        s.Anleitung->click();
        QVERIFY(!shown(s.TextAnleitung) && !shown(s.TitelAnleitung) && !shown(s.Logo));

        program.dir.write(MediaFiles::instructions, rtf("Neue Fassung"));
        s.Anleitung->click();
        QCOMPARE(program.errors.texts.size(), 1);
        QVERIFY(shown(s.Logo));
        QCOMPARE(s.InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Neue Fassung"));
    }
};

QTEST_MAIN(InstructionsTest)
#include "tst_instructions.moc"
