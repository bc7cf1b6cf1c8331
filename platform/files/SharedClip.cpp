#include "platform/files/SharedClip.h"

#include "platform/files/AviClip.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <utility>

namespace {

// The same path, size and modification time: the same clip.
QString identity(const QFileInfo &file)
{
    return QStringLiteral("%1|%2|%3")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch());
}

// Converted in place when the caller held the only reference to the frame.
QImage withTransparentBackground(QImage frame, QRgb background)
{
    QImage masked = std::move(frame).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if (line[x] == background)
                line[x] = 0;
        }
    }
    return masked;
}

} // namespace

std::shared_ptr<const SharedClip> SharedClip::open(const QString &fileName)
{
    // Clips live only as long as a control shows them.
    static QHash<QString, std::weak_ptr<const SharedClip>> opened;
    const QString key = identity(QFileInfo(fileName));
    if (std::shared_ptr<const SharedClip> clip = opened.value(key).lock())
        return clip;
    for (auto it = opened.begin(); it != opened.end();)
        it = it->expired() ? opened.erase(it) : std::next(it);
    std::shared_ptr<const SharedClip> clip = fromClip(AviClip::read(fileName));
    opened.insert(key, clip);
    return clip;
}

std::shared_ptr<const SharedClip> SharedClip::fromClip(AviClip clip)
{
    std::shared_ptr<SharedClip> shared(new SharedClip);
    shared->m_frameSize = clip.frameSize;
    shared->m_microsecondsPerFrame = clip.microsecondsPerFrame;
    shared->m_background = clip.frames.isEmpty() ? 0 : clip.backgroundColour() | 0xff000000u;
    // The reader repeats a frame by sharing its image: each image is masked
    // once and its repeats share the result. A decoded image goes as soon as
    // its last repeat is replaced, so the clip is never held twice.
    QHash<qint64, QImage> masked; // by the cache key of the decoded image
    for (QImage &frame : clip.frames) {
        const qint64 key = frame.cacheKey();
        auto found = masked.constFind(key);
        if (found == masked.constEnd())
            found = masked.insert(key, withTransparentBackground(std::exchange(frame, QImage()), shared->m_background));
        frame = *found;
    }
    shared->m_frames = std::move(clip.frames);
    return shared;
}
