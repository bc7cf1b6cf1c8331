#pragma once

#include <QByteArray>

class QTextDocument;

// Reads plain text into a text document, replacing its content: UTF-8 when
// the bytes are valid UTF-8 (a byte-order mark dropped), as today's editors
// write it, Windows-1252 otherwise. Each line is a paragraph (\r\n, \r and \n
// end one); controls other than tabs are dropped.
void readPlainText(QTextDocument &document, const QByteArray &bytes);
