// Feeds arbitrary bytes to the RTF reader and lays the result out as the
// instructions box would: nothing may crash, hang, leak or grow past the input
// (but for the zero-width spaces the reader adds to long words), and no word
// longer than 257 characters may reach the layout, whose time grows with the
// square of a word's length.
#include "platform/files/RichTextReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr QChar zeroWidthSpace(0x200B);
// The reader adds at most one zero-width space for every this many other characters.
constexpr qsizetype charactersPerAddedBreak = 256;

// The most characters (grapheme clusters) between two blanks or zero-width spaces.
qsizetype longestWord(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype longest = 0;
    qsizetype length = 0;
    for (qsizetype start = 0, end = 0; (end = graphemes.toNextBoundary()) > 0; start = end) {
        const QChar first = text.at(start);
        length = (first.isSpace() || first == zeroWidthSpace) ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

// Every character shown comes from at least one byte of the input, but for
// the zero-width spaces the reader adds: at most one for every 256 other
// characters of a word, so at most that many in all.
bool growsPastInput(const QTextDocument &document, std::size_t inputSize)
{
    const qsizetype characters = document.characterCount();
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
    parseRichText(document, bytes);
    if (growsPastInput(document, size) || longestWord(document.toPlainText()) > 257)
        std::abort();
    document.setTextWidth(273);
    document.documentLayout()->documentSize();
    return 0;
}
