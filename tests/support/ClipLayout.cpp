/*
 * Assembles a complete AVI clip in memory from the inside out: little-endian integers fill chunks,
 * chunks fill lists, and the lists form the RIFF body. Layout values go into the headers
 * unchecked, so they may contradict each other or the frames.
 */
#include "tests/support/ClipLayout.h"

#include <QtEndian>

namespace clipfixture {

QByteArray u16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *id, const QByteArray &data)
{
    // The size field counts the data alone, without header or pad: 3 bytes of data give a size of
    // 3 but 12 bytes in all.
    QByteArray bytes = QByteArray(id, 4) + u32(quint32(data.size())) + data;
    if (data.size() % 2 != 0)
        bytes.append('\0');
    return bytes;
}

QByteArray list(const char *type, const QByteArray &content)
{
    return chunk("LIST", QByteArray(type, 4) + content);
}

QByteArray buildAvi(const ClipLayout &layout)
{
    qint64 frameChunks = 0;
    // Entries starting "00db" or "00dc" count as frames; one starting "00pc" still lands in the
    // movi list but adds nothing to the total.
    for (const QByteArray &entry : layout.movi)
        frameChunks += entry.startsWith("00d") ? 1 : 0;
    const quint32 total = quint32(layout.totalFrames >= 0 ? layout.totalFrames : frameChunks);
    QByteArray avih = u32(layout.microsecondsPerFrame) + u32(0) + u32(0) + u32(0x10) + u32(total) + u32(0) + u32(1)
                      + u32(0) + u32(quint32(layout.width)) + u32(quint32(layout.height)) + QByteArray(16, '\0');
    QByteArray strh = QByteArray(layout.streamType, 4) + QByteArray("DIB ") + u32(0) + u16(0) + u16(0) + u32(0)
                      + u32(layout.scale) + u32(layout.rate) + u32(0) + u32(total) + u32(0) + u32(0xffffffffu) + u32(0)
                      + QByteArray(8, '\0');
    const quint32 coloursUsed = quint32(layout.coloursUsed >= 0 ? layout.coloursUsed : layout.palette.size());
    QByteArray strf = u32(40) + u32(quint32(layout.width)) + u32(quint32(layout.height)) + u16(1) + u16(layout.bitCount)
                      + u32(layout.compression) + u32(0) + u32(0) + u32(0) + u32(coloursUsed) + u32(0);
    // Palette entries are stored blue first with a zero fourth byte, so qRgb(0, 0, 255) becomes ff
    // 00 00 00.
    for (QRgb colour : layout.palette)
        strf += QByteArray(1, char(qBlue(colour))) + char(qGreen(colour)) + char(qRed(colour)) + '\0';
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    const QByteArray body = QByteArray("AVI ") + hdrl + list("movi", layout.movi.join());
    return QByteArray("RIFF") + u32(quint32(body.size())) + body;
}

} // namespace clipfixture
