#include "platform/files/RichTextReader.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <vector>

// The documents people make with today's tools, as tests/fixtures/documents/
// make.sh made them from one German text (its headings, emphasis, list,
// table and picture as the instructions box shows them) and from one in many
// scripts (their letters, the right-to-left paragraph, a link, a footnote and
// a picture), and the kinds of WordPad and TextEdit written by hand.
namespace {

const QString fixtures = QStringLiteral(SPEKTROLINO_SOURCE_DIR "/tests/fixtures/documents/");
constexpr qreal boxWidth = 273; // the instructions box's text

std::vector<QTextBlock> blocksOf(const QTextDocument &document)
{
    std::vector<QTextBlock> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks.push_back(block);
    return blocks;
}

QTextBlock blockWithText(const QTextDocument &document, const QString &text)
{
    for (const QTextBlock &block : blocksOf(document)) {
        if (block.text() == text)
            return block;
    }
    return {};
}

// The fragments of the document, in tables too.
std::vector<QTextFragment> fragmentsOf(const QTextDocument &document)
{
    std::vector<QTextFragment> fragments;
    for (const QTextBlock &block : blocksOf(document)) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragments.push_back(it.fragment());
    }
    return fragments;
}

QTextFragment fragmentWithText(const QTextDocument &document, const QString &text)
{
    for (const QTextFragment &fragment : fragmentsOf(document)) {
        if (fragment.text() == text)
            return fragment;
    }
    return {};
}

bool isBold(const QTextCharFormat &format)
{
    return format.fontWeight() >= QFont::Bold;
}

// Loaded into a document laid out at the box's width.
void load(QTextDocument &document, const QString &name)
{
    loadRichText(document, fixtures + name);
    document.setTextWidth(boxWidth);
    document.documentLayout()->documentSize();
}

const QStringList headings = {"Spektrolino", "Die Stufen", "Punkte und Flächen"};
const QStringList listItems = {
    QString::fromUtf8("Sehr leicht – zehn Punkte für jede richtige Antwort"),
    QString::fromUtf8("Mittel – dreißig Punkte"),
    QString::fromUtf8("Sehr schwer – fünfzig Punkte, und die Uhren laufen doppelt so schnell"),
};
const QString bullet = QString::fromUtf8("•\t");

} // namespace

class RealDocumentsTest : public QObject
{
    Q_OBJECT

    // The three writers of RTF (LibreOffice with the picture in the line and
    // anchored, as Writer inserts pictures), and the size each meant the
    // picture of 48 × 32 pixels to be shown at.
    void writers()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSizeF>("pictureSize");
        QTest::newRow("pandoc 2.17") << "pandoc.rtf" << QSizeF(64, 42.67);
        QTest::newRow("LibreOffice 7.4") << "libreoffice.rtf" << QSizeF(63.84, 42.56);
        QTest::newRow("LibreOffice 7.4, picture anchored") << "libreoffice-anchored.rtf" << QSizeF(63.84, 42.56);
        QTest::newRow("AbiWord 3.0") << "abiword.rtf" << QSizeF(64, 42.17);
    }

private slots:
    // Headings are paragraphs of their own, bold and where the margin is:
    // LibreOffice's outline headings carry an empty list label and a tab,
    // which must not push them right. The paragraphs read as written.
    void showsHeadingsAndParagraphs_data() { writers(); }
    void showsHeadingsAndParagraphs()
    {
        QFETCH(QString, file);
        QTextDocument document;
        load(document, file);
        for (const QString &heading : headings) {
            const QTextBlock block = blockWithText(document, heading);
            QVERIFY2(block.isValid(), qPrintable(heading));
            QVERIFY(isBold(block.begin().fragment().charFormat()));
            QCOMPARE(block.blockFormat().leftMargin() + block.blockFormat().textIndent(), 0.0);
            QCOMPARE(block.layout()->lineAt(0).cursorToX(0), 0.0);
        }
        QVERIFY(blockWithText(document, QString::fromUtf8("Viel Spaß beim Spielen!")).isValid());
        QVERIFY(document.toPlainText().contains(
            QString::fromUtf8("Spektrolino ist ein Farbspiel für einen oder zwei Spieler: Zwei Farbflächen stehen "
                              "nebeneinander, und wer die hellere Fläche drückt, bekommt Punkte.")));
    }

    // Bold and italic where the source has them, plain text plain, and no
    // run with a background: AbiWord writes black as its first colour, which
    // a run has only when it asks for it.
    void showsEmphasisAndNoBackground_data() { writers(); }
    void showsEmphasisAndNoBackground()
    {
        QFETCH(QString, file);
        QTextDocument document;
        load(document, file);
        const QTextCharFormat bold = fragmentWithText(document, "einen oder zwei Spieler").charFormat();
        QVERIFY(isBold(bold) && !bold.fontItalic());
        const QTextCharFormat italic = fragmentWithText(document, "hellere").charFormat();
        QVERIFY(italic.fontItalic() && !isBold(italic));
        const QTextCharFormat plain =
            fragmentWithText(document, QString::fromUtf8("Spektrolino ist ein Farbspiel für ")).charFormat();
        QVERIFY(!isBold(plain) && !plain.fontItalic());
        for (const QTextFragment &fragment : fragmentsOf(document))
            QVERIFY2(!fragment.charFormat().hasProperty(QTextFormat::BackgroundBrush), qPrintable(fragment.text()));
    }

    // Each item shows its bullet and a tab, hanging: the text after the tab
    // starts where the item's second line does.
    void showsListsWithHangingBullets_data() { writers(); }
    void showsListsWithHangingBullets()
    {
        QFETCH(QString, file);
        QTextDocument document;
        load(document, file);
        for (const QString &item : listItems) {
            const QTextBlock block = blockWithText(document, bullet + item);
            QVERIFY2(block.isValid(), qPrintable(item));
            const QTextLayout *layout = block.layout();
            QVERIFY(block.blockFormat().leftMargin() > 0);
            QVERIFY(layout->lineAt(0).cursorToX(0) < layout->lineAt(0).cursorToX(bullet.size()));
            if (layout->lineCount() > 1)
                QCOMPARE(layout->lineAt(0).cursorToX(bullet.size()), layout->lineAt(1).x());
        }
    }

    // The table keeps its rows and columns, cells side by side, and the long
    // cell's text wraps within its column.
    void showsTheTable_data() { writers(); }
    void showsTheTable()
    {
        QFETCH(QString, file);
        QTextDocument document;
        load(document, file);
        std::vector<QTextTable *> tables;
        for (QTextFrame *frame : document.rootFrame()->childFrames()) {
            if (auto *table = qobject_cast<QTextTable *>(frame))
                tables.push_back(table);
        }
        QCOMPARE(tables.size(), std::size_t(1));
        QTextTable &table = *tables.front();
        QCOMPARE(table.rows(), 3);
        QCOMPARE(table.columns(), 3);
        const QStringList cells = {"Stufe",
                                   "Punkte",
                                   QString::fromUtf8("Flächen"),
                                   "Sehr leicht",
                                   "10",
                                   QString::fromUtf8("Ein fester Hintergrund, die beiden Flächen stehen dicht "
                                                     "beieinander auf gleicher Höhe."),
                                   "Schwer",
                                   "40",
                                   "Neuer Hintergrund"};
        for (int row = 0; row < 3; ++row) {
            qreal left = -1;
            for (int column = 0; column < 3; ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                const QTextBlock block = document.findBlock(cell.firstPosition());
                QCOMPARE(block.text(), cells.at(row * 3 + column));
                const QRectF rect = document.documentLayout()->blockBoundingRect(block);
                QVERIFY(rect.left() > left);
                left = rect.right();
            }
        }
        const QTextBlock longCell = document.findBlock(table.cellAt(1, 2).firstPosition());
        QVERIFY(longCell.layout()->lineCount() > 1);
        QVERIFY(document.documentLayout()->blockBoundingRect(longCell).right() <= boxWidth);
    }

    // The PNG picture is in the document as the file holds it, at the size
    // its writer meant, and fits the box.
    void showsThePicture_data() { writers(); }
    void showsThePicture()
    {
        QFETCH(QString, file);
        QFETCH(QSizeF, pictureSize);
        QTextDocument document;
        load(document, file);
        std::vector<std::pair<int, QTextImageFormat>> pictures;
        for (const QTextFragment &fragment : fragmentsOf(document)) {
            if (fragment.charFormat().isImageFormat())
                pictures.emplace_back(fragment.position(), fragment.charFormat().toImageFormat());
        }
        QCOMPARE(pictures.size(), std::size_t(1));
        const QTextImageFormat &format = pictures.front().second;
        QTextObjectInterface *handler = document.documentLayout()->handlerForObject(QTextFormat::ImageObject);
        QImage canvas(64, 64, QImage::Format_RGB32);
        QPainter painter(&canvas);
        // Decoded when it is first drawn.
        handler->drawObject(&painter, QRectF(0, 0, 64, 64), &document, pictures.front().first, format);
        const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        const QImage source(fixtures + "bild.png");
        QCOMPARE(image.size(), source.size());
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), source.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(qRound(format.width() * 100), qRound(pictureSize.width() * 100));
        QCOMPARE(qRound(format.height() * 100), qRound(pictureSize.height() * 100));
        QTextObjectInterface *shown = document.documentLayout()->handlerForObject(QTextFormat::ImageObject);
        QCOMPARE(shown->intrinsicSize(&document, pictures.front().first, format),
                 QSizeF(format.width(), format.height()));
    }

    // The text in many scripts, as each writer wrote it: by code pages of
    // its fonts (WordPad, TextEdit) or as Unicode (LibreOffice, AbiWord,
    // pandoc). The lines each writer could write, each a paragraph of its own.
    void showsEveryScript_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lines");
        const QStringList european = {
            QString::fromUtf16(u"Русский: Какое поле светлее?"),
            QString::fromUtf16(u"Ελληνικά: Ποιο πεδίο είναι φωτεινότερο;"),
            QString::fromUtf16(u"Polski: Które pole jest jaśniejsze? Łódź."),
            QString::fromUtf16(u"Čeština: Které pole je světlejší?"),
            QString::fromUtf16(u"أي حقل أفتح؟ اضغط على الحقل 2 الأفتح."),
        };
        const QStringList eastAsian = {
            QString::fromUtf16(u"中文：哪个区域更亮？"),
            QString::fromUtf16(u"日本語：どの色が明るいですか？"),
            QString::fromUtf16(u"한국어: 어느 칸이 더 밝습니까?"),
        };
        QTest::newRow("LibreOffice 7.4") << "libreoffice-schriften.rtf" << european + eastAsian;
        QTest::newRow("AbiWord 3.0") << "abiword-schriften.rtf" << european + eastAsian;
        QTest::newRow("pandoc 2.17") << "pandoc-schriften.rtf" << european + eastAsian;
        QTest::newRow("WordPad's kind") << "wordpad-schriften.rtf"
                                        << european + QStringList{QString::fromUtf16(u"•\tErster Punkt")};
        QTest::newRow("TextEdit's kind") << "textedit-schriften.rtf" << eastAsian;
        QTest::newRow("plain text, UTF-16 with a mark") << "utf16.txt" << european + eastAsian;
    }
    void showsEveryScript()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, lines);
        QTextDocument document;
        load(document, file);
        for (const QString &line : lines)
            QVERIFY2(blockWithText(document, line).isValid(), qPrintable(line + " in\n" + document.toPlainText()));
        QVERIFY(document.toPlainText().contains(QString::fromUtf16(u"Grüße aus Köln.")));
        QVERIFY(!document.toPlainText().contains(QChar(0xFFFD)));
        // No white bars behind TextEdit's text, nor any other background.
        for (const QTextFragment &fragment : fragmentsOf(document))
            QVERIFY(!fragment.charFormat().hasProperty(QTextFormat::BackgroundBrush));
    }

    // The Arabic paragraph as LibreOffice shows each file: right-to-left
    // where the writer made it so (\rtlpar), on the side its alignment names,
    // the left where it names none.
    void placesTheArabicParagraph_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("atTheRight");
        QTest::newRow("LibreOffice 7.4: \\rtlpar") << "libreoffice-schriften.rtf" << true << false;
        QTest::newRow("AbiWord 3.0: \\rtlpar\\ql") << "abiword-schriften.rtf" << true << false;
        QTest::newRow("pandoc 2.17: left-to-right") << "pandoc-schriften.rtf" << false << false;
        QTest::newRow("WordPad's kind: \\rtlpar\\qr") << "wordpad-schriften.rtf" << true << true;
    }
    void placesTheArabicParagraph()
    {
        QFETCH(QString, file);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, atTheRight);
        QTextDocument document;
        load(document, file);
        const QTextBlock block = blockWithText(document, QString::fromUtf16(u"أي حقل أفتح؟ اضغط على الحقل 2 الأفتح."));
        QVERIFY(block.isValid());
        QCOMPARE(block.blockFormat().layoutDirection() == Qt::RightToLeft, rightToLeft);
        const QRectF line = block.layout()->lineAt(0).naturalTextRect();
        const qreal middle = document.documentLayout()->blockBoundingRect(block).width() / 2;
        QCOMPARE(line.center().x() > middle, atTheRight);
        // A right-to-left paragraph ends at the left of its last line, a
        // left-to-right one at the right.
        const QTextLine last = block.layout()->lineAt(block.layout()->lineCount() - 1);
        QCOMPARE(last.cursorToX(int(block.text().size())) < last.naturalTextRect().center().x(), rightToLeft);
    }

    // The link's text (a field's result), the footnote's mark where it stands
    // and its text at the end, below a rule; the picture, or for a picture
    // only as a metafile (WordPad), a placeholder with its size.
    void showsLinksNotesAndPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("LibreOffice 7.4") << "libreoffice-schriften.rtf" << true << QString();
        QTest::newRow("AbiWord 3.0") << "abiword-schriften.rtf" << true << QString();
        QTest::newRow("pandoc 2.17") << "pandoc-schriften.rtf" << true << QString();
        QTest::newRow("WordPad's kind") << "wordpad-schriften.rtf" << false
                                        << QString::fromUtf16(u"[Bild: WMF, 64 × 48 Pixel, hier nicht darstellbar]");
    }
    void showsLinksNotesAndPictures()
    {
        QFETCH(QString, file);
        QFETCH(bool, note);
        QFETCH(QString, placeholder);
        QTextDocument document;
        load(document, file);
        if (note) {
            const QString linked = QString::fromUtf16(u"Mehr dazu im Netz und in der Fußnote.1");
            const QTextBlock block = blockWithText(document, linked);
            QVERIFY2(block.isValid(), qPrintable(document.toPlainText()));
            QTextCursor mark(block);
            mark.setPosition(block.position() + int(linked.size()));
            QCOMPARE(mark.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
            QTextBlock rule = block;
            while (rule.isValid() && !rule.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                rule = rule.next();
            QVERIFY(rule.isValid());
            const QString noteText = rule.next().text();
            QVERIFY2(noteText.startsWith(u'1')
                         && noteText.endsWith(QStringLiteral("Farben sehen im Dunkeln anders aus.")),
                     qPrintable(noteText));
            QCOMPARE(rule.next(), document.lastBlock());
        }
        int pictures = 0;
        for (const QTextFragment &fragment : fragmentsOf(document))
            pictures += fragment.charFormat().isImageFormat() ? 1 : 0;
        QCOMPARE(pictures, placeholder.isEmpty() ? 1 : 0);
        if (!placeholder.isEmpty())
            QVERIFY2(document.toPlainText().contains(placeholder), qPrintable(document.toPlainText()));
    }

    // Plain text in ISO-8859-15, as older editors save it: its euro sign
    // and œ, not Windows-1252's ¤ and ½.
    void showsPlainTextInLatin9()
    {
        QTextDocument document;
        load(document, "latin9.txt");
        QCOMPARE(document.firstBlock().text(),
                 QString::fromUtf16(u"Spektrolino: 5 € für das hellere Feld, cœur et œil."));
    }

    // Plain text in UTF-8, with or without a byte-order mark, shows its
    // umlauts and dashes, and nothing of the mark.
    void showsPlainTextInUtf8_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("UTF-8") << "utf8.txt";
        QTest::newRow("UTF-8 with byte-order mark") << "utf8-bom.txt";
    }
    void showsPlainTextInUtf8()
    {
        QFETCH(QString, file);
        QTextDocument document;
        load(document, file);
        QCOMPARE(document.firstBlock().text(), QStringLiteral("Spektrolino"));
        const QString text = document.toPlainText();
        QVERIFY(text.contains(QString::fromUtf8("Farbspiel für einen")));
        QVERIFY(text.contains(QString::fromUtf8("Sehr leicht – zehn Punkte")));
        QVERIFY(text.contains(QString::fromUtf8("Viel Spaß beim Spielen!")));
        QVERIFY(!text.contains(QChar(0xFEFF)));
        QVERIFY(!text.contains(QString::fromUtf8("Ã")));
        QVERIFY(!text.contains(QString::fromUtf8("â€")));
    }
};

QTEST_MAIN(RealDocumentsTest)
#include "tst_realdocuments.moc"
