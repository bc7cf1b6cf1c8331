#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The largest file loadRichText reads: the slowest file of this size to lay
// out, formatting changed with every letter, shows within a few tenths of a
// second; our instructions have a few kilobytes.
inline constexpr qint64 largestRichTextFile = qint64(64) * 1024;

// Reads an RTF document into a text document, replacing its content; a file
// that is not RTF is shown as plain text (Windows-1252). Throws PlatformError
// "Datei <name> kann nicht geöffnet werden" when the file cannot be opened,
// is no regular file or is larger than largestRichTextFile, leaving the
// document as it was. A word longer than 256 characters gets zero-width
// spaces, so that laying it out takes time linear in its length.
void loadRichText(QTextDocument &document, const QString &fileName);

// The parser behind it: never crashes or hangs on malformed input. A
// document shows at most 64 fonts (families, sizes and styles together):
// text in any further one gets the default family and size.
void parseRichText(QTextDocument &document, const QByteArray &bytes);
