/*
 * Feeds RTF and plain text to the readers and compares the QTextDocument they fill: its text,
 * formats, tables, pictures and notes, and what is left when input is damaged, deeply nested or
 * too large. Input goes in as bytes through parseRichText, readDocument or plainText, or as a file
 * through loadRichText where opening and choosing the kind matter. Helpers turn a document into
 * strings and values that can be compared. Checks of positions first set a text width and ask for
 * the document's size, which makes the layout run, and pictures are decoded by drawing them before
 * they are looked at.
 */
#include "platform/files/PlainTextReader.h"
#include "platform/files/RichTextReader.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <vector>

#include <sys/stat.h>

namespace {

// The document's text with paragraphs as '\n' but line breaks (U+2028) and
// non-breaking spaces kept, so that they can be told apart.
QString textOf(const QTextDocument &document)
{
    // toPlainText() would turn line breaks into '\n' and non-breaking spaces into blanks. The raw
    // text keeps them, and with them Qt's own marks for the start (U+FDD0) and end (U+FDD1) of
    // tables, which one expected note text spells out.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// Every call fills a fresh document, so nothing of an earlier row can show in a later one. No
// layout is asked for, which leaves deeply nested and damaged input to test the parser alone.
QString parsedText(const QByteArray &rtf)
{
    QTextDocument document;
    parseRichText(document, rtf);
    return textOf(document);
}

// The format of the character at position (not of the one before it).
QTextCharFormat formatAt(QTextDocument &document, int position)
{
    // QTextCursor::charFormat() describes the character before the cursor, so the cursor goes one
    // past the character that is asked about. The position must therefore be that of an existing
    // character.
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Without the property foreground() returns a default brush, whose colour is black and could not
// be told from a black the file asked for. An invalid QColor stands for "no colour given", as none
// does in the tables of rows.
QColor textColour(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

// A format without a family has an empty list, and value(0) then gives an empty string where an
// index would assert.
QString family(const QTextCharFormat &format)
{
    return format.fontFamilies().toStringList().value(0);
}

// A small document that uses most of what the reader knows.
const QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0"
                          "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                          "{\\f1\\froman{\\*\\panose 02020603050405020304}Times New Roman;}"
                          "{\\f2\\fnil MS Sans Serif;}}\r\n"
                          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}\r\n";

// A file of zero bytes that takes no room on the disk, after its beginning.
bool writeSparse(const QString &path, qint64 size, const QByteArray &beginning = {})
{
    // Growing the file with resize() leaves a hole that reads as zeros, so a file of more than 2
    // GiB is made at once. The beginning decides whether the reader takes it for RTF or for plain
    // text.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(beginning) == beginning.size() && file.resize(size);
}

// A picture as RTF writes it: its PNG or JPEG bytes in hexadecimal.
QByteArray pictureHex(const QImage &image, const char *format)
{
    // The result has two characters for each byte of the picture, which is why the row with raw
    // data halves its size to get the byte count.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toHex();
}

// Red grows from left to right, blue from top to bottom and green stays at 64, so a mirrored or
// turned picture gives other colours at the same point. At (30, 10) of a 40 × 20 ramp the colour
// is 191, 64, 127.
QImage ramp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, 64, y * 255 / height));
    }
    return image;
}

// The decoded image, the size the document shows it at and where it stands. The layout's picture
// handler needs the position to find the paragraph or cell the picture has to fit.
struct Picture
{
    QImage image;
    QTextImageFormat format;
    int position = -1;
};

// The pictures the document draws, decoded as drawing them first does; one
// that cannot be decoded is drawn as a frame and not counted.
std::vector<Picture> picturesOf(QTextDocument &document)
{
    std::vector<Picture> pictures;
    // Only a place for drawing to go to; nobody looks at what is painted on it.
    QImage canvas(64, 64, QImage::Format_RGB32);
    QPainter painter(&canvas);
    QTextObjectInterface *handler = document.documentLayout()->handlerForObject(QTextFormat::ImageObject);
    // Going from block to block also visits the paragraphs inside table cells, so pictures in
    // tables are found without walking the frames.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                // Drawing makes the handler decode the picture and store it as a resource of the
                // document under the format's name. Asking for the resource before this call would
                // not give the decoded image.
                handler->drawObject(&painter, QRectF(0, 0, 64, 64), &document, it.fragment().position(), image);
                const QImage drawn =
                    document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
                if (!drawn.isNull())
                    pictures.push_back({drawn, image, it.fragment().position()});
            }
        }
    }
    return pictures;
}

// The tables of the document's top level.
std::vector<QTextTable *> tablesOf(const QTextFrame *frame)
{
    // childFrames() lists direct children only, so a nested table does not count here; cellsOf()
    // reaches it through its cell.
    std::vector<QTextTable *> tables;
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.push_back(table);
    }
    return tables;
}

// A table's cells as text, rows by '|' and cells by ',', each cell's
// paragraphs by '/', a nested table in brackets.
QString cellsOf(QTextTable &table)
{
    // Rows, cells and paragraphs become one string that a test row can spell out. "A/B,,C" is a
    // row of three cells, the first with two paragraphs and the second empty; "E*2" is a cell over
    // two columns.
    QStringList rows;
    for (int row = 0; row < table.rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // cellAt() returns the same cell for each place a spanning cell covers, while row()
            // and column() name its first place. Without this check a cell over two columns would
            // be listed twice.
            if (cell.row() != row || cell.column() != column)
                continue;
            QStringList content;
            // The iterator yields a cell's paragraphs and child frames in document order;
            // currentFrame() is null at a paragraph. Qt keeps a paragraph after a nested table, so
            // the expected string "Innen/[X,Y]/" ends with a slash and nothing behind it.
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (auto *nested = qobject_cast<QTextTable *>(it.currentFrame()))
                    content.append("[" + cellsOf(*nested) + "]");
                else if (it.currentBlock().isValid())
                    content.append(it.currentBlock().text());
            }
            cells.append(content.join(u'/')
                         + (cell.columnSpan() > 1 ? QString("*%1").arg(cell.columnSpan()) : QString()));
        }
        rows.append(cells.join(u','));
    }
    return rows.join(u'|');
}

// PNG's checksum (CRC-32) of its chunks.
quint32 crc32(const QByteArray &bytes)
{
    // The register starts with all bits set and is inverted at the end, as PNG requires.
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Bits are taken from the lowest up. 0 - (crc & 1) is all ones when the lowest bit is set
        // and zero otherwise, so the polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Mixes groups, tables of fonts and colours, an ignorable destination, hex and Unicode escapes,
// escaped braces and several paragraphs. Cutting it after every byte therefore stops the parser in
// the middle of many different constructs.
const QByteArray sampleDocument = header
                                  + "{\\*\\generator Spektrolino;}\\viewkind4\\uc1\\pard\\qc\\f0\\fs24 "
                                    "{\\b Spielanleitung}\\par\r\n\\pard\\li360 W\\'e4hlen Sie {\\i die}\\tab "
                                    "{\\cf1\\ul Farbe} \\u8364? \\{ok\\}\\line Ende\\par\r\n}";

} // namespace

// Tests share no documents or files, so they can run alone and in any order. In table-driven tests
// QTEST compares a value with the column of the given name, while QFETCH needs a variable of that
// name.
class RichTextReaderTest : public QObject
{
    Q_OBJECT
private slots:
    // A file that cannot be opened, that is no regular file (a pipe would
    // block) or that is larger than the limit reports the player's message,
    // one that names the limit for a file too large, and keeps what the
    // document showed before.
    void unopenableFileThrowsAndKeepsTheDocument_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        // Nothing is created under this name in the test below, unlike for the other rows.
        QTest::newRow("missing") << "Spektrolino.rtf"
                                 << "Datei Spektrolino.rtf kann nicht geöffnet werden";
        QTest::newRow("directory") << "Ordner.rtf"
                                   << "Datei Ordner.rtf kann nicht geöffnet werden";
        QTest::newRow("pipe") << "Rohr.rtf"
                              << "Datei Rohr.rtf kann nicht geöffnet werden";
        // One byte over the limit is the smallest size that must be refused, so an off-by-one in
        // the comparison would show here. The test after this one reads a file of exactly the
        // limit.
        QTest::newRow("plain text of 16 MiB and one byte")
            << "Riesig.txt"
            << "Datei Riesig.txt ist zu groß: Eine Anleitung darf höchstens 16 MiB haben";
        QTest::newRow("RTF of 2 GiB and one byte")
            << "Riesig.rtf"
            << "Datei Riesig.rtf ist zu groß: Eine Anleitung darf höchstens 2048 MiB haben";
    }
    void unopenableFileThrowsAndKeepsTheDocument()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        TemporaryWorkingDirectory directory;
        // All the files are made for every row, and the row only picks which one is opened.
        QVERIFY(QDir(directory.path()).mkdir("Ordner.rtf"));
        // Opening a pipe without a writer would block for ever with an ordinary open, so this row
        // would hang rather than fail.
        QCOMPARE(mkfifo(QFile::encodeName(directory.filePath("Rohr.rtf")).constData(), 0600), 0);
        // Nothing but zeros, so it does not begin as RTF and the smaller limit for plain text
        // applies.
        QVERIFY(writeSparse(directory.filePath("Riesig.txt"), largestPlainTextFile + 1));
        // The RTF signature at the front brings the larger limit into play. With zeros alone the
        // file would be refused as plain text, with the message of the other limit.
        QVERIFY(writeSparse(directory.filePath("Riesig.rtf"), largestRichTextFile + 1, "{\\rtf1 "));
        QTextDocument document;
        // The content that must survive. A reader that cleared the document before it had opened
        // and checked the file would lose it.
        document.setPlainText("InhaltAnleitung");

        // QFAIL records the failure and returns from the test, so the check after the handler runs
        // only when the error was thrown. Any other type of exception is not caught here.
        try {
            loadRichText(document, fileName);
            QFAIL("no error reported");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), message);
        }
        QCOMPARE(document.toPlainText(), QStringLiteral("InhaltAnleitung"));
    }

    // The largest plain text read is 16 MiB (the largest RTF file, which
    // streams past, is read by the benchmark).
    void fileOfTheLargestSizeIsRead()
    {
        TemporaryWorkingDirectory directory;
        // Named .rtf but read as plain text, since the first bytes decide and not the name.
        QVERIFY(writeSparse(directory.filePath("Spektrolino.rtf"), largestPlainTextFile));
        QTextDocument document;
        document.setPlainText("InhaltAnleitung");
        loadRichText(document, "Spektrolino.rtf");
        // The zeros are dropped like other control characters, so a successful load leaves an
        // empty document in place of the text set before.
        QCOMPARE(document.toPlainText(), QString()); // zero bytes only
    }

    // RTF may be larger than plain text, as it streams past: what it does not show
    // (here a metafile copy of 64 MiB, LibreOffice's for each picture) is not
    // kept, and the text after it shows.
    void streamsPastWhatItDoesNotShow()
    {
        TemporaryWorkingDirectory directory;
        const QString path = directory.filePath("Spektrolino.rtf");
        // Closes the metafile and the group around it, then adds a letter of visible text and the
        // end of the document. "AB" therefore needs the reader to have found the right closing
        // brace behind 64 MiB of skipped data.
        const QByteArray end = "}}B}";
        // The room for the ending is taken off, so the finished file is exactly 64 MiB, four times
        // the limit for plain text. It must be accepted for being RTF.
        QVERIFY(writeSparse(path, 64 * 1024 * 1024 - end.size(), "{\\rtf1 A{\\*\\nonshppict{\\pict\\wmetafile8 "));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append) && file.write(end) == end.size());
        // Closing flushes QFile's buffer. Before that the last bytes might not be in the file that
        // loadRichText opens.
        file.close();
        QTextDocument document;
        loadRichText(document, "Spektrolino.rtf");
        QCOMPARE(document.toPlainText(), QStringLiteral("AB"));
    }

    // Files are read as RTF only when they begin as RTF; anything else is
    // shown as Windows-1252 plain text. The previous content is replaced.
    void loadedFileReplacesTheContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("plain text with umlauts")
            << QByteArray("Gr\xfc\xdf Gott\r\nZeile 2\r\n") << QString("Grüß Gott\nZeile 2\n") << false;
        // The last character lies beyond U+FFFF, so it takes four bytes in UTF-8 and a surrogate
        // pair in the QString.
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f Gott \xe2\x80\x93 \xf0\x9f\x98\x80\nZeile 2")
                               << QString::fromUtf8("Grüß Gott – \U0001F600\nZeile 2") << false;
        // The literal is split because a hex escape runs on as long as hex digits follow, and the
        // f would be taken into it.
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                  "f\xc3\xbcr")
                                                    << QString::fromUtf8("für") << false;
        // One invalid byte at the end changes how the whole file is read. C3 BC, an ü in UTF-8,
        // then shows as the two Windows-1252 characters Ã and ¼.
        QTest::newRow("not UTF-8 at its end: Windows-1252")
            << QByteArray("Gr\xc3\xbc\xc3\x9f \xfc") << QString::fromUtf16(u"Gr\u00c3\u00bc\u00c3\u0178 \u00fc")
            << false;
        // These three bytes would be the surrogate U+D800, which UTF-8 does not allow. In
        // Windows-1252 they are í, a non-breaking space and €; toPlainText() shows the space as a
        // blank, as the expected text has it.
        QTest::newRow("UTF-8 of a surrogate: Windows-1252")
            << QByteArray("\xed\xa0\x80") << QString::fromUtf16(u"\u00ed \u20ac") << false;
        // "\r\n" is one line end, but "\n\r" is two, which gives the empty line between B and C.
        QTest::newRow("lone carriage returns end lines") << QByteArray("A\rB\n\rC") << QString("A\nB\n\nC") << false;
        QTest::newRow("controls are dropped") << QByteArray("A\x01\x7f\x1b"
                                                            "B\tC")
                                              << QString("AB\tC") << false;
        // The signature counts only at the beginning, so here the braces and control words are
        // shown as they stand.
        QTest::newRow("plain text holding RTF later")
            << QByteArray("Text {\\rtf1 {\\b x}}") << QString("Text {\\rtf1 {\\b x}}") << false;
        QTest::newRow("empty file") << QByteArray() << QString() << false;
        QTest::newRow("RTF") << QByteArray("{\\rtf1 {\\b Hallo}}") << QString("Hallo") << true;
        // White space and a byte-order mark in front of the signature do not stop a file from
        // being RTF, and neither appears in the text.
        QTest::newRow("RTF after white space") << QByteArray(" \r\n\t{\\rtf1\\b Hallo}") << QString("Hallo") << true;
        QTest::newRow("RTF after a byte-order mark")
            << QByteArray("\xef\xbb\xbf{\\rtf1\\b Hallo}") << QString("Hallo") << true;
    }
    void loadedFileReplacesTheContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        TemporaryWorkingDirectory directory;
        directory.write("Spektrolino.rtf", bytes);
        QTextDocument document;
        document.setPlainText("InhaltAnleitung");

        loadRichText(document, "Spektrolino.rtf");

        QCOMPARE(document.toPlainText(), text);
        // An empty document has no character whose format could be asked for.
        if (!text.isEmpty())
            QCOMPARE(formatAt(document, 0).fontWeight() == QFont::Bold, bold);
    }

    // Plain text in the encodings editors save: UTF-8 and UTF-16 by their
    // byte-order marks, UTF-8 where it is valid, UTF-16 without a mark where
    // every other byte is zero, else the Windows code page of the desktop's
    // language, and for the languages of Windows-1252 ISO-8859-15 where only
    // it makes sense of the bytes.
    void readsPlainTextEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // The dash, U+2013, has a high byte that is not zero. In the rows without a mark the zero
        // bytes are thus not quite in every other place, and the encoding has to be recognised all
        // the same.
        const QString german = QString::fromUtf16(u"Spektrolino – Grüße");
        // Writes each UTF-16 unit as two bytes in the order asked for. It adds no byte-order mark,
        // so rows that need one put it in front themselves.
        const auto utf16 = [](const QString &text, bool littleEndian) {
            QByteArray bytes;
            for (const QChar c : text) {
                const char high = char(c.unicode() >> 8);
                const char low = char(c.unicode() & 0xFF);
                bytes.append(littleEndian ? low : high);
                bytes.append(littleEndian ? high : low);
            }
            return bytes;
        };
        QTest::newRow("UTF-16 LE with its mark (Notepad's Unicode)")
            << "\xFF\xFE" + utf16(german, true) << "de_DE" << german;
        QTest::newRow("UTF-16 BE with its mark") << "\xFE\xFF" + utf16(german, false) << "de_DE" << german;
        // Cyrillic units have the high byte 04, so there is no zero byte to go by and only the
        // mark tells the encoding.
        QTest::newRow("UTF-16 LE of Cyrillic with its mark")
            << "\xFF\xFE" + utf16(QString::fromUtf16(u"Поле"), true) << "de_DE" << QString::fromUtf16(u"Поле");
        QTest::newRow("UTF-16 LE without a mark") << utf16(german, true) << "de_DE" << german;
        QTest::newRow("UTF-16 BE without a mark") << utf16(german, false) << "de_DE" << german;
        // Valid UTF-8 comes before the desktop's code page; read as Windows-1251 the umlauts would
        // turn into Cyrillic letters.
        QTest::newRow("UTF-8 in a Russian desktop") << german.toUtf8() << "ru_RU" << german;
        // The two encodings differ in only a few places. A4 is € and BD is œ in ISO-8859-15, where
        // Windows-1252 has ¤ and ½, and a ½ between letters makes no sense.
        QTest::newRow("ISO-8859-15: the euro sign and oe")
            << QByteArray("5 \xA4 f\xFCr c\xBDur") << "fr_FR" << QString::fromUtf16(u"5 € für cœur");
        // 84 and 93 are quotation marks in Windows-1252 but control characters in ISO-8859-15.
        // That settles the whole text, so A4 stays ¤ here.
        QTest::newRow("Windows-1252: its quotes")
            << QByteArray("\x84Gr\xFC\xDF\x93 \xA4") << "de_DE" << QString::fromUtf16(u"„Grüß“ ¤");
        // BD behind a digit reads sensibly as a half, and B4 as an accent used for an apostrophe;
        // in ISO-8859-15 they would be œ and Ž.
        QTest::newRow("Windows-1252: a half after a digit")
            << QByteArray("1\xBD Tassen f\xFCr geht\xB4s") << "de_DE" << QString::fromUtf16(u"1½ Tassen für geht´s");
        QTest::newRow("Windows-1251 in a Russian desktop")
            << QByteArray("\xCA\xE0\xEA\xEE\xE5 \xEF\xEE\xEB\xE5?") << "ru_RU" << QString::fromUtf16(u"Какое поле?");
        QTest::newRow("Windows-1250 in a Polish desktop") << QByteArray("ja\x9Cniejsze \xA3\xF3"
                                                                        "d\x9F")
                                                          << "pl_PL" << QString::fromUtf16(u"jaśniejsze Łódź");
        // The second byte of the last character is the ASCII letter F, 46 in hexadecimal. The
        // literal is split in front of it, as F would otherwise be read as part of the escape.
        QTest::newRow("Shift-JIS in a Japanese desktop") << QByteArray("\x82\xC7\x82\xCC\x90"
                                                                       "F")
                                                         << "ja_JP" << QString::fromUtf16(u"どの色");
        QTest::newRow("Big5 in a Taiwanese desktop")
            << QByteArray("\xC3\x43\xA6\xE2") << "zh_TW" << QString::fromUtf16(u"顏色");
    }
    void readsPlainTextEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, locale);
        // The function is called directly with the row's locale, so the result does not depend on
        // the language of the machine that runs the test.
        QTEST(plainText(bytes, QLocale(locale)), "text");
    }

    // What the text of a document reads as.
    void readsText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraphs, source line ends ignored")
            << QByteArray("{\\rtf1 Eins\\par Zw\r\nei\\par\r\nDrei}") << QString("Eins\nZwei\nDrei");
        // \par ends a paragraph and does not begin one, so the mark in front of the closing brace
        // must not leave an empty paragraph behind. In the next row the marks between A and B do
        // make empty ones.
        QTest::newRow("closing paragraph mark adds no empty line")
            << QByteArray("{\\rtf1 Eins\\par Zwei\\par\r\n}") << QString("Eins\nZwei");
        QTest::newRow("empty paragraphs") << QByteArray("{\\rtf1 A\\par\\par\\par B}") << QString("A\n\n\nB");
        QTest::newRow("line break stays in the paragraph")
            << QByteArray("{\\rtf1 Eins\\line Zwei}") << QString::fromUtf16(u"Eins\u2028Zwei");
        // A backslash directly in front of a line end means \par, while a bare line end in the
        // source means nothing.
        QTest::newRow("backslash before a line end is a paragraph")
            << QByteArray("{\\rtf1 A\\\r\nB}") << QString("A\nB");
        QTest::newRow("tabs") << QByteArray("{\\rtf1 A\\tab B\tC}") << QString("A\tB\tC");
        QTest::newRow("hex escapes as Windows-1252")
            << QByteArray("{\\rtf1 K\\'e4se \\'80\\'84\\'DF}") << QString::fromUtf16(u"Käse €„ß");
        QTest::newRow("unicode skips one stand-in") << QByteArray("{\\rtf1 \\u8364?5}") << QString::fromUtf16(u"€5");
        QTest::newRow("unicode without stand-ins after \\uc0")
            << QByteArray("{\\rtf1\\uc0 \\u228 x\\u246\\u252}") << QString::fromUtf16(u"äxöü");
        QTest::newRow("\\uc2 stand-ins, a hex escape counts as one")
            << QByteArray("{\\rtf1\\uc2 \\u8364\\'80\\'80x}") << QString::fromUtf16(u"€x");
        QTest::newRow("stand-ins end at a group boundary")
            << QByteArray("{\\rtf1\\uc3 {\\u228 a}bc}") << QString::fromUtf16(u"äbc");
        QTest::newRow("\\uc is restored with its group")
            << QByteArray("{\\rtf1 {\\uc0 \\u228}\\u246?}") << QString::fromUtf16(u"äö");
        QTest::newRow("negative unicode values form a surrogate pair")
            << QByteArray("{\\rtf1 \\u-10179?\\u-8704?!}") << QString::fromUtf16(u"\U0001F600!");
        // \* marks a destination that a reader may skip when it does not know it. Skipping has to
        // count the braces inside, or the text after the inner group would show.
        QTest::newRow("ignorable destination")
            << QByteArray("{\\rtf1 A{\\*\\unbekannt geheim {innen \\par geheim}}B}") << QString("AB");
        QTest::newRow("non-text destinations")
            << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}{\\author Autor}}"
                          "{\\header Kopf}{\\footer Fuss}{\\nonshppict{\\pict\\wmetafile8 0123abcd}}"
                          "{\\*\\listtable{\\list Liste}}{\\listoverridetable x}Text}")
            << QString("Text");
        QTest::newRow("font and colour tables") << header + "Text}" << QString("Text");
        QTest::newRow("field shows its result")
            << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Verweis}}}") << QString("Verweis");
        // \* allows skipping only what is unknown. \fldrslt is known, so its text shows, while the
        // instruction next to it does not.
        QTest::newRow("field result behind \\* (AbiWord)")
            << QByteArray("{\\rtf1 Mehr im {\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}"
                          "{\\*\\fldrslt {\\ul Netz}}} und bei {\\field{\\*\\fldinst PAGE}{\\*\\fldrslt 3}}.}")
            << QString("Mehr im Netz und bei 3.");
        QTest::newRow("binary data may hold braces")
            << QByteArray("{\\rtf1 A{\\*\\blipuid x}{\\pict\\bin4 }{}\\}B}") << QString("AB");
        QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{a\\}\\\\}") << QString("{a}\\");
        QTest::newRow("named characters")
            << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
            << QString::fromUtf16(u"—–•‘’“”");
        QTest::newRow("non-breaking space and hyphen")
            << QByteArray("{\\rtf1 A\\~B\\_C}") << QString::fromUtf16(u"A\u00a0B\u2011C");
        QTest::newRow("optional hyphen") << QByteArray("{\\rtf1 Silben\\-trennung}") << QString("Silbentrennung");
        QTest::newRow("unknown control words and symbols")
            << QByteArray("{\\rtf1 \\foo\\bar12 Text\\baz-3\\|\\:}") << QString("Text");
        // The first blank ends the control word and is swallowed; the second is text.
        QTest::newRow("one delimiting space is swallowed") << QByteArray("{\\rtf1\\b  zwei}") << QString(" zwei");
        QTest::newRow("other delimiters are text") << QByteArray("{\\rtf1\\fs20x\\b0;}") << QString("x;");
        // A minus belongs to a control word only when a digit follows. Here the word ends before
        // it, and both characters are text.
        QTest::newRow("minus without digits is text") << QByteArray("{\\rtf1\\li-x}") << QString("-x");
        // Hiding ends with its group in one case and by \v0 in the other.
        QTest::newRow("hidden text") << QByteArray("{\\rtf1 A{\\v versteckt}B\\v C\\v0 D}") << QString("ABD");
        // The brace that closes the first group ends the document, whatever follows.
        QTest::newRow("text after the document's end") << QByteArray("{\\rtf1 A}B") << QString("A");
    }
    void readsText()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(parsedText(rtf), text);
    }

    // Character formatting of the first character of marker.
    void formatsCharacters_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QColor>("colour");
        const QColor none;
        const QColor red(255, 0, 0);
        const QColor blue(0, 128, 255);
        // Rows without formatting show the defaults: 12 points, the font that \deff names and no
        // colour of their own.
        QTest::newRow("default font") << header + "Normal}"
                                      << "Normal" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("bold group") << header + "A {\\b Fett} B}"
                                    << "Fett" << true << false << false << 12.0 << "Arial" << none;
        QTest::newRow("bold ends with its group") << header + "A {\\b Fett} B}"
                                                  << " B" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("\\b0") << header + "\\b Fett\\b0 Normal}"
                              << "Normal" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("italic") << header + "\\i Kursiv\\i0 Normal}"
                                << "Kursiv" << false << true << false << 12.0 << "Arial" << none;
        QTest::newRow("\\i0") << header + "\\i Kursiv\\i0 Normal}"
                              << "Normal" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("underline") << header + "\\ul Unter\\ulnone Normal}"
                                   << "Unter" << false << false << true << 12.0 << "Arial" << none;
        QTest::newRow("\\ulnone") << header + "\\ul Unter\\ulnone Normal}"
                                  << "Normal" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("\\ul0") << header + "\\ul Unter\\ul0 Normal}"
                               << "Normal" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("all three") << header + "\\b\\i\\ul X}"
                                   << "X" << true << true << true << 12.0 << "Arial" << none;
        // \fs counts half points, so 32 is 16 points.
        QTest::newRow("font size in half points") << header + "\\fs32 Gross}"
                                                  << "Gross" << false << false << false << 16.0 << "Arial" << none;
        QTest::newRow("\\fs without value") << header + "\\fs40\\fs X}"
                                            << "X" << false << false << false << 12.0 << "Arial" << none;
        // The value does not fit into 32 bits. It must end at the upper bound of 200 points and
        // neither wrap around nor become negative; zero and negative sizes end at the lower bound
        // of 2 points.
        QTest::newRow("huge font size clamped") << header + "\\fs99999999999 X}"
                                                << "X" << false << false << false << 200.0 << "Arial" << none;
        QTest::newRow("zero font size clamped") << header + "\\fs0 X}"
                                                << "X" << false << false << false << 2.0 << "Arial" << none;
        QTest::newRow("negative font size clamped") << header + "\\fs-30 X}"
                                                    << "X" << false << false << false << 2.0 << "Arial" << none;
        QTest::newRow("font from the table") << header + "\\f1 Serif}"
                                             << "Serif" << false << false << false << 12.0 << "Times New Roman" << none;
        QTest::newRow("Windows font name as it is")
            << header + "\\f2 X}"
            << "X" << false << false << false << 12.0 << "MS Sans Serif" << none;
        // An unknown number leaves the family empty and does not fall back to the \deff font.
        QTest::newRow("unknown font number") << header + "\\f9 X}"
                                             << "X" << false << false << false << 12.0 << "" << none;
        QTest::newRow("colour from the table") << header + "\\cf1 Rot}"
                                               << "Rot" << false << false << false << 12.0 << "Arial" << red;
        QTest::newRow("second colour") << header + "\\cf2 Blau}"
                                       << "Blau" << false << false << false << 12.0 << "Arial" << blue;
        // The colour table begins with an empty entry, so colour 0 is the automatic one and the
        // text takes the box's own colour.
        QTest::newRow("automatic colour") << header + "\\cf1 Rot\\cf0 Auto}"
                                          << "Auto" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("colour beyond the table") << header + "\\cf7 X}"
                                                 << "X" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("\\plain resets") << header + "\\b\\i\\ul\\fs40\\f1\\cf1 x\\plain Normal}"
                                        << "Normal" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("group end restores") << header + "{\\b\\i\\ul\\fs40\\f1\\cf1 x}Normal}"
                                            << "Normal" << false << false << false << 12.0 << "Arial" << none;
        QTest::newRow("no font table") << QByteArray("{\\rtf1\\f0\\fs20 X}") << "X" << false << false << false << 10.0
                                       << "" << none;
        // Without the empty first entry blue is colour 0, and \cf0 asks for it.
        QTest::newRow("colour table without auto entry")
            << QByteArray("{\\rtf1{\\colortbl\\red0\\green0\\blue255;}\\cf0 X}") << "X" << false << false << false
            << 12.0 << "" << QColor(0, 0, 255);
        QTest::newRow("font entry without semicolon")
            << QByteArray("{\\rtf1{\\fonttbl{\\f3 Courier New}}\\f3 X}") << "X" << false << false << false << 12.0
            << "Courier New" << none;
        // Font names are bytes in the code page of the font they name. CB CE and CC E5 are two
        // characters in the code page of character set 134.
        QTest::newRow("font name in its font's code page")
            << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f1 X}") << "X" << false << false
            << false << 12.0 << QString::fromUtf16(u"宋体") << none;
        QTest::newRow("font table without inner groups")
            << QByteArray("{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Courier;}\\f1 X}") << "X" << false << false << false << 12.0
            << "Courier" << none;
    }
    void formatsCharacters()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, marker);
        QTextDocument document;
        parseRichText(document, rtf);
        // toPlainText() replaces single characters by single characters, so an index into it is
        // also a position in the document. Finding the marker at all is checked first, since
        // formatAt() needs an existing character.
        const int position = document.toPlainText().indexOf(marker);
        QVERIFY2(position >= 0, qPrintable(document.toPlainText()));
        const QTextCharFormat format = formatAt(document, position);
        QTEST(format.fontWeight() == QFont::Bold, "bold");
        QTEST(format.fontItalic(), "italic");
        QTEST(format.fontUnderline(), "underline");
        QTEST(format.fontPointSize(), "points");
        QTEST(family(format), "family");
        QTEST(textColour(format), "colour");
    }

    // Paragraph formatting applies to the paragraph its mark ends; the last
    // paragraph keeps what its text was written with.
    void formatsParagraphs_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("alignment");
        // Four paragraphs whose settings follow one another: only \pard goes back to the default,
        // while \qr and \qj replace what was set before. The rows differ in the block they look
        // at.
        const QByteArray four = "{\\rtf1\\qc Mitte\\par\\pard Links\\par\\qr Rechts\\par\\qj Block}";
        QTest::newRow("centred") << four << 0 << int(Qt::AlignHCenter);
        // Qt swaps left and right in right-to-left text unless AlignAbsolute is set, so left and
        // right are expected with this flag.
        QTest::newRow("\\pard resets") << four << 1 << int(Qt::AlignLeft | Qt::AlignAbsolute);
        QTest::newRow("right") << four << 2 << int(Qt::AlignRight | Qt::AlignAbsolute);
        QTest::newRow("justified") << four << 3 << int(Qt::AlignJustify);
        // The alignment is set and closed inside a group, and no \par follows. The paragraph still
        // has to be centred, as its text was written with that setting.
        QTest::newRow("last paragraph in a closed group")
            << QByteArray("{\\rtf1 {\\qc Mitte}}") << 0 << int(Qt::AlignHCenter);
        QTest::newRow("closing mark") << QByteArray("{\\rtf1\\qr Rechts\\par}") << 0
                                      << int(Qt::AlignRight | Qt::AlignAbsolute);
        QTest::newRow("after a closing mark")
            << QByteArray("{\\rtf1{\\qc Mitte\\par}Links}") << 1 << int(Qt::AlignLeft | Qt::AlignAbsolute);
    }
    void formatsParagraphs()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, block);
        QTextDocument document;
        parseRichText(document, rtf);
        // findBlockByNumber() gives an invalid block for a number too high, whose default format
        // could pass for a real one.
        QVERIFY(block < document.blockCount());
        QTEST(int(document.findBlockByNumber(block).blockFormat().alignment() & Qt::AlignHorizontal_Mask), "alignment");
    }

    // Indents and spacing come in twips, 15 to a pixel.
    void convertsIndentsAndSpacing()
    {
        QTextDocument document;
        // At 15 twips to a pixel, 1440 gives 96, 720 gives 48, -360 gives -24, 300 gives 20 and
        // 150 gives 10. A negative first-line indent is kept, while the second paragraph's left
        // margin, hugely negative and beyond 32 bits, ends at 0.
        parseRichText(document, "{\\rtf1\\li1440\\ri720\\fi-360\\sb300\\sa150 Text\\par\\pard\\li-99999999999 Zwei}");
        const QTextBlockFormat first = document.firstBlock().blockFormat();
        QCOMPARE(first.leftMargin(), 96.0);
        QCOMPARE(first.rightMargin(), 48.0);
        QCOMPARE(first.textIndent(), -24.0);
        QCOMPARE(first.topMargin(), 20.0);
        QCOMPARE(first.bottomMargin(), 10.0);
        QCOMPARE(document.lastBlock().blockFormat().leftMargin(), 0.0);
    }

    // A run has a background only where one is given, and 0 gives none:
    // AbiWord writes black as its first colour, which a run without one
    // must not get. Text without a colour keeps the box's own.
    void paintsColoursOnlyWhereGiven_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("colour");
        // No empty entry in front, so black is colour 0 and yellow colour 1. A reader that took
        // colour 0 as the default background would paint black behind all the text.
        const QByteArray blackFirst = "{\\rtf1{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue0;}";
        const QColor none;
        const QColor yellow(255, 255, 0);
        QTest::newRow("none given") << blackFirst + "X}" << none << none;
        QTest::newRow("\\cb") << blackFirst + "\\cb1 X}" << yellow << none;
        QTest::newRow("\\highlight") << blackFirst + "\\highlight1 X}" << yellow << none;
        QTest::newRow("\\chcbpat") << blackFirst + "\\chcbpat1 X}" << yellow << none;
        QTest::newRow("\\highlight0") << blackFirst + "\\highlight1\\highlight0 X}" << none << none;
        QTest::newRow("\\cb0") << blackFirst + "\\cb0 X}" << none << none;
        QTest::newRow("ends with its group") << blackFirst + "{\\cb1 A}X}" << none << none;
        QTest::newRow("\\plain") << blackFirst + "\\cb1\\cf1\\plain X}" << none << none;
        // The opposite of the row for \cb0: for text, 0 is an entry of the table like others when
        // that entry has a colour.
        QTest::newRow("\\cf0 asks for the first") << blackFirst + "\\cf0 X}" << none << QColor(Qt::black);
        // TextEdit gives all text a white background on its white page.
        QTest::newRow("TextEdit's white \\cb")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639{\\colortbl;\\red255\\green255\\blue255;}"
                          "{\\*\\expandedcolortbl;;}\\pard\\cf0 \\cb1 X}")
            << none << none;
    }
    void paintsColoursOnlyWhereGiven()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        parseRichText(document, rtf);
        const QTextCharFormat format = formatAt(document, int(document.toPlainText().indexOf(u'X')));
        // An absent background is turned into an invalid colour, as textColour() does it, so that
        // "none" and "black" stay different.
        QTEST(format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color() : QColor(), "background");
        QTEST(textColour(format), "colour");
    }

    // Tables as writers write them: the row's definition before its cells
    // (LibreOffice, AbiWord, pandoc) or after them (Word), rows in groups,
    // nested by levels (\itap, \nestcell) or begun inside a cell (pandoc);
    // a paragraph outside the table ends it. Cells span the columns between
    // their edges.
    void readsTables_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("text");
        // Two cells whose right edges lie 1000 and 2000 twips from the left. The blank at the end
        // closes the last control word, so text may follow directly.
        const QByteArray twoCells = "\\trowd\\cellx1000\\cellx2000 ";
        // In the plain text the marks for the start of a cell and the end of a table read as line
        // ends, so the cells appear one below the other.
        QTest::newRow("definition before the cells") << "{\\rtf1 Vor\\par" + twoCells + "\\intbl A\\cell B\\cell\\row"
                                                            + twoCells + "\\intbl C\\cell D\\cell\\row\\pard Nach}"
                                                     << "A,B|C,D"
                                                     << "Vor\nA\nB\nC\nD\nNach";
        // The expected text starts with a line end, as in each row whose table opens the document:
        // Qt keeps an empty paragraph in front of such a table.
        QTest::newRow("definition after the cells")
            << "{\\rtf1\\intbl A\\cell B\\cell" + twoCells + "\\row\\intbl C\\cell D\\cell" + twoCells
                   + "\\row\\pard Nach}"
            << "A,B|C,D"
            << "\nA\nB\nC\nD\nNach";
        QTest::newRow("rows in groups, paragraphs marked in cells")
            << "{\\rtf1{" + twoCells
                   + "{{\\pard\\intbl A\\par}\\cell}{{\\pard\\intbl B\\par}\\cell}\\intbl\\row}"
                     "{\\pard Nach\\par}}"
            << "A,B"
            << "\nA\nB\nNach";
        // Three edges and three cells, the middle one with no text at all. It has to stay, or C
        // would move into the second column.
        QTest::newRow("paragraphs and empty cells")
            << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl A\\par B\\cell\\cell C\\cell\\row}")
            << "A/B,,C"
            << "\nA\nB\n\nC\n";
        // \itap2 puts X and Y one level deeper, and the definition of their row comes after them.
        // The paragraph in \nonesttables is for readers that cannot nest tables and must not show.
        QTest::newRow("nested by levels")
            << "{\\rtf1" + twoCells
                   + "\\intbl A\\cell\\pard\\intbl Innen\\par\\pard\\intbl\\itap2 X\\nestcell Y\\nestcell"
                     "{\\*\\nesttableprops\\trowd\\cellx500\\cellx900\\nestrow}{\\nonesttables\\par}"
                     "\\pard\\intbl\\cell\\row\\pard Nach}"
            << "A,Innen/[X,Y]/"
            << "\nA\nInnen\nX\nY\n\nNach";
        // Here no level is given: a second \trowd inside an open cell begins the inner table.
        QTest::newRow("nested inside a cell with content")
            << "{\\rtf1{" + twoCells + "{{\\pard\\intbl A\\par}\\cell}{{\\pard\\intbl Innen\\par}{" + twoCells
                   + "{{\\pard\\intbl\\intbl X\\par}\\cell}{{\\pard\\intbl\\intbl Y\\par}\\cell}\\intbl\\row}"
                     "{\\pard\\intbl\\par}\\cell}\\intbl\\row}{\\pard Nach\\par}}"
            << "A,Innen/[X,Y]/"
            << "\nA\nInnen\nX\nY\n\nNach";
        // The second row has edges at 1000 and 3000 only. Its last cell begins at 1000 and so
        // covers the columns that end at 2000 and 3000, hence E*2.
        QTest::newRow("cells spanning columns")
            << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl A\\cell B\\cell C\\cell\\row"
                          "\\trowd\\cellx1000\\cellx3000\\intbl D\\cell E\\cell\\row}")
            << "A,B,C|D,E*2"
            << "\nA\nB\nC\nD\nE\n";
        // The shorter row is filled up with empty cells, so the table keeps three columns.
        QTest::newRow("a row of fewer cells")
            << "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl A\\cell B\\cell C\\cell\\row" + twoCells
                   + "\\intbl D\\cell\\row}"
            << "A,B,C|D,,"
            << "\nA\nB\nC\nD\n\n\n";
        // One edge is defined but two cells are written. The second gets a column of its own, and
        // its text is not lost.
        QTest::newRow("cells beyond the definition")
            << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl A\\cell B\\cell\\row}") << "A,B"
            << "\nA\nB\n";
        // Neither a definition nor \row comes, so the end of the document has to finish the row
        // from the cells read so far.
        QTest::newRow("no row mark") << QByteArray("{\\rtf1\\intbl A\\cell B\\cell}") << "A,B"
                                     << "\nA\nB\n";
        QTest::newRow("no cell mark") << QByteArray("{\\rtf1\\intbl A\\par\\pard B}") << "A"
                                      << "\nA\nB";
    }
    void readsTables()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        parseRichText(document, rtf);
        const std::vector<QTextTable *> tables = tablesOf(document.rootFrame());
        QCOMPARE(tables.size(), std::size_t(1));
        QTEST(cellsOf(*tables.front()), "cells");
        QTEST(document.toPlainText(), "text");
    }

    // Columns are as wide as their edges say, in shares of the box, so that
    // the table fits it and a cell wraps its text.
    void fitsTablesToTheBox()
    {
        QTextDocument document;
        // The edges at 1000 and 4000 twips make columns of 1000 and 3000, which are 25 and 75 per
        // cent of the table. The forty words are far too long for one line of the second column.
        parseRichText(document, "{\\rtf1\\trowd\\cellx1000\\cellx4000\\intbl A\\cell "
                                    + QByteArray("Farbe ").repeated(40) + "\\cell\\row}");
        const std::vector<QTextTable *> tables = tablesOf(document.rootFrame());
        QCOMPARE(tables.size(), std::size_t(1));
        QTextTable &table = *tables.front();
        QCOMPARE(table.format().width(), QTextLength(QTextLength::PercentageLength, 100));
        QCOMPARE(table.format().columnWidthConstraints(),
                 (QList<QTextLength>{QTextLength(QTextLength::PercentageLength, 25),
                                     QTextLength(QTextLength::PercentageLength, 75)}));
        document.setTextWidth(273);
        // Asking for the size runs the layout, which the line count below depends on.
        QVERIFY(document.documentLayout()->documentSize().width() <= 273);
        QVERIFY(document.findBlock(table.cellAt(0, 1).firstPosition()).layout()->lineCount() > 1);
    }

    // Tables nest at most four deep (Qt lays a nested table out again for
    // each pass over the one around it); deeper ones go into the fourth.
    void nestsTablesAtMostFourDeep()
    {
        // Each turn opens a row with one cell, writes the level's number and leaves the cell open,
        // so the next table begins inside it. The second loop closes cell, row and group for every
        // level.
        QByteArray rtf = "{\\rtf1 ";
        for (int level = 1; level <= 6; ++level)
            rtf += "{\\trowd\\cellx2000{{\\pard\\intbl " + QByteArray::number(level) + "\\par}";
        for (int level = 1; level <= 6; ++level)
            rtf += "\\cell}\\intbl\\row}";
        QTextDocument document;
        parseRichText(document, rtf + "}");
        int depth = 0;
        // Each frame here holds at most one table, so following the first child down to a frame
        // without children counts the levels.
        for (const QTextFrame *frame = document.rootFrame(); !frame->childFrames().isEmpty();
             frame = frame->childFrames().constFirst())
            ++depth;
        QCOMPARE(depth, 4);
        // Levels five and six get no table of their own, but their text must still be there, in
        // order.
        QCOMPARE(document.toPlainText().remove(u'\n'), QStringLiteral("123456"));
    }

    // A row holds at most 64 cells; what follows goes into its last.
    void keepsAtMost64CellsInARow()
    {
        QTextDocument document;
        QByteArray rtf = "{\\rtf1\\trowd";
        // 70 edges and 70 cells, six more than a row may hold, with each cell's number as its
        // text.
        for (int i = 1; i <= 70; ++i)
            rtf += "\\cellx" + QByteArray::number(i * 100);
        for (int i = 1; i <= 70; ++i)
            rtf += "\\intbl " + QByteArray::number(i) + "\\cell";
        parseRichText(document, rtf + "\\row}");
        const std::vector<QTextTable *> tables = tablesOf(document.rootFrame());
        QCOMPARE(tables.size(), std::size_t(1));
        QCOMPARE(tables.front()->columns(), 64);
        // section() counts from zero, so this is the 64th cell to the end of the row. It holds its
        // own text and that of the six cells beyond the limit, each as a paragraph.
        QCOMPARE(cellsOf(*tables.front()).section(u',', 63), QStringLiteral("64/65/66/67/68/69/70"));
    }

    // PNG and JPEG pictures show at the size their writer meant: the goal
    // size in twips, scaled, else their pixels, inline or as a shape's
    // picture; the fallbacks are skipped. Other kinds, and data that is no
    // picture of its kind, leave a placeholder; a picture whose header reads
    // but whose data is cut short is drawn as a frame, as it is decoded only
    // when it is first drawn.
    void readsPictures_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<QString>("placeholder"); // between A and B
        const QImage picture = ramp(40, 20);
        const QByteArray png = pictureHex(picture, "PNG");
        const QByteArray jpeg = pictureHex(picture, "JPEG");
        const QSize none;
        // The goal size is in twips: 1200 and 600 are 80 and 40 pixels. It wins over the picture's
        // own 40 × 20.
        QTest::newRow("PNG, goal size") << "{\\rtf1 A{\\pict\\pngblip\\picw40\\pich20\\picwgoal1200\\pichgoal600 " + png
                                               + "}B}"
                                        << QSize(40, 20) << QSizeF(80, 40) << QString("");
        // The scales are percentages of the goal size and work on each side alone: half of 80 is
        // 40, and twice 40 is 80.
        QTest::newRow("PNG, scaled")
            << "{\\rtf1 A{\\pict\\pngblip\\picwgoal1200\\pichgoal600\\picscalex50\\picscaley200 " + png + "}B}"
            << QSize(40, 20) << QSizeF(40, 80) << QString("");
        QTest::newRow("PNG, pixels") << "{\\rtf1 A{\\pict\\pngblip\\picw40\\pich20 " + png + "}B}" << QSize(40, 20)
                                     << QSizeF(40, 20) << QString("");
        QTest::newRow("PNG, size from the data")
            << "{\\rtf1 A{\\pict\\pngblip " + png + "}B}" << QSize(40, 20) << QSizeF(40, 20) << QString("");
        QTest::newRow("JPEG") << "{\\rtf1 A{\\pict\\jpegblip\\picw40\\pich20 " + jpeg + "}B}" << QSize(40, 20)
                              << QSizeF(40, 20) << QString("");
        // The fallback here holds the same PNG, so a reader that did not skip it would show two
        // pictures. The property group in front of \pngblip must not end or disturb the picture
        // either.
        QTest::newRow("in \\shppict, its fallback skipped")
            << "{\\rtf1 A{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv y}}}\\pngblip " + png
                   + "}}{\\nonshppict{\\pict\\wmetafile8 " + png + "}}B}"
            << QSize(40, 20) << QSizeF(40, 20) << QString("");
        // The picture is the value of the shape's property "pib". \shprslt repeats it for readers
        // without shapes and has to be left out.
        QTest::newRow("a shape's picture (LibreOffice's anchored pictures)")
            << "{\\rtf1 A{\\shp{\\*\\shpinst\\shpleft0\\shpright600{\\sp{\\sn shapeType}{\\sv 75}}"
               "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw40\\pich20 "
                   + png + "}}}}{\\shprslt{\\pict\\pngblip " + png + "}}}B}"
            << QSize(40, 20) << QSizeF(40, 20) << QString("");
        // A picture under another property, such as a fill, is not what the shape shows, so there
        // is neither a picture nor a placeholder.
        QTest::newRow("a shape's other pictures")
            << "{\\rtf1 A{\\shp{\\*\\shpinst{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + png + "}}}}}B}" << none
            << QSizeF() << QString("");
        // \bin announces the number of raw bytes, which is half the number of hexadecimal digits.
        // It must be exact, as the data may hold bytes that look like braces.
        QTest::newRow("raw data") << "{\\rtf1 A{\\pict\\pngblip\\bin" + QByteArray::number(png.size() / 2) + " "
                                         + QByteArray::fromHex(png) + "}B}"
                                  << QSize(40, 20) << QSizeF(40, 20) << QString("");
        // A metafile gives its size in hundredths of a millimetre. At 96 pixels to the inch, 1058
        // × 96 / 2540 is about 40, and 529 gives about 20.
        QTest::newRow("metafile") << "{\\rtf1 A{\\pict\\wmetafile8\\picw1058\\pich529 " + png + "}B}" << none
                                  << QSizeF() << QString("[Bild: WMF, 40 × 20 Pixel, hier nicht darstellbar]");
        QTest::newRow("EMF") << "{\\rtf1 A{\\pict\\emfblip " + png + "}B}" << none << QSizeF()
                             << QString("[Bild: EMF, hier nicht darstellbar]");
        QTest::newRow("no kind") << "{\\rtf1 A{\\pict " + png + "}B}" << none << QSizeF() << QString("");
        // The data has to be of the kind the file names; the placeholder names the claimed kind,
        // PNG.
        QTest::newRow("JPEG named PNG") << "{\\rtf1 A{\\pict\\pngblip " + jpeg + "}B}" << none << QSizeF()
                                        << QString("[Bild: PNG, hier nicht darstellbar]");
        // Half of the data still has a header with a size, so the picture is accepted and gets its
        // place in the text. Decoding fails at the first drawing, and picturesOf() does not count
        // it.
        QTest::newRow("cut short") << "{\\rtf1 A{\\pict\\pngblip " + png.left(png.size() / 2) + "}B}" << none
                                   << QSizeF() << QString("");
        QTest::newRow("hidden") << "{\\rtf1 A{\\v{\\pict\\pngblip " + png + "}}B}" << none << QSizeF() << QString("");
    }
    void readsPictures()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QSize, pixels);
        QFETCH(QSizeF, shown);
        QFETCH(QString, placeholder);
        QTextDocument document;
        parseRichText(document, rtf);
        const std::vector<Picture> pictures = picturesOf(document);
        // A picture stands in the text as one object replacement character. Without it only a
        // placeholder may be left between A and B.
        QCOMPARE(document.toPlainText().remove(QChar::ObjectReplacementCharacter), "A" + placeholder + "B");
        // A default QSize is invalid, which is how rows say that no picture is expected.
        QCOMPARE(pictures.size(), std::size_t(pixels.isValid() ? 1 : 0));
        if (pictures.empty())
            return;
        QCOMPARE(pictures.front().image.size(), pixels);
        QCOMPARE(QSizeF(pictures.front().format.width(), pictures.front().format.height()), shown);
        // The point lies off the horizontal centre, so a mirrored picture would fail. JPEG changes
        // colours a little, hence the margin of 16 in each channel.
        const QRgb pixel = pictures.front().image.pixel(30, 10);
        const QRgb expected = ramp(40, 20).pixel(30, 10); // JPEG keeps it nearly
        QVERIFY(qAbs(qRed(pixel) - qRed(expected)) < 16 && qAbs(qGreen(pixel) - qGreen(expected)) < 16
                && qAbs(qBlue(pixel) - qBlue(expected)) < 16);
    }

    // A picture wider than the text is shown scaled down to its width, in a
    // table cell to the cell's; a narrower one keeps its size. Pictures are
    // kept at most 1024 pixels wide, and one whose file claims more than 16
    // million pixels is not decoded.
    void fitsPicturesToTheText()
    {
        const QByteArray png = pictureHex(ramp(1200, 300), "PNG");
        QTextDocument document;
        // The same PNG twice: once alone without a goal size, then in a table cell at 900 × 450
        // twips, which is 60 × 30 pixels. The cell's column ends at 500 of 4000 twips, an eighth
        // of the table.
        parseRichText(document, "{\\rtf1{\\pict\\pngblip " + png
                                    + "}\\par\\trowd\\cellx500\\cellx4000\\intbl"
                                      "{\\pict\\pngblip\\picwgoal900\\pichgoal450 "
                                    + png + "}\\cell\\intbl B\\cell\\row}");
        document.setTextWidth(273);
        document.documentLayout()->documentSize();
        const std::vector<Picture> pictures = picturesOf(document);
        QCOMPARE(pictures.size(), std::size_t(2));
        // Kept at 1024 pixels wide, the height shrinks in step: 300 × 1024 / 1200 is 256. The size
        // in the format stays at 1200, so the stored pixels and the shown size are independent.
        QCOMPARE(pictures.at(0).image.size(), QSize(1024, 256));
        QCOMPARE(pictures.at(0).format.width(), 1200.0);
        QTextObjectInterface *shown = document.documentLayout()->handlerForObject(QTextFormat::ImageObject);
        const QSizeF wide = shown->intrinsicSize(&document, pictures.at(0).position, pictures.at(0).format);
        // The text's width is the box less the document's margin on both sides.
        QCOMPARE(wide.width(), 273 - 2 * document.documentMargin());
        QCOMPARE(wide.height(), wide.width() / 4);
        const QSizeF inCell = shown->intrinsicSize(&document, pictures.at(1).position, pictures.at(1).format);
        const double column = (273 - 2 * document.documentMargin()) / 8;
        // The cell's content is a little narrower than its column because of the space around it,
        // so only a range can be given.
        QVERIFY(inCell.width() < column && inCell.width() > column - 8);
        // The goal size is twice as wide as high, although the pixels are four times as wide as
        // high. The proportions come from the goal size.
        QCOMPARE(inCell.height(), inCell.width() / 2);
        document.setTextWidth(2000);
        // The size is worked out from the current width at each call. In a wide box the picture is
        // back at its full size, not stuck at the one for 273 pixels.
        QCOMPARE(shown->intrinsicSize(&document, pictures.at(0).position, pictures.at(0).format), QSizeF(1200, 300));

        QByteArray huge = QByteArray::fromHex(pictureHex(ramp(4, 4), "PNG"));
        const auto be32 = [](quint32 value) {
            const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
            return QByteArray(bytes, 4);
        };
        // A PNG starts with 8 bytes of signature, then 4 of length and 4 of type for its first
        // chunk, so width and height stand at byte 16. They now claim 400 million pixels in a file
        // of a few bytes.
        huge.replace(16, 8, be32(20000) + be32(20000));
        // The chunk's checksum covers its type and its 13 bytes of data, 17 bytes from byte 12 on,
        // and follows them at byte 29. With the old checksum the picture would be rejected as
        // damaged, and the limit on pixels would not be tested.
        huge.replace(29, 4, be32(crc32(huge.mid(12, 17))));
        QTextDocument claimed;
        parseRichText(claimed, "{\\rtf1 A{\\pict\\pngblip " + huge.toHex() + "}B}");
        QCOMPARE(picturesOf(claimed).size(), std::size_t(0));
    }

    // A list's label as written shows, its tab reaching the paragraph's
    // indent where the text goes on; a label of nothing but white space (as
    // LibreOffice writes before headings) shows nothing. Tab stops as given.
    void readsListLabelsAndTabs_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("textStart"); // where the text after the first tab begins
        QTest::newRow("\\listtext") << QByteArray("{\\rtf1\\pard\\li720\\fi-360{\\listtext\\'95\\tab}Punkt}")
                                    << QString::fromUtf8("•\tPunkt") << 48.0;
        QTest::newRow("\\pntext") << QByteArray("{\\rtf1\\pard\\li720\\fi-360{\\pntext\\f1\\'b7\\tab}Punkt}")
                                  << QString::fromUtf8("·\tPunkt") << 48.0;
        // The label is dropped together with its tab. -1 means that there is no tab to measure
        // from.
        QTest::newRow("label of white space")
            << QByteArray("{\\rtf1\\pard{\\listtext\\pard\\plain \\tab}Titel}") << QString("Titel") << -1.0;
        QTest::newRow("tab stop at the indent")
            << QByteArray("{\\rtf1\\pard\\li360\\fi-360\\tx360 \\bullet\\tab Punkt}") << QString::fromUtf8("•\tPunkt")
            << 24.0;
        // Stops are measured from the margin and not from the paragraph's indent: 1440 twips are
        // 96 pixels, not 96 more than the indent of 48.
        QTest::newRow("tab stops from the margin")
            << QByteArray("{\\rtf1\\pard\\li720\\tx1440\\tx2880 A\\tab B}") << QString("A\tB") << 96.0;
        QTest::newRow("default tab stops") << QByteArray("{\\rtf1\\deftab1440 A\\tab B}") << QString("A\tB") << 96.0;
        QTest::newRow("first line within the box")
            << QByteArray("{\\rtf1\\pard\\li0\\fi-720 A\\tab B}") << QString("A\tB") << 48.0;
    }
    void readsListLabelsAndTabs()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(double, textStart);
        QTextDocument document;
        parseRichText(document, rtf);
        document.setTextWidth(273);
        document.documentLayout()->documentSize();
        QTEST(textOf(document), "text");
        const QTextBlock block = document.firstBlock();
        const QTextLine line = block.layout()->lineAt(0);
        // Nothing may start to the left of the box, where it would be cut off.
        QVERIFY(line.cursorToX(0) >= 0);
        if (textStart >= 0)
            QCOMPARE(line.cursorToX(int(block.text().indexOf(u'\t')) + 1), textStart);
    }

    // Bytes of text in the code page of their font (\\fcharset, \\cpg) or of the
    // document (\\ansicpg, \\mac), two-byte characters joined, whether their
    // second byte is escaped or not; symbol fonts' codes as their symbols.
    void readsCodePages_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // Sets the text in font 1 with the given character set, while the document and font 0 are
        // Western. A reader that ignored the font's character set would show Western letters.
        const auto font = [](const char *characterSet, const QByteArray &text) {
            return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset"
                   + QByteArray(characterSet) + " Schrift;}}\\f1 " + text + "}";
        };
        QTest::newRow("Russian by \\ansicpg (WordPad)")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'ca\\'e0\\'ea\\'ee\\'e5 \\'ef\\'ee\\'eb\\'e5 "
                          "\\'f1\\'e2\\'e5\\'f2\\'eb\\'e5\\'e5?}")
            << QString::fromUtf16(u"Какое поле светлее?");
        QTest::newRow("Polish by \\fcharset238") << font("238", "Kt\\'f3re pole jest ja\\'9cniejsze? \\'a3\\'f3d\\'9f")
                                                 << QString::fromUtf16(u"Które pole jest jaśniejsze? Łódź");
        QTest::newRow("Czech by \\fcharset238") << font("238", "Kter\\'e9 pole je sv\\'ectlej\\'9a\\'ed?")
                                                << QString::fromUtf16(u"Které pole je světlejší?");
        QTest::newRow("Greek by \\fcharset161")
            << font("161", "\\'d0\\'ef\\'e9\\'ef \\'f0\\'e5\\'e4\\'df\\'ef") << QString::fromUtf16(u"Ποιο πεδίο");
        QTest::newRow("Turkish by \\fcharset162") << font("162", "I\\'fe\\'fdk") << QString::fromUtf16(u"Işık");
        QTest::newRow("Arabic by \\fcharset178") << font("178", "\\'c3\\'ed \\'cd\\'de\\'e1 \\'c3\\'dd\\'ca\\'cd\\'bf")
                                                 << QString::fromUtf16(u"أي حقل أفتح؟");
        QTest::newRow("Chinese by \\fcharset134 (TextEdit)")
            << font("134", "\\'c4\\'c4\\'b8\\'f6\\'c7\\'f8\\'d3\\'f2\\'b8\\'fc\\'c1\\'c1\\'a3\\'bf")
            << QString::fromUtf16(u"哪个区域更亮？");
        // The second bytes F and H are written as plain letters. They still belong to the escaped
        // byte in front of them and must not show as letters of their own.
        QTest::newRow("Japanese by \\fcharset128, a second byte as it is")
            << font("128", "\\'82\\'c7\\'82\\'cc\\'90F\\'82\\'aa\\'96\\'be\\'82\\'e9\\'82\\'a2\\'81H")
            << QString::fromUtf16(u"どの色が明るい？");
        QTest::newRow("Korean by \\fcharset129")
            << font("129", "\\'be\\'ee\\'b4\\'c0 \\'c4\\'ad\\'c0\\'cc") << QString::fromUtf16(u"어느 칸이");
        QTest::newRow("Traditional Chinese by \\fcharset136")
            << font("136", "\\'ad\\'fe\\'ad\\'d3\\'b0\\'cf\\'b0\\'ec\\'a7\\'f3\\'abG\\'a1H")
            << QString::fromUtf16(u"哪個區域更亮？");
        QTest::newRow("Mac Roman by \\mac")
            << QByteArray("{\\rtf1\\mac \\'80rger \\'9fber \\'85l}") << QString::fromUtf16(u"Ärger über Öl");
        // \cpg names the code page outright and wins over the character set: CA is a Cyrillic
        // letter in 1251 but Ê in Western text.
        QTest::newRow("\\cpg before \\fcharset")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset0\\cpg1251 Arial;}}\\f0 \\'ca}") << QString::fromUtf16(u"К");
        QTest::newRow("\\fcharset1: the document's code page")
            << QByteArray("{\\rtf1\\ansicpg1253{\\fonttbl{\\f0\\fcharset1 Arial;}}\\f0 \\'e1}")
            << QString::fromUtf16(u"α");
        // The same byte is read three times. The code page changes with the font inside the group
        // and changes back with the closing brace.
        QTest::newRow("fonts change the code page") << QByteArray(
            "{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial;}}\\f0 \\'e4{\\f1 \\'e4}\\'e4}")
                                                    << QString::fromUtf16(u"äдä");
        // \af names the font for right-to-left text and \rtlch switches to it. The byte C7 is
        // therefore Ç in font 0 and an Arabic letter in font 1.
        QTest::newRow("right-to-left text in its associated font")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset178 Arial;}}"
                          "\\f0\\af1 \\'c7{\\rtlch \\'c7}}")
            << QString::fromUtf16(u"Çا");
        QTest::newRow("unknown code page: Windows-1252")
            << QByteArray("{\\rtf1\\ansicpg4711 \\'80}") << QString::fromUtf16(u"€");
        QTest::newRow("\\u with a stand-in in the code page")
            << QByteArray("{\\rtf1\\ansicpg1251\\uc1 \\u1050\\'ca\\'ca}") << QString::fromUtf16(u"КК");
        QTest::newRow("\\uc2 stand-ins of two bytes")
            << font("134", "\\uc2 \\u33394\\'c9\\'ab\\'c9\\'ab") << QString::fromUtf16(u"色色");
        // A first byte waits for its second. When a paragraph or the document ends instead, it
        // becomes a replacement character and must not join with what follows.
        QTest::newRow("first byte without its second")
            << font("134", "\\'c9\\par x\\'c9") << QString::fromUtf16(u"\uFFFD\nx\uFFFD");
        QTest::newRow("Symbol's bullet and letters")
            << QByteArray("{\\rtf1{\\fonttbl{\\f3\\fbidi \\froman\\fcharset2\\fprq2 Symbol;}}{\\f3 \\'b7 abg}}")
            << QString::fromUtf16(u"• αβγ");
        QTest::newRow("Wingdings' bullets")
            << QByteArray("{\\rtf1{\\fonttbl{\\f2\\fnil\\fcharset2 Wingdings;}}{\\f2 \\'a7\\'d8\\'fc}}")
            << QString::fromUtf16(u"▪➢✓");
        QTest::newRow("Word's private-use symbols")
            << QByteArray("{\\rtf1{\\fonttbl{\\f3\\fcharset2 Symbol;}}{\\f3 \\u61623\\'b7}}")
            << QString::fromUtf16(u"•");
    }
    void readsCodePages()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(parsedText(rtf), text);
    }

    // Right-to-left paragraphs (\\rtlpar) as LibreOffice shows them: \\ql and
    // \\qr are the sides of the box, left when none is given; other
    // paragraphs are left-to-right.
    void placesRightToLeftParagraphs_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("atTheRight");
        QTest::addColumn<bool>("arabicFirst"); // on the line, from the left
        // Two Arabic letters, a digit and two Latin letters, so that the order on the line shows
        // the paragraph's direction.
        const QByteArray text = "\\u1571?\\u1610? 1 ab}";
        QTest::newRow("LibreOffice's Arabic paragraph") << "{\\rtf1\\pard\\qr\\rtlpar " + text << true << true << false;
        QTest::newRow("right-to-left, left") << "{\\rtf1\\pard\\ql\\rtlpar " + text << true << false << false;
        // Qt would put a right-to-left paragraph without an alignment at the right; the reader has
        // to place it at the left.
        QTest::newRow("right-to-left, no alignment") << "{\\rtf1\\pard\\rtlpar " + text << true << false << false;
        QTest::newRow("left-to-right, right") << "{\\rtf1\\pard\\qr " + text << false << true << true;
        QTest::newRow("\\ltrpar") << "{\\rtf1\\pard\\rtlpar\\ltrpar " + text << false << false << true;
        // The row is about the second paragraph, which is why the test looks at the last block.
        QTest::newRow("\\pard ends it") << "{\\rtf1\\rtlpar x\\par\\pard " + text << false << false << true;
    }
    void placesRightToLeftParagraphs()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, atTheRight);
        QFETCH(bool, arabicFirst);
        QTextDocument document;
        parseRichText(document, rtf);
        document.setTextWidth(400);
        document.documentLayout()->documentSize();
        const QTextBlock block = document.lastBlock();
        QCOMPARE(block.blockFormat().layoutDirection() == Qt::RightToLeft, rightToLeft);
        const QTextLine line = block.layout()->lineAt(0);
        const QRectF rect = line.naturalTextRect();
        // The box is 400 wide, so 200 is its middle, and the short line lies clearly on one side
        // of it.
        QCOMPARE(rect.center().x() > 200, atTheRight);
        const int arabic = int(block.text().indexOf(QChar(0x0623)));
        const int latin = int(block.text().indexOf(u'a'));
        // In a left-to-right paragraph the Arabic letters, written first, stand left of the Latin
        // ones; in a right-to-left one they stand to the right.
        QCOMPARE(line.cursorToX(arabic) < line.cursorToX(latin), arabicFirst);
    }

    // A footnote's or an endnote's mark stays where it stands, numbered; its
    // text goes to the end of the document, below a rule, and the paragraph
    // around the mark goes on.
    void gathersNotesAtTheEnd_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // The empty line in the expected text is the paragraph that carries the rule. \chftn
        // stands for the number both at the mark and inside the note, and both must agree.
        QTest::newRow("a footnote") << QByteArray(
            "{\\rtf1 Feld{\\super\\chftn}{\\*\\footnote\\pard\\plain\\s21 {\\super\\chftn} "
            "Eine Anmerkung.} hell\\par Zwei\\par}")
                                    << QString("Feld1 hell\nZwei\n\n1 Eine Anmerkung.");
        QTest::newRow("endnotes and two paragraphs")
            << QByteArray("{\\rtf1 A{\\super\\chftn}{\\footnote\\ftnalt\\pard{\\super\\chftn} Eins\\par Zwei}"
                          " B{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Drei}}")
            << QString("A1 B2\n\n1 Eins\nZwei\n2 Drei");
        // Without \chftn there is no number; the note shows with the sign its text brings along.
        QTest::newRow("a mark of its own")
            << QByteArray("{\\rtf1 A*{\\footnote * Stern}B}") << QString("A*B\n\n* Stern");
        // The note leaves the cell: X and Y stay together between the marks for the table's start
        // and end, and the note comes after the text behind the table.
        QTest::newRow("a note in a table cell")
            << QByteArray("{\\rtf1\\trowd\\cellx2000\\intbl X{\\footnote\\pard Notiz\\par}Y\\cell\\row\\pard Z}")
            << QString::fromUtf16(u"\uFDD0XY\uFDD1Z\n\nNotiz");
        // Neither the note nor the document is closed, so the end of the input has to bring the
        // note to the end with the rule above it.
        QTest::newRow("cut short in a note") << QByteArray("{\\rtf1 A{\\footnote Notiz") << QString("A\n\nNotiz");
    }
    void gathersNotesAtTheEnd()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument document;
        parseRichText(document, rtf);
        QCOMPARE(textOf(document), text);
        QTextBlock rule = document.begin();
        while (rule.isValid() && !rule.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            rule = rule.next();
        QVERIFY(rule.isValid());
        QVERIFY(rule.text().isEmpty());
        // The part after the first empty line, up to the next line end, is the first paragraph of
        // the first note.
        QCOMPARE(rule.next().text(), text.section("\n\n", 1).section(u'\n', 0, 0));
        // The first 1 in each text is the number at the mark. The row with a star has none and
        // skips the check.
        if (const int mark = int(text.indexOf(u'1')); mark >= 0)
            QCOMPARE(formatAt(document, mark).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    }

    // Laying a document out costs time for every character, run, paragraph
    // and table cell; what a file holds beyond the budget is cut off, and a
    // last paragraph says so. What fits is shown whole.
    void cutsOffWhatIsBeyondTheBudget_data()
    {
        // Only a beginning of 1000 repetitions is expected where text is cut. The rows thus prove
        // that there is a limit without fixing where it lies.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("beginning");
        QTest::addColumn<bool>("cut");
        QTest::newRow("characters") << "{\\rtf1 " + QByteArray("Farbe ").repeated(300000) + "}"
                                    << QString("Farbe ").repeated(1000) << true;
        QTest::newRow("paragraphs") << "{\\rtf1 " + QByteArray("x\\par ").repeated(100000) + "}"
                                    << QString("x\n").repeated(1000) << true;
        // Every letter changes the format, which makes 20000 runs out of 20000 letters. Few
        // characters must still be able to use up the budget.
        QTest::newRow("runs") << "{\\rtf1 " + QByteArray("\\b x\\b0 y ").repeated(10000) + "}"
                              << QString("xy ").repeated(1000) << true;
        QTest::newRow("table cells") << "{\\rtf1 " + QByteArray("\\intbl x\\cell\\row ").repeated(3000) + "}"
                                     << QString("\nx").repeated(1000) << true;
        QTest::newRow("plain text") << QString("Farbe\r\n").repeated(80000).toLatin1()
                                    << QString("Farbe\n").repeated(1000) << true;
        QTest::newRow("plain text in one line")
            << QByteArray("Farbe ").repeated(300000) << QString("Farbe ").repeated(1000) << true;
        // Digits after letters are no runs of their own.
        const QByteArray line = QByteArray("Feld 12 ist heller als Feld 345, sagt Spieler 6. ").repeated(4) + "\n";
        // One repetition more than fits makes up for the rounding of the division, so the text has
        // at least 1 MiB. This row must come through uncut.
        const QByteArray mebibyte = line.repeated(1024 * 1024 / line.size() + 1);
        QTest::newRow("plain text of words and numbers, 1 MiB") << mebibyte << QString::fromLatin1(mebibyte) << false;
        // The last \par closes the last paragraph and adds no empty one, so the final "xy" has no
        // line end.
        QTest::newRow("within the budget") << "{\\rtf1 " + QByteArray("\\b x\\b0 y\\par ").repeated(1000) + "}"
                                           << QString("xy\n").repeated(999) + "xy" << false;
    }
    void cutsOffWhatIsBeyondTheBudget()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, beginning);
        QFETCH(bool, cut);
        QTextDocument document;
        // Takes bytes of either kind, as the rows with and without the RTF signature need it.
        readDocument(document, rtf);
        const QString note = QStringLiteral("[…] Der Rest der Datei ist zu lang, um ihn hier zu zeigen.");
        const QString text = document.toPlainText();
        QVERIFY(text.startsWith(beginning));
        // Works both ways: the note must be the last paragraph when something was cut and must not
        // appear otherwise.
        QCOMPARE(document.lastBlock().text() == note, cut);
        // Holds with the note included, so a cut document does not show more than was read.
        QVERIFY(text.size() <= rtf.size());
        if (cut)
            QVERIFY(text.size() < rtf.size());
        else
            QCOMPARE(text, beginning);
    }

    // Every font a document uses costs the layout a font engine, so it shows
    // at most 64 (families, sizes and styles together); text in further ones
    // keeps its style but gets the default family and size, while the fonts
    // shown before stay available.
    void showsAtMost64Fonts()
    {
        QByteArray rtf = header + "\\f1\\fs10 a";
        // The sizes 11 to 73 are 63 fonts, and with size 10 in the line before they make exactly
        // 64.
        for (int halfPoints = 11; halfPoints < 74; ++halfPoints)
            rtf += "\\fs" + QByteArray::number(halfPoints) + " a";
        // b is the 65th font and c its bold form, both beyond the limit. d asks for the very first
        // font again, which is still to be had.
        rtf += "\\fs200 b\\b c\\b0\\fs10 d}";
        QTextDocument document;
        parseRichText(document, rtf);
        const QString text = document.toPlainText();
        QCOMPARE(text, QString(64, u'a') + "bcd");

        const QTextCharFormat first = formatAt(document, 0);
        QCOMPARE(family(first), QString("Times New Roman"));
        QCOMPARE(first.fontPointSize(), 5.0);
        // Position 63 is the last of the 64 fonts: 73 half points are 36.5 points. It must not be
        // cut off by counting one too few.
        QCOMPARE(formatAt(document, 63).fontPointSize(), 36.5);
        const QTextCharFormat beyond = formatAt(document, 64);
        QCOMPARE(family(beyond), QString("Arial"));
        QCOMPARE(beyond.fontPointSize(), 12.0);
        QVERIFY(beyond.fontWeight() != QFont::Bold);
        // Only family and size are replaced; c keeps its bold.
        const QTextCharFormat boldBeyond = formatAt(document, 65);
        QCOMPARE(boldBeyond.fontPointSize(), 12.0);
        QVERIFY(boldBeyond.fontWeight() == QFont::Bold);
        const QTextCharFormat shownBefore = formatAt(document, 66);
        QCOMPARE(family(shownBefore), QString("Times New Roman"));
        QCOMPARE(shownBefore.fontPointSize(), 5.0);
    }

    // Laid out as the instructions box does it, even the smallest text in
    // super- and subscript keeps a font size Qt accepts.
    void laysOutTheSmallestTextWithoutWarnings()
    {
        // Turns any warning printed during the test into a failure. Qt does not refuse a font size
        // of zero or less but only warns about it, so nothing else would show it.
        QTest::failOnWarning(QRegularExpression(".*"));
        QTextDocument document;
        parseRichText(document, "{\\rtf1\\fs0\\super a\\sub b\\nosupersub c}");
        document.setTextWidth(273);
        // The size is asked for to make the layout run, since the fonts for super- and subscript
        // are made only then.
        QVERIFY(document.documentLayout()->documentSize().height() > 0);
    }

    // Laying out a word takes time growing with the square of its length,
    // so a word longer than 256 characters gets a zero-width space at least
    // every 256 characters: its text, formats and graphemes stay as they
    // were, and ordinary words stay untouched.
    void longWordsGetBreakOpportunities_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("broken");
        const QString word = QString(1000, u'x');
        QTest::newRow("RTF word") << "{\\rtf1 " + word.toLatin1() + "}" << word << true;
        QTest::newRow("plain text word") << "Wort " + word.toLatin1() << "Wort " + word << true;
        // The word goes on across 800 runs of one letter each, so its length has to be counted
        // over changes of format.
        QTest::newRow("alternating bold letters")
            << "{\\rtf1 " + QByteArray("\\b x\\b0 y").repeated(400) + "}" << QString("xy").repeated(400) << true;
        // Unicode's line breaking allows no break in front of a semicolon, even after a blank. The
        // blanks therefore do not help, and the 900 characters count as one word.
        QTest::newRow("blanks before semicolons give no opportunity")
            << QByteArray("x ;").repeated(300) << QString("x ;").repeated(300) << true;
        // Each letter is an e with a combining accent. A space put between the two would tear the
        // accent off, which the check of graphemes below would find.
        QTest::newRow("accented letters") << QByteArray("{\\rtf1 ") + QByteArray("e\\u769?").repeated(400) + "}"
                                          << QString::fromUtf16(u"e\u0301").repeated(400) << true;
        QTest::newRow("Hangul word: breaks only at blanks")
            << QByteArray("{\\rtf1 ") + QByteArray("\\u44032?").repeated(400) + "}" << QString(400, QChar(0xAC00))
            << true;
        QTest::newRow("hyphenated word") << QByteArray("ab-").repeated(200) << QString("ab-").repeated(200) << true;
        QTest::newRow("words") << QByteArray("Farbe ").repeated(400) << QString("Farbe ").repeated(400) << false;
        // Exactly the limit, which must not yet be broken.
        QTest::newRow("word of 256 letters") << QByteArray(256, 'x') << QString(256, u'x') << false;
    }
    void longWordsGetBreakOpportunities()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(bool, broken);
        TemporaryWorkingDirectory directory;
        directory.write("Spektrolino.rtf", file);
        QTextDocument document;
        loadRichText(document, "Spektrolino.rtf");

        const QString shown = document.toPlainText();
        // Taking the zero-width spaces out again has to give the text as it was, so they may be
        // added but nothing may be replaced or lost.
        QCOMPARE(QString(shown).remove(QChar(0x200B)), text);
        QCOMPARE(shown.contains(QChar(0x200B)), broken);
        // Blanks after a break opportunity belong to it.
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
        // Goes from one possible line break to the next and measures the piece between them.
        // toNextBoundary() gives -1 at the end, which stops the loop.
        for (qsizetype last = 0, next = 0; (next = lines.toNextBoundary()) >= 0; last = next) {
            const QString unbroken = shown.mid(last, next - last).trimmed();
            // The zero-width space itself ends the piece before it, and trimmed() does not remove
            // it, hence one character more than the limit.
            QVERIFY2(unbroken.size() <= 256 + 1, qPrintable(QString("%1 to %2").arg(last).arg(next)));
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            graphemes.setPosition(i);
            // Only zero-width spaces are tested: each must stand between two whole graphemes.
            QVERIFY(shown.at(i) != QChar(0x200B) || graphemes.isAtBoundary());
        }
        // Only the row with alternating letters begins like this.
        if (text.startsWith("xy")) {
            // One character is put in place of another, so the indices stay positions in the
            // document. The x must be bold and the y not, however the spaces fell between them.
            const QString letters = QString(shown).replace(QChar(0x200B), u'.');
            for (qsizetype i = 0; i < letters.size(); ++i) {
                if (letters.at(i) != u'.')
                    QCOMPARE(formatAt(document, int(i)).fontWeight() == QFont::Bold, letters.at(i) == u'x');
            }
        }
    }

    // Damaged documents show what can be read and nothing else.
    void readsMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // The second closing brace ends the document, so the braces and the B after it are
        // ignored.
        QTest::newRow("too many closing braces") << QByteArray("{\\rtf1 {A}}}B}") << QString("A");
        QTest::newRow("closing braces before the document") << QByteArray("}}}{\\rtf1 A}") << QString("A");
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b A{\\i B") << QString("AB");
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 A\\") << QString("A");
        QTest::newRow("hex escape cut off") << QByteArray("{\\rtf1 A\\'") << QString("A");
        QTest::newRow("hex escape with one digit") << QByteArray("{\\rtf1 A\\'4") << QString("A");
        // An escape without hexadecimal digits is dropped alone, and the characters after it stay
        // as text.
        QTest::newRow("invalid hex escape") << QByteArray("{\\rtf1 A\\'zzB}") << QString("AzzB");
        // Held in an array because a QByteArray made from a plain pointer would end at the first
        // NUL. sizeof counts the terminator of the literal, which is taken off.
        static const char withNul[] = "{\\rtf1 A\0B\\'00C\\\0D}";
        QTest::newRow("NUL bytes") << QByteArray(withNul, sizeof withNul - 1) << QString("ABCD");
        QTest::newRow("control word cut off") << QByteArray("{\\rtf1 A\\fs") << QString("A");
        QTest::newRow("parameter cut off") << QByteArray("{\\rtf1 A\\u-") << QString("A-");
        QTest::newRow("unicode beyond range")
            << QByteArray("{\\rtf1 A\\u99999999999 ?B\\u-99999 ?C}") << QString("ABC");
        // Half a surrogate pair becomes a replacement character once other text follows. The last
        // one is still waiting for its other half when the document ends, and gives nothing.
        QTest::newRow("lone surrogates") << QByteArray("{\\rtf1 \\u55357?x\\u56832?y\\u55357?}")
                                         << QString::fromUtf16(u"\ufffdx\ufffdy");
        // -560 is U+FDD0, which Qt uses inside a document for the start of a table cell, and 8233
        // is its paragraph separator. Let through as text, they would upset the document's
        // structure.
        QTest::newRow("noncharacters and controls")
            << QByteArray("{\\rtf1 \\u-560?\\u65535?\\u8233?\\u0?\\u7?\\'01\\'9dA}") << QString("A");
        // The huge count swallows the rest of the group but no more, so B is shown.
        QTest::newRow("huge \\uc") << QByteArray("{\\rtf1 {\\uc99999999999 \\u65 x y z}B}") << QString("AB");
        // A negative count acts like zero: nothing is skipped, and the B stays.
        QTest::newRow("negative \\uc") << QByteArray("{\\rtf1\\uc-5 \\u65 B}") << QString("AB");
        // More bytes are announced than the input has, so the rest of it is taken as data and the
        // parser must stop at the end.
        QTest::newRow("\\bin beyond the end") << QByteArray("{\\rtf1 A\\bin999999999999 xyz}") << QString("A");
        QTest::newRow("negative \\bin") << QByteArray("{\\rtf1 A\\bin-5 B}") << QString("AB");
        QTest::newRow("very long control word")
            << QByteArray("{\\rtf1 \\") + QByteArray(1000, 'a') + " B}" << QString("B");
        QTest::newRow("very long number") << QByteArray("{\\rtf1\\b") + QByteArray(1000, '9') + " B}" << QString("B");
        QTest::newRow("font table never closed") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}") << QString();
        // The number of entries comes from the file, and \cf99999 points at one far down the
        // table. The text must show whatever becomes of the colour.
        QTest::newRow("many colour entries")
            << QByteArray("{\\rtf1{\\colortbl") + QByteArray(100000, ';') + "}\\cf99999 A}" << QString("A");
    }
    void readsMalformedInput()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(parsedText(rtf), text);
    }

    // Every prefix of a valid document reads without failing, and never
    // gives more text than it has bytes.
    void readsEveryTruncatedDocument()
    {
        // Starts at no bytes and ends with the whole document, so every construct in the sample is
        // cut at each of its bytes. The upper limit on the text catches characters made up from
        // half an escape.
        for (qsizetype length = 0; length <= sampleDocument.size(); ++length) {
            QTextDocument document;
            parseRichText(document, sampleDocument.left(length));
            QVERIFY2(document.toPlainText().size() <= length, qPrintable(QString::number(length)));
        }
        QTextDocument whole;
        parseRichText(whole, sampleDocument);
        // Compared through textOf(), so that the \line shows as U+2028 and not as the end of a
        // paragraph.
        QCOMPARE(textOf(whole), QString::fromUtf16(u"Spielanleitung\nWählen Sie die\tFarbe € {ok}\u2028Ende"));
    }

    // Nesting far beyond the group limit neither recurses nor keeps state for
    // every level; destinations deep down are still skipped.
    void survivesDeepNesting_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // Deep enough to overflow the stack of a parser that calls itself for each group.
        const int depth = 100000;
        const QByteArray opens(depth, '{');
        const QByteArray closes(depth, '}');
        // Groups too deep to be kept still have to be counted, or the closing braces would end the
        // document early and lose the Y.
        QTest::newRow("balanced") << "{\\rtf1 " + opens + "X" + closes + "Y}" << QString("XY");
        QTest::newRow("never closed") << "{\\rtf1 " + opens + "X" << QString("X");
        QTest::newRow("only closes") << closes + "{\\rtf1 X}" << QString("X");
        // Whether a group is skipped must be known even where its other state is no longer kept:
        // only the X may show from the depths.
        QTest::newRow("skipped destination deep down")
            << "{\\rtf1 " + opens + "{\\*\\geheim {a}b}{\\info c}X" + closes + "Y}" << QString("XY");
        QTest::newRow("inside a skipped destination")
            << "{\\rtf1 {\\*\\geheim " + opens + "a" + closes + "}Y}" << QString("Y");
    }
    void survivesDeepNesting()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(parsedText(rtf), text);
    }

    // Groups within the limit keep their formatting; deeper ones show their
    // text with the formatting of the deepest kept group.
    void formatsWithinTheGroupLimit()
    {
        QTextDocument document;
        // The 500 groups lie within the limit and the 2000 beyond it. The second batch starts
        // after the first has closed, so the bold must be gone again.
        parseRichText(document, "{\\rtf1 " + QByteArray(500, '{') + "\\b A" + QByteArray(500, '}')
                                    + QByteArray(2000, '{') + "\\i B" + QByteArray(2000, '}') + "C}");
        QCOMPARE(document.toPlainText(), QStringLiteral("ABC"));
        QVERIFY(formatAt(document, 0).fontWeight() == QFont::Bold);
        QVERIFY(formatAt(document, 1).fontWeight() != QFont::Bold);
        // \i stands in a group that is too deep to be restored at its end. It is not applied at
        // all, as it would otherwise stay on in the groups around it and reach the C.
        QVERIFY(!formatAt(document, 1).fontItalic());
        QVERIFY(!formatAt(document, 2).fontItalic());
    }
};

// Fonts, layout and painting need a GUI application object, which QTEST_MAIN creates when the
// program is built with Qt's GUI module.
QTEST_MAIN(RichTextReaderTest)
#include "tst_richtextreader.moc"
