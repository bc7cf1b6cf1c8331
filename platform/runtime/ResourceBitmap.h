#pragma once

#include <QImage>
#include <QLocale>
#include <QString>

// A top-down, uncompressed bitmap stored among the program's resources, as a
// picture in a format the screens draw without converting it. A resource
// stored as it is is shown in place, over the program's own memory: nothing
// decoded, nothing copied. A compressed one (zstd, as rcc packs the screens'
// pictures) is unpacked into memory of its own, which the picture keeps and
// gives back whole when it goes.
// Takes 24-bit rows (Qt's BGR888), 32-bit rows whose fourth byte is 255
// (RGB32) and 32-bit rows with alpha in the fourth byte as bit-field masks
// describe it (ARGB32). Anything else gives a null picture, and the caller
// decodes the file.
namespace ResourceBitmap {

// The form of the resource for locale, as QResource picks it.
QImage load(const QString &resourceName, const QLocale &locale = QLocale());

} // namespace ResourceBitmap
