#include "media/writers/WavWriter.h"

// Placeholder until the writer lands.
QByteArray writeWav(const QList<qint16> &, int, int)
{
    return {};
}
