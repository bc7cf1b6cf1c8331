#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

#include <memory>

struct AviClip;

// A clip's frames as the animation control draws them, decoded once and
// shared by every control that shows the same file (a game's three patches
// play one clip). Each frame is kept once, with its background colour made
// transparent; an opaque frame is that frame drawn over the background colour.
// A frame the file repeats stays one image, so a clip never takes more than
// the reader's budget (AviClip::MaxDecodedBytes).
class SharedClip
{
public:
    // Throws PlatformError naming the file when it is missing or no clip we
    // can play. A file changed since it was last read is read again.
    static std::shared_ptr<const SharedClip> open(const QString &fileName);
    // The frames of a decoded clip as open() keeps them, outside the cache.
    static std::shared_ptr<const SharedClip> fromClip(AviClip clip);

    QSize frameSize() const { return m_frameSize; }
    int microsecondsPerFrame() const { return m_microsecondsPerFrame; }
    QRgb backgroundColour() const { return m_background; }
    const QList<QImage> &frames() const { return m_frames; }

private:
    SharedClip() = default;

    QSize m_frameSize;
    int m_microsecondsPerFrame = 0;
    QRgb m_background = 0;
    QList<QImage> m_frames;
};
