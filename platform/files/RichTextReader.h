#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads an RTF document into a text document, replacing its content; a file
// that is not RTF is shown as plain text (Windows-1252). Throws PlatformError
// "Datei <name> kann nicht geöffnet werden" when the file cannot be opened,
// is no regular file or holds more than 4 MiB, leaving the document as it was.
// A word longer than 256 characters gets zero-width spaces, so that laying it
// out takes time linear in its length.
void loadRichText(QTextDocument &document, const QString &fileName);

// The parser behind it: never crashes or hangs on malformed input.
void parseRichText(QTextDocument &document, const QByteArray &bytes);
