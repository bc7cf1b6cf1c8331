/*
 * Cuts RTF bytes into tokens on demand, with a single read position as the only state. next()
 * deals with braces and plain bytes itself and passes a backslash on to readControl, which picks
 * the word, hex or symbol reader. The source is viewed, not copied, and a token's word points into
 * it too, so tokens depend on the caller's bytes staying alive and unchanged.
 */
#include "platform/RtfTokenizer.h"

#include <algorithm>
#include <climits>

namespace {
constexpr std::size_t maximumWordLength = 32;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

RtfTokenizer::RtfTokenizer(const QByteArray &bytes)
    : m_source(bytes.constData(), static_cast<std::size_t>(bytes.size()))
{
}

RtfToken RtfTokenizer::next()
{
    RtfToken token;
    while (m_position < m_source.size()) {
        const char c = m_source[m_position++];
        switch (c) {
        case '{':
            token.kind = RtfToken::Kind::GroupStart;
            return token;
        case '}':
            token.kind = RtfToken::Kind::GroupEnd;
            return token;
        case '\r':
        case '\n':
        case '\0':
            break;
        case '\\':
            if (readControl(token))
                return token;
            // A backslash that yields no token leaves only the switch; the loop goes on with the
            // following byte.
            break;
        default:
            token.kind = RtfToken::Kind::Byte;
            token.byte = static_cast<unsigned char>(c);
            return token;
        }
    }
    token.kind = RtfToken::Kind::End;
    return token;
}

void RtfTokenizer::skipBytes(qint64 count)
{
    // A negative count must stop here, since the cast below would turn it into a huge skip.
    if (count <= 0)
        return;
    // The position never passes the end of the source, so this subtraction cannot wrap.
    const std::size_t left = m_source.size() - m_position;
    m_position += std::min(static_cast<std::size_t>(count), left);
}

// After a backslash; false when it leads to nothing (end of input, bad escape).
bool RtfTokenizer::readControl(RtfToken &token)
{
    if (m_position >= m_source.size())
        return false;
    const char c = m_source[m_position];
    // The letter is not consumed yet, because readWord takes its start from the current position.
    if (isLetter(c)) {
        readWord(token);
        return true;
    }
    ++m_position;
    switch (c) {
    case '\'':
        return readHexByte(token);
    case '\\':
    case '{':
    case '}':
        token.kind = RtfToken::Kind::Byte;
        token.byte = static_cast<unsigned char>(c);
        return true;
    default:
        token.kind = RtfToken::Kind::ControlSymbol;
        token.symbol = c;
        return true;
    }
}

// Letters, then an optional parameter of an optional '-' and digits, then
// one delimiting space that belongs to the word.
void RtfTokenizer::readWord(RtfToken &token)
{
    const std::size_t start = m_position;
    while (m_position < m_source.size() && isLetter(m_source[m_position]))
        ++m_position;
    token.kind = RtfToken::Kind::ControlWord;
    // Letters beyond the limit are consumed but left out of the word, so they do not turn up as
    // text.
    token.word = m_source.substr(start, std::min(m_position - start, maximumWordLength));

    // A '-' belongs to the word only when a digit follows: \li-360 gives -360, while in \b-x the
    // word ends before the '-', which comes out as text.
    const bool negative = m_position + 1 < m_source.size() && m_source[m_position] == '-'
                          && isDigit(m_source[m_position + 1]);
    if (negative)
        ++m_position;
    if (m_position < m_source.size() && isDigit(m_source[m_position])) {
        long long value = 0;
        while (m_position < m_source.size() && isDigit(m_source[m_position])) {
            // Clamping at each digit keeps the product far inside long long however many digits
            // follow; the smallest result is -INT_MAX.
            value = std::min<long long>(value * 10 + (m_source[m_position] - '0'), INT_MAX);
            ++m_position;
        }
        token.hasParameter = true;
        token.parameter = static_cast<int>(negative ? -value : value);
    }
    if (m_position < m_source.size() && m_source[m_position] == ' ')
        ++m_position;
}

// \'hh: two hex digits; a cut-off or invalid escape keeps what digits it has.
bool RtfTokenizer::readHexByte(RtfToken &token)
{
    int value = 0;
    int digits = 0;
    while (digits < 2 && m_position < m_source.size()) {
        const int digit = hexValue(m_source[m_position]);
        if (digit < 0)
            break;
        // \'e4 gives 14 * 16 + 4 = 228; \'4g gives 4 and leaves the g to be read as text.
        value = value * 16 + digit;
        ++digits;
        ++m_position;
    }
    // Without a digit nothing past the quote is consumed, so next() reads the offending character
    // normally.
    if (digits == 0)
        return false;
    token.kind = RtfToken::Kind::Byte;
    token.byte = static_cast<unsigned char>(value);
    return true;
}
