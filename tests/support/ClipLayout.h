#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

// Hand-made AVI clips, for the forms and faults our writer never produces.
namespace clipfixture {

QByteArray u16(quint16 value);
QByteArray u32(quint32 value);
// A RIFF chunk with its pad byte.
QByteArray chunk(const char *id, const QByteArray &data);
QByteArray list(const char *type, const QByteArray &content);

struct ClipLayout
{
    qint32 width = 4;
    qint32 height = 2;
    quint16 bitCount = 8;
    quint32 compression = 0;
    QList<QRgb> palette{qRgb(255, 0, 255), qRgb(0, 0, 255), qRgb(0, 255, 0)};
    qint64 coloursUsed = -1; // -1: the palette's size
    quint32 microsecondsPerFrame = 10000;
    qint64 totalFrames = -1; // -1: the number of frame chunks
    quint32 scale = 1;
    quint32 rate = 100;
    const char *streamType = "vids";
    QList<QByteArray> movi; // whole chunks
};

QByteArray buildAvi(const ClipLayout &layout);

} // namespace clipfixture
