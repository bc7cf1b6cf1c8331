#include "platform/files/Windows1252.h"

#include <QList>

#include <array>

namespace {
// Code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encode(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // The five unassigned bytes are read as the C1 controls of the same
    // number; writing them back gives the byte that was read.
    if (codePoint >= 0x80 && codePoint <= 0x9F && high[codePoint - 0x80] == 0)
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] != 0 && high[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
} // namespace

bool inWindows1252(char32_t codePoint)
{
    return codePoint == U'?' || encode(codePoint) != '?';
}

QByteArray toWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t codePoint : text.toUcs4())
        bytes.append(encode(codePoint));
    return bytes;
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value <= 0x9F && high[value - 0x80] != 0)
            text.append(QChar(high[value - 0x80]));
        else
            text.append(QChar(value));
    }
    return text;
}
