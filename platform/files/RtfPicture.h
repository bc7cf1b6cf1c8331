#pragma once

#include "platform/files/RtfTokenizer.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <string_view>
#include <utility>

// A picture of an RTF document (\pict): its kind and sizes as written, and
// its data, given as hexadecimal digits or raw (\bin). Only PNG and JPEG
// pictures are shown; the data of other kinds (metafiles, bitmaps) is not
// kept, nor that of a picture beyond largestData.
class RtfPicture
{
public:
    enum class Kind { Unknown, Png, Jpeg, Emf, Wmf, Pict, Bitmap, Other };

    // A picture of more pixels than this is not decoded: 16 million, a photo
    // of 4,000 × 4,000 pixels.
    static constexpr qint64 largestPixels = qint64(16) * 1000 * 1000;
    // A JPEG is decoded at a fraction of its size: a phone's photo of 50
    // million pixels is read.
    static constexpr qint64 largestJpegPixels = qint64(64) * 1000 * 1000;
    // Decoded pictures are kept at most this wide: enough for the box at any
    // device pixel ratio.
    static constexpr int widestKept = 1024;
    // The most data of one picture kept: a photo of 50 million pixels.
    static constexpr qsizetype largestData = qsizetype(32) * 1024 * 1024;

    // A control word of the picture's group: its kind (\pngblip ...), its
    // sizes (\picw, \picwgoal, \picscalex ...); others mean nothing to it.
    void onWord(RtfWord word, int value);

    bool hasKind() const { return m_kind != Kind::Unknown; }
    bool isShown() const { return (m_kind == Kind::Png || m_kind == Kind::Jpeg) && !m_tooLarge; }
    // Its kind as people know it: "PNG", "WMF" ...
    QString kindName() const;
    // Text bytes of the picture's group: hexadecimal digits carry the data.
    void appendHexDigits(std::string_view bytes);
    void appendBinary(std::string_view bytes);

    // Its size as its data's header gives it, when its kind is shown, the
    // header can be read and it has at most largestPixels (largestJpegPixels
    // for a JPEG); else an invalid size. Reads nothing but the header.
    QSize probe() const;
    // Its data, given away, and the name of its format for Qt's readers.
    QByteArray takeData() { return std::exchange(m_data, QByteArray()); }
    QByteArray formatName() const { return m_kind == Kind::Png ? "png" : "jpeg"; }
    qsizetype dataSize() const { return m_data.size(); }

    // A picture's data decoded by the reader of its format only, when its
    // header gives a size within the limits, kept at most widestKept pixels
    // wide; a null image when it cannot be read.
    static QImage decode(const QByteArray &data, const QByteArray &format);

    // The work of decoding it, of the size the file gives, in pixels: a PNG
    // all of them; a JPEG those of the eighths of its size the decoder
    // produces for the width kept, and its data.
    qint64 decodingWork(QSize size) const;

    // The size the writer meant it to be shown at, in pixels at 96 dpi: its
    // goal size scaled, else its size in pixels (a metafile's in hundredths
    // of a millimetre) scaled, else the decoded size. Empty when none is known.
    QSizeF shownSize(QSize decoded) const;

private:
    void setKind(Kind kind);
    void keep(char byte);

    Kind m_kind = Kind::Unknown;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    int m_goalWidth = 0;
    int m_goalHeight = 0;
    int m_scaleX = 100;
    int m_scaleY = 100;
    QByteArray m_data;
    int m_highNibble = -1; // a first hexadecimal digit waiting for its second
    bool m_tooLarge = false;
};
