#include "platform/files/PlainTextReader.h"

#include "platform/files/CodePage.h"
#include "platform/files/RichTextBuilder.h"

#include <QStringDecoder>
#include <QTextBlockFormat>

#include <algorithm>

namespace {

constexpr double qtTabDistance = 80.0;     // pixels, Qt's own
constexpr qsizetype longestPiece = 4096;   // characters kept before they go to the builder
constexpr qsizetype bytesLookedAt = 65536; // for UTF-16 without a byte-order mark

enum class Utf16 { None, LittleEndian, BigEndian };

// UTF-16 without a byte-order mark where the bytes make it plain: in the
// first 64 KiB, at least half the characters have a zero high byte, and no
// low byte is zero (no character is NUL).
Utf16 unmarkedUtf16(const QByteArray &bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return Utf16::None;
    const qsizetype length = std::min(bytes.size(), bytesLookedAt);
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < length; i += 2) {
        evenZeros += bytes[i] == 0 ? 1 : 0;
        oddZeros += bytes[i + 1] == 0 ? 1 : 0;
    }
    const qsizetype units = length / 2;
    if (evenZeros == 0 && oddZeros * 2 >= units)
        return Utf16::LittleEndian;
    if (oddZeros == 0 && evenZeros * 2 >= units)
        return Utf16::BigEndian;
    return Utf16::None;
}

QString fromUtf16(QByteArrayView bytes, Utf16 order)
{
    QStringDecoder decoder(order == Utf16::LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

bool isLatinLetter(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
           || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

// ISO-8859-15 rather than Windows-1252: no byte of 0x80 to 0x9F (where
// Windows-1252 has its quotes and dashes, and ISO-8859-15 nothing to show),
// and a byte where the two differ that only ISO-8859-15 makes sense of: the
// euro sign (¤ in Windows-1252), or Œ œ Š š Ž ž Ÿ beside a letter (¼ ½ ¾ are
// fractions after digits; ´ stands for an apostrophe in many texts, so
// 0xB4 is no sign).
bool looksLikeLatin9(const QByteArray &bytes)
{
    bool latin9 = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80 && byte <= 0x9F)
            return false;
        if (byte == 0xA4) {
            latin9 = true;
        } else if (byte == 0xA6 || byte == 0xA8 || byte == 0xB8 || byte == 0xBC || byte == 0xBD || byte == 0xBE) {
            const bool letterBefore = i > 0 && isLatinLetter(static_cast<unsigned char>(bytes[i - 1]));
            const bool letterAfter = i + 1 < bytes.size() && isLatinLetter(static_cast<unsigned char>(bytes[i + 1]));
            latin9 = latin9 || letterBefore || letterAfter;
        }
    }
    return latin9;
}

// The code page Windows uses for text of the language (its "ANSI" code page).
int windowsCodePage(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Macedonian:
    case QLocale::Kazakh:
    case QLocale::Kyrgyz:
    case QLocale::Mongolian:
    case QLocale::Tatar:
    case QLocale::Bashkir:
        return 1251;
    case QLocale::Serbian:
        return locale.script() == QLocale::LatinScript ? 1250 : 1251;
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian:
    case QLocale::Albanian:
    case QLocale::Bosnian:
        return 1250;
    case QLocale::Greek:
        return 1253;
    case QLocale::Turkish:
    case QLocale::Azerbaijani:
        return 1254;
    case QLocale::Hebrew:
    case QLocale::Yiddish:
        return 1255;
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
        return 1256;
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return 1257;
    case QLocale::Vietnamese:
        return 1258;
    case QLocale::Thai:
        return 874;
    case QLocale::Japanese:
        return 932;
    case QLocale::Korean:
        return 949;
    case QLocale::Chinese:
        if (locale.script() == QLocale::TraditionalHanScript || locale.territory() == QLocale::Taiwan
            || locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Macau)
            return 950;
        return 936;
    default:
        return CodePage::windowsLatin;
    }
}

} // namespace

int plainTextCodePage(const QByteArray &bytes, const QLocale &locale)
{
    const int codePage = windowsCodePage(locale);
    if (codePage == CodePage::windowsLatin && looksLikeLatin9(bytes))
        return CodePage::latin9;
    return codePage;
}

QString plainText(const QByteArray &bytes, const QLocale &locale)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return fromUtf16(QByteArrayView(bytes).sliced(2), Utf16::LittleEndian);
    if (bytes.startsWith("\xFE\xFF"))
        return fromUtf16(QByteArrayView(bytes).sliced(2), Utf16::BigEndian);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (const Utf16 order = unmarkedUtf16(bytes); order != Utf16::None)
        return fromUtf16(bytes, order);
    return CodePage(plainTextCodePage(bytes, locale)).decode(bytes);
}

void readPlainText(QTextDocument &document, const QByteArray &bytes)
{
    const QString text = plainText(bytes, QLocale());
    RichTextBuilder builder(document);
    builder.setTabDistance(qtTabDistance);
    QString line;
    for (qsizetype i = 0; i <= text.size() && !builder.isFull(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar(u'\n');
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator) {
            builder.append(line, 0);
            line.clear();
            builder.insert(builder.takeParagraph(QTextBlockFormat(), 0));
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (RichTextBuilder::isShowable(c.unicode())) {
            line.append(c);
            // The builder counts what it holds against its budget.
            if (line.size() >= longestPiece && !c.isHighSurrogate()) {
                builder.append(line, 0);
                line.clear();
            }
        }
    }
    // A line cut off at the budget.
    builder.append(line, 0);
    if (builder.paragraphLength() > 0)
        builder.insert(builder.takeParagraph(QTextBlockFormat(), 0));
    builder.finish();
}
