#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

class QTextDocument;

// The text of a plain text file: UTF-8 or UTF-16 (little or big endian)
// after its byte-order mark; UTF-8 where the bytes are valid UTF-8; UTF-16
// without a mark where every other byte is zero and the others are not, as
// Latin text in UTF-16 is; else the legacy code page of Windows for the
// locale's language (1251 for Russian, 1250 for Polish, 932 for Japanese
// ...), and for the languages of Windows-1252 ISO-8859-15 where the bytes
// show it (see plainTextCodePage).
QString plainText(const QByteArray &bytes, const QLocale &locale);

// The legacy code page such bytes are read in.
int plainTextCodePage(const QByteArray &bytes, const QLocale &locale);

// Reads plain text (as plainText reads it, for QLocale()) into a text
// document, replacing its content. Each line is a paragraph (\r\n, \r, \n
// and U+2029 end one); controls other than tabs are dropped.
void readPlainText(QTextDocument &document, const QByteArray &bytes);
