/*
 * Decodes each clip once while it is in use and hands the same read-only object to every caller.
 * open() looks the file up by identity in a static table of weak pointers and calls decode() only
 * when no live clip is found, so the callers' shared pointers alone decide how long the frames
 * stay in memory.
 */
#include "platform/SharedClip.h"

#include "platform/AviClip.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace {

// The same path, size and modification time: the same clip.
QString identity(const QFileInfo &file)
{
    // A file rewritten under the same path gets a new key once its size or time differs, so it is
    // decoded afresh.
    return QStringLiteral("%1|%2|%3")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch());
}

QImage withTransparentBackground(const QImage &frame, QRgb background)
{
    QImage masked = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            // Only exact matches are cleared; 0 is a fully transparent pixel in the premultiplied
            // format.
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
    // Expired entries are swept only when a clip has to be decoded; erase() returns the next
    // iterator, so the loop must not advance again.
    for (auto it = opened.begin(); it != opened.end();)
        it = it->expired() ? opened.erase(it) : std::next(it);
    std::shared_ptr<const SharedClip> clip = decode(fileName);
    opened.insert(key, clip);
    return clip;
}

std::shared_ptr<const SharedClip> SharedClip::decode(const QString &fileName)
{
    const AviClip clip = AviClip::read(fileName);
    std::shared_ptr<SharedClip> shared(new SharedClip);
    shared->m_frameSize = clip.frameSize;
    shared->m_microsecondsPerFrame = clip.microsecondsPerFrame;
    // Opaque alpha lets the colour compare equal to opaque frame pixels: 0x00ff00ff becomes
    // 0xffff00ff.
    shared->m_background = clip.frames.isEmpty() ? 0 : clip.backgroundColour() | 0xff000000u;
    shared->m_frames.reserve(clip.frames.size());
    for (const QImage &frame : clip.frames)
        shared->m_frames.append(withTransparentBackground(frame, shared->m_background));
    return shared;
}
