#include "platform/controls/Windows1252Validator.h"

#include "platform/files/Windows1252.h"

#include <QStringView>

#include <algorithm>

namespace {

// Control characters are no part of a name: a zero byte would end it in the
// file, a line end would break its line.
bool isHeld(char32_t codePoint)
{
    const bool isControl = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
    return !isControl && inWindows1252(codePoint);
}

// The input without the characters that are not held; pos moves left by
// what was dropped before it.
QString filtered(const QString &input, int &pos)
{
    QString kept;
    kept.reserve(input.size());
    const int cursor = pos;
    for (qsizetype i = 0; i < input.size();) {
        char32_t codePoint = input[i].unicode();
        qsizetype width = 1;
        // A lone surrogate half stays a code point of its own and is dropped.
        if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(input[i], input[i + 1]);
            width = 2;
        }
        if (isHeld(codePoint))
            kept.append(QStringView(input).mid(i, width));
        else if (i < cursor)
            pos -= int(std::min<qsizetype>(width, cursor - i));
        i += width;
    }
    return kept;
}

} // namespace

Windows1252Validator::Windows1252Validator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State Windows1252Validator::validate(QString &input, int &pos) const
{
    input = filtered(input, pos);
    return Acceptable;
}
