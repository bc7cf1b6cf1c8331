#pragma once

#include <QByteArray>
#include <QString>

// The program's files hold text as Windows-1252 bytes.
// Characters that Windows-1252 cannot hold become '?'.
QByteArray toWindows1252(const QString &text);
QString fromWindows1252(const QByteArray &bytes);

// Whether Windows-1252 holds the character, so that it is written as itself.
bool inWindows1252(char32_t codePoint);
