#include "media/writers/AviWriter.h"

// Placeholder until the writer lands.
QByteArray writeAvi(const QList<QImage> &, int, AviEncoding)
{
    return {};
}
