/*
 * Answers a request for a clip, by file name or from bytes, with a PlatformError carrying the
 * given name.
 */
#include "platform/AviClip.h"

#include "platform/PlatformError.h"

// Placeholder until the reader lands.
QRgb AviClip::backgroundColour() const
{
    // first() needs a non-empty list, hence 0 without frames.
    return frames.isEmpty() ? 0 : frames.first().pixel(0, 0);
}

AviClip AviClip::read(const QString &fileName)
{
    throw PlatformError(QStringLiteral("Der Film \"%1\" kann nicht geöffnet werden.").arg(fileName));
}

AviClip AviClip::parse(const QByteArray &, const QString &nameForErrors)
{
    throw PlatformError(QStringLiteral("Der Film \"%1\" kann nicht geöffnet werden.").arg(nameForErrors));
}
