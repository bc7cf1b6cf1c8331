#pragma once

#include <QImage>
#include <QString>

// A top-down, uncompressed bitmap stored among the program's resources, as a
// picture over the program's own memory: nothing decoded, nothing copied, and
// in a format the screens draw without converting it. Takes 24-bit rows
// (Qt's BGR888), 32-bit rows whose fourth byte is 255 (RGB32) and 32-bit rows
// with alpha in the fourth byte as bit-field masks describe it (ARGB32).
// Anything else gives a null picture, and the caller decodes the file.
namespace ResourceBitmap {

QImage inPlace(const QString &resourceName);

} // namespace ResourceBitmap
