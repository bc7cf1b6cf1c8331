#pragma once

#include <QByteArray>
#include <QString>

class ByteWindow;
class QTextDocument;

// The largest file loadRichText reads: RTF streams past, and what it does not
// show (the metafile copies LibreOffice adds to each picture: a phone photo
// makes 150 MB of RTF) is not kept; what a document shows is bounded apart
// from its size (see RichTextBuilder). Plain text is read whole.
inline constexpr qint64 largestRichTextFile = qint64(2) * 1024 * 1024 * 1024;
inline constexpr qint64 largestPlainTextFile = qint64(16) * 1024 * 1024;

// Reads an RTF document into a text document, replacing its content; a file
// that is not RTF is shown as plain text (see readPlainText). Throws
// PlatformError "Datei <name> ist zu groß ..." naming the limit for a file
// larger than largestRichTextFile, or plain text larger than
// largestPlainTextFile, and "Datei <name> kann nicht geöffnet werden" when
// the file cannot be opened or is no regular file, leaving the document as it
// was. Reads no byte past the limit.
void loadRichText(QTextDocument &document, const QString &fileName);

// The content of such a file, RTF or plain text.
void readDocument(QTextDocument &document, const QByteArray &bytes);

// The RTF reader behind them: never crashes or hangs on malformed input. It
// shows text in the code pages the file names, tables (QTextTable), PNG and
// JPEG pictures scaled down to the width the text has (a placeholder for
// others), field results, and footnotes and endnotes at the end. A document
// shows at most 64 fonts (families, sizes and styles together): text in any
// further one gets the default family and size. RTF may follow a byte-order
// mark and white space.
void parseRichText(QTextDocument &document, const QByteArray &bytes);
// The same from a window on a file, which streams past.
void parseRichText(QTextDocument &document, ByteWindow &source);
