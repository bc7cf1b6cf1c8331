/*
 * Reads a whole file and replaces the document's text with its bytes, one Latin-1 character per
 * byte.
 */
#include "platform/RichTextReader.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QTextDocument>

// Placeholder until the RTF reader lands.
void loadRichText(QTextDocument &document, const QString &fileName)
{
    QFile file(fileName);
    // Checked before parsing, so a failed open leaves the document as it was.
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName));
    parseRichText(document, file.readAll());
}

void parseRichText(QTextDocument &document, const QByteArray &bytes)
{
    document.setPlainText(QString::fromLatin1(bytes));
}
