#include "media/generator/Clips.h"

#include "media/writers/AviWriter.h"
#include "media/writers/BmpWriter.h"

namespace Clips {

QList<MediaFile> files()
{
    return {
        {QStringLiteral("Spektrolino.avi"), writeAvi(revealFrames(), revealMicrosecondsPerFrame, AviEncoding::Dib24)},
        {QStringLiteral("SpektrolinoUhr.avi"), writeAvi(clockFrames(), clockMicrosecondsPerFrame, AviEncoding::Dib24)},
        {QStringLiteral("SpektrolinoUhr.bmp"), writeBmp24(clockIcon())},
    };
}

} // namespace Clips
