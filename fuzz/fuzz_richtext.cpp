// Feeds arbitrary bytes to the instructions reader (RTF, or plain text) and
// lays the result out and paints it as the instructions box would: nothing
// may crash, hang, leak or grow past the input (but for the zero-width spaces
// the reader adds to long words, the cells and ends of the tables it lays
// out, the placeholders of pictures it does not draw, and the note where it
// cuts a document off), and no word longer than 257 characters may reach the
// layout, whose time grows with the square of a word's length.
#include "platform/files/RichTextReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr QChar zeroWidthSpace(0x200B);
// The reader adds at most one zero-width space for every this many other characters.
constexpr qsizetype charactersPerAddedBreak = 256;

// Whether a grapheme cluster is a break between words: it holds white space
// or a zero-width space. A cluster may begin with another character: the
// Arabic number sign U+0600 takes the blank after it into its cluster.
bool isBreak(QStringView cluster)
{
    return std::any_of(cluster.begin(), cluster.end(), [](QChar c) { return c.isSpace() || c == zeroWidthSpace; });
}

// The most characters (grapheme clusters) between two breaks.
qsizetype longestWord(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype longest = 0;
    qsizetype length = 0;
    for (qsizetype start = 0, end = 0; (end = graphemes.toNextBoundary()) > 0; start = end) {
        length = isBreak(QStringView(text).sliced(start, end - start)) ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

// The characters that mark a table's cells and its end.
qsizetype tableMarks(const QTextFrame &frame)
{
    qsizetype marks = 0;
    for (const QTextFrame *child : frame.childFrames()) {
        if (const auto *table = qobject_cast<const QTextTable *>(child)) {
            ++marks;
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    marks += cell.row() == row && cell.column() == column ? 1 : 0;
                }
            }
        }
        marks += tableMarks(*child);
    }
    return marks;
}

// Every character shown comes from at least one byte of the input, but for
// the zero-width spaces the reader adds (at most one for every 256 other
// characters of a word, so at most that many in all), the marks of the
// tables it lays out (their empty cells are bounded by the reader's budget)
// and the note that ends a document cut off, which only a long input gets.
bool growsPastInput(const QTextDocument &document, std::size_t inputSize)
{
    qsizetype characters = document.characterCount() - tableMarks(*document.rootFrame());
    if (const QTextBlock last = document.lastBlock(); last.text().startsWith(QStringLiteral("[…]")))
        characters -= last.length();
    // A picture that is not drawn leaves a placeholder; its group took at
    // least 15 bytes ("{\pict\emfblip}").
    static const QRegularExpression placeholder(QStringLiteral("\\[Bild: [^\\]]*\\]"));
    for (auto match = placeholder.globalMatch(document.toRawText()); match.hasNext();)
        characters -= match.next().capturedLength();
    const qsizetype others = characters - document.toRawText().count(zeroWidthSpace);
    return characters > qsizetype(inputSize) + 1 + others / charactersPerAddedBreak;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit the font caches would go before a static
    // application, and what they hold would show up as leaks.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input's length, so any read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    readDocument(document, bytes);
    if (growsPastInput(document, size) || longestWord(document.toPlainText()) > 257)
        std::abort();
    document.setTextWidth(273);
    document.documentLayout()->documentSize();
    // Painted, which decodes the pictures.
    QImage canvas(273, 400, QImage::Format_RGB32);
    QPainter painter(&canvas);
    document.drawContents(&painter);
    return 0;
}
