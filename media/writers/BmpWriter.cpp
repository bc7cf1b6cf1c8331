#include "media/writers/BmpWriter.h"

// Placeholder until the writer lands.
QByteArray writeBmp24(const QImage &)
{
    return {};
}
