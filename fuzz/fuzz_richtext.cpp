// Feeds arbitrary bytes to the RTF reader and lays the result out as the
// instructions box would: nothing may crash, hang, leak or grow past the input.
#include "platform/RichTextReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    // Every character shown comes from at least one byte of the input.
    if (document.characterCount() > qsizetype(size) + 1)
        std::abort();
    document.setTextWidth(273);
    document.documentLayout()->documentSize();
    return 0;
}
