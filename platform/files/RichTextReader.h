#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The largest file loadRichText reads: documents with pictures are large (a
// page with a photo is a few megabytes of RTF); what a document shows is
// bounded apart from its size (see RichTextBuilder).
inline constexpr qint64 largestRichTextFile = qint64(16) * 1024 * 1024;

// Reads an RTF document into a text document, replacing its content; a file
// that is not RTF is shown as plain text (UTF-8 where it is valid UTF-8,
// else Windows-1252). Throws PlatformError "Datei <name> ist zu groß ..."
// naming the limit for a file larger than largestRichTextFile, and "Datei
// <name> kann nicht geöffnet werden" when the file cannot be opened or is no
// regular file, leaving the document as it was. Reads at most one byte past
// the limit.
void loadRichText(QTextDocument &document, const QString &fileName);

// The content of such a file, RTF or plain text.
void readDocument(QTextDocument &document, const QByteArray &bytes);

// The RTF reader behind them: never crashes or hangs on malformed input. It
// shows text, tables (QTextTable) and PNG and JPEG pictures, scaled down to
// the width the text has. A document shows at most 64 fonts (families,
// sizes and styles together): text in any further one gets the default
// family and size.
void parseRichText(QTextDocument &document, const QByteArray &bytes);
