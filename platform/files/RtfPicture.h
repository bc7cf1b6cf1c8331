#pragma once

#include "platform/files/RtfTokenizer.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

#include <string_view>

// A picture of an RTF document (\pict): its kind and sizes as written, and
// its data, given as hexadecimal digits or raw (\bin). Only PNG and JPEG
// pictures are shown; the data of other kinds (metafiles, bitmaps) is not
// kept.
class RtfPicture
{
public:
    enum class Kind { Unknown, Png, Jpeg, Other };

    // A picture of more pixels than this is not decoded: 16 million, a photo
    // of 4,000 × 4,000 pixels.
    static constexpr qint64 largestPixels = qint64(16) * 1000 * 1000;
    // Decoded pictures are kept at most this wide: enough for the box at any
    // device pixel ratio.
    static constexpr int widestKept = 1024;

    // A control word of the picture's group: its kind (\pngblip ...), its
    // sizes (\picw, \picwgoal, \picscalex ...); others mean nothing to it.
    void onWord(RtfWord word, int value);

    bool isShown() const { return m_kind == Kind::Png || m_kind == Kind::Jpeg; }
    // A text byte of the picture's group: hexadecimal digits carry the data.
    void appendHexDigit(unsigned char byte);
    void appendBinary(std::string_view bytes);

    // The picture, of at most largestPixels and at most pixelsLeft pixels as
    // the file gives them, kept at most widestKept pixels wide; a null image
    // when it is not shown or cannot be read. size: as the file gives it.
    QImage decode(qint64 pixelsLeft, QSize &size) const;

    // The size the writer meant it to be shown at, in pixels at 96 dpi: its
    // goal size scaled, else its size in pixels scaled.
    QSizeF shownSize(QSize decoded) const;

private:
    void setKind(Kind kind);

    Kind m_kind = Kind::Unknown;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    int m_goalWidth = 0;
    int m_goalHeight = 0;
    int m_scaleX = 100;
    int m_scaleY = 100;
    QByteArray m_data;
    int m_highNibble = -1; // a first hexadecimal digit waiting for its second
};
