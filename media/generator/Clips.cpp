/*
 * Encodes both animations as 24-bit AVI clips and the icon as a 24-bit BMP, pairing each result
 * with its name from MediaFiles.
 */
#include "media/generator/Clips.h"

#include "game/MediaFiles.h"
#include "media/writers/AviWriter.h"
#include "media/writers/BmpWriter.h"

namespace Clips {

QList<MediaFile> files()
{
    return {
        {MediaFiles::revealClip, writeAvi(revealFrames(), revealMicrosecondsPerFrame, AviEncoding::Dib24)},
        {MediaFiles::clockClip, writeAvi(clockFrames(), clockMicrosecondsPerFrame, AviEncoding::Dib24)},
        {MediaFiles::clockPicture, writeBmp24(clockIcon())},
    };
}

} // namespace Clips
