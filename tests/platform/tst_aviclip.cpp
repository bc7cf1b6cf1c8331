/*
 * Checks the AVI reader in two ways: clips from writeAvi must come back pixel for pixel, and files
 * assembled by buildAvi from a ClipLayout reach headers and chunks the writer would not produce. A
 * test changes fields of a layout, builds the bytes and hands them to AviClip::parse, or stores
 * them in a temporary directory for AviClip::read. Refusals arrive as PlatformError, whose text
 * parseError returns for comparison. The tests share no state, so they can run in any order.
 */
#include "media/writers/AviWriter.h"
#include "platform/files/AviClip.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/ClipLayout.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QPainter>
#include <QTest>
#include <QtEndian>

#include <limits>

#include <sys/stat.h>

// Lets AviEncoding travel through the QVariant-based test data columns. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(AviEncoding)

using namespace clipfixture;

namespace {

// Takes byte values of 0 to 255 as ints, so that lists need no casts: 200 becomes the byte 0xC8.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// Frames with long runs, short stretches and single pixels, so that RLE8
// uses both of its modes; odd widths exercise the row padding.
QList<QImage> sampleFrames(QSize size, int count)
{
    // A frame adds at most eight colours to the magenta, one for the rectangle and seven along the
    // bottom row, so four frames hold at most 33. Paletted encodings need the total to stay within
    // 256.
    QList<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(QColor(255, 0, 255));
        QPainter painter(&frame);
        // Starting at (1, 1) leaves the top-left pixel magenta in frames more than one row high.
        // At a width of 600 the rectangle is 300 pixels wide, more than the 255 that one RLE8 run
        // can hold.
        painter.fillRect(QRect(1, 1, size.width() / 2, size.height() / 2), QColor::fromHsv(i * 40 % 360, 255, 200));
        painter.end();
        // Every third pixel of the bottom row gets a mark, with two magenta pixels between marks.
        // In a frame one row high this also overwrites pixel (0, 0).
        for (int x = 0; x < size.width(); x += 3)
            frame.setPixel(x, size.height() - 1, qRgb(x % 7 * 30, i * 20, 90));
        frames.append(frame);
    }
    return frames;
}

// The message of the PlatformError that parsing throws; empty if it does not throw.
QString parseError(const QByteArray &bytes, const QString &name)
{
    // Only PlatformError is caught; an exception of another type escapes and fails the test. The
    // parsed clip itself is dropped.
    try {
        AviClip::parse(bytes, name);
    } catch (const PlatformError &error) {
        return error.message();
    }
    return {};
}

// What this process has read through read() and its kin, from /proc; -1
// where that cannot be told.
qint64 bytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The "rchar" counter covers bytes handed over by read calls, whether or not they came from
    // the disk. mid(7) skips the seven characters of "rchar: ".
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// Wraps one RLE8 frame in a clip of 4 x 2 pixels by default, small enough that a few bytes overrun
// a row or the top edge.
QByteArray rle8Clip(const QByteArray &frame, qint32 width = 4, qint32 height = 2)
{
    ClipLayout layout;
    layout.compression = 1;
    layout.width = width;
    layout.height = height;
    layout.movi = {chunk("00dc", frame)};
    return buildAvi(layout);
}

} // namespace

// Holds no members: each test builds its own clips, and a test that needs files makes its own
// temporary directory.
class AviClipTest : public QObject
{
    Q_OBJECT
private slots:
    // What the writer writes, the reader reads back unchanged, from memory
    // and from a file whose frames are larger than the window it is read through.
    void roundTripKeepsFramesTimeAndSize_data()
    {
        QTest::addColumn<AviEncoding>("encoding");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("microseconds");
        QTest::addColumn<bool>("fromFile");
        const QList<std::pair<const char *, AviEncoding>> encodings{
            {"8-bit", AviEncoding::Dib8},
            {"24-bit", AviEncoding::Dib24},
            {"32-bit", AviEncoding::Dib32},
            {"RLE8", AviEncoding::Rle8},
        };
        // The file rows repeat the same pixels as the memory rows where the sizes agree, so a
        // difference between them points at the file access and not at the decoding.
        for (const auto &[name, encoding] : encodings) {
            // Stored rows are padded to multiples of four bytes: 13 pixels take 16 bytes at 8 bits
            // and 40 instead of 39 at 24 bits.
            QTest::addRow("%s, odd width", name) << encoding << QSize(13, 7) << 4 << 66667 << false;
            QTest::addRow("%s, one pixel", name) << encoding << QSize(1, 1) << 1 << 1000 << false;
            QTest::addRow("%s, rows longer than a run", name) << encoding << QSize(600, 3) << 2 << 40000 << false;
            QTest::addRow("%s, odd width, from a file", name) << encoding << QSize(13, 7) << 4 << 66667 << true;
            // At 24 bits a row of 401 pixels takes 1204 bytes, so one frame is 361,200 bytes.
            QTest::addRow("%s, frames larger than the window, from a file", name)
                << encoding << QSize(401, 300) << 3 << 40000 << true;
        }
    }
    void roundTripKeepsFramesTimeAndSize()
    {
        QFETCH(AviEncoding, encoding);
        QFETCH(QSize, size);
        QFETCH(int, frameCount);
        QFETCH(int, microseconds);
        QFETCH(bool, fromFile);
        const QList<QImage> frames = sampleFrames(size, frameCount);
        const QByteArray written = writeAvi(frames, microseconds, encoding);
        QVERIFY(!written.isEmpty());
        QCOMPARE(writeAvi(frames, microseconds, encoding), written); // deterministic

        // Must outlive the read, because the bare file name is looked up in this directory.
        TemporaryWorkingDirectory directory;
        directory.write("rund.avi", written);
        const AviClip clip = fromFile ? AviClip::read("rund.avi") : AviClip::parse(written, "rund.avi");
        QCOMPARE(clip.frameSize, size);
        QCOMPARE(clip.microsecondsPerFrame, microseconds);
        QCOMPARE(clip.frames.size(), frameCount);
        for (int i = 0; i < frameCount; ++i) {
            // Checked before the pixels, since images of different formats do not compare equal.
            QCOMPARE(clip.frames[i].format(), QImage::Format_RGB32);
            QCOMPARE(clip.frames[i], frames[i]);
        }
        // Compared with the source pixel and not with magenta, because in the one-pixel clip the
        // bottom-row mark has replaced it with qRgb(0, 0, 90).
        QCOMPARE(clip.backgroundColour(), frames[0].pixel(0, 0));
    }

    // Paletted clips hold at most 256 colours; the writer says so by writing nothing.
    void writerRefusesMoreThan256ColoursForAPalette()
    {
        QImage frame(257, 1, QImage::Format_RGB32);
        // The first 256 pixels differ in red alone; pixel 256 wraps to red 0 with green 1 and is
        // the 257th colour.
        for (int x = 0; x < 257; ++x)
            frame.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
        QVERIFY(writeAvi({frame}, 1000, AviEncoding::Dib8).isEmpty());
        QVERIFY(writeAvi({frame}, 1000, AviEncoding::Rle8).isEmpty());
        // 24-bit pixels carry their colours themselves, so the palette limit does not apply.
        QVERIFY(!writeAvi({frame}, 1000, AviEncoding::Dib24).isEmpty());
        // Repeats the colour of pixel 0, which puts the frame exactly on the limit.
        frame.setPixel(256, 0, qRgb(0, 0, 0)); // now 256 colours
        QCOMPARE(AviClip::parse(writeAvi({frame}, 1000, AviEncoding::Rle8), "x").frames.first(), frame);
    }

    // A refusal is an empty array, not an exception. The cases are no frames at all, a frame time
    // of zero, and frames of differing sizes.
    void writerRefusesFramesItCannotWrite()
    {
        const QImage frame = sampleFrames(QSize(4, 4), 1).first();
        QVERIFY(writeAvi({}, 1000, AviEncoding::Dib24).isEmpty());
        QVERIFY(writeAvi({frame}, 0, AviEncoding::Dib24).isEmpty());
        QVERIFY(writeAvi({frame, frame.scaled(5, 5)}, 1000, AviEncoding::Dib24).isEmpty());
    }

    // Without a main-header frame time, the stream's rate gives it.
    void frameTimeFallsBackToTheStreamRate()
    {
        ClipLayout layout;
        layout.microsecondsPerFrame = 0;
        layout.scale = 1001;
        layout.rate = 30000;
        layout.movi = {chunk("00db", QByteArray(8, '\0'))};
        // A frame lasts scale / rate seconds: 1001 / 30000 s is 33366.67 microseconds, so the
        // result must be rounded, as cutting it off would give 33366.
        QCOMPARE(AviClip::parse(buildAvi(layout), "x").microsecondsPerFrame, 33367);
    }

    // A negative height stores the rows top-down.
    void topDownFramesKeepTheirOrientation()
    {
        ClipLayout layout;
        layout.height = -2;
        // The first four bytes are the top row here. Palette entry 0 is magenta, 1 blue and 2
        // green; read bottom-up, the blue pixel would land at (0, 1). The reported size still has
        // a positive height.
        layout.movi = {chunk("00db", bytes({1, 0, 0, 0, 2, 2, 2, 2}))};
        const AviClip clip = AviClip::parse(buildAvi(layout), "x");
        QCOMPARE(clip.frameSize, QSize(4, 2));
        QCOMPARE(clip.frames[0].pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(clip.frames[0].pixel(1, 0), qRgb(255, 0, 255));
        QCOMPARE(clip.frames[0].pixel(3, 1), qRgb(0, 255, 0));
    }

    // Delta moves leave pixels as the previous frame had them; absolute mode
    // is padded to an even length.
    void rle8DeltaAndAbsoluteModeDrawOverThePreviousFrame()
    {
        ClipLayout layout;
        layout.compression = 1;
        layout.width = 5;
        layout.height = 2;
        // RLE8 draws from the bottom row upwards. In the first frame 5, 1 is a run of five pixels
        // of colour 1, 0, 0 ends the row and 0, 1 ends the picture. In the second, 0, 2, 1, 1
        // moves one right and one up, then 0, 3 announces three literal pixels, followed by one
        // padding byte.
        layout.movi = {
            chunk("00dc", bytes({5, 1, 0, 0, 5, 2, 0, 1})),             // bottom blue, top green
            chunk("00dc", bytes({0, 2, 1, 1, 0, 3, 0, 1, 0, 0, 0, 1})), // top row, x 1..3: magenta, blue, magenta
            chunk("00dc", QByteArray()),                                // dropped frame
        };
        const AviClip clip = AviClip::parse(buildAvi(layout), "x");
        QCOMPARE(clip.frames.size(), 3);
        const QRgb m = qRgb(255, 0, 255), b = qRgb(0, 0, 255), g = qRgb(0, 255, 0);
        // Only x 1 to 3 were drawn; the outer pixels keep the green of the first frame.
        const QList<QRgb> top{g, m, b, m, g};
        for (int x = 0; x < 5; ++x) {
            QCOMPARE(clip.frames[0].pixel(x, 0), g);
            QCOMPARE(clip.frames[0].pixel(x, 1), b);
            QCOMPARE(clip.frames[1].pixel(x, 0), top[x]);
            QCOMPARE(clip.frames[1].pixel(x, 1), b);
        }
        // An empty chunk repeats the previous picture and still counts as a frame.
        QCOMPARE(clip.frames[2], clip.frames[1]);
    }

    // Frames of our stream come in movie-list order; other streams, padding
    // and index chunks are passed over, 'rec ' lists looked into.
    void framesComeInOrderPastOtherChunks()
    {
        ClipLayout layout;
        // The two digits are the stream number, and both matter: "10db" belongs to stream 10, and
        // taking it for ours would give a fourth frame. The colours 1, 2, 0 of the accepted frames
        // show their order.
        layout.movi = {
            chunk("JUNK", QByteArray(5, 'x')),
            chunk("00db", QByteArray(8, char(1))),
            chunk("01wb", QByteArray(3, char(2))),
            list("rec ", chunk("00dc", QByteArray(8, char(2))) + chunk("ix00", QByteArray(4, '\0'))),
            chunk("10db", QByteArray(8, char(0))),
            chunk("00db", QByteArray(8, char(0))),
        };
        const AviClip clip = AviClip::parse(buildAvi(layout), "x");
        QCOMPARE(clip.frames.size(), 3);
        QCOMPARE(clip.frames[0].pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(clip.frames[1].pixel(0, 0), qRgb(0, 255, 0));
        QCOMPARE(clip.frames[2].pixel(0, 0), qRgb(255, 0, 255));
    }

    // Every fault ends in a PlatformError that names the file and the reason.
    void malformedClipsAreRefusedWithAClearMessage_data()
    {
        QTest::addColumn<QByteArray>("clip");
        QTest::addColumn<QString>("reason");

        const QByteArray valid = writeAvi(sampleFrames(QSize(8, 6), 3), 10000, AviEncoding::Dib8);
        const QByteArray noAvi = "die Datei ist keine AVI-Datei";
        // The outermost size is checked first, so a cut anywhere inside the file is reported for
        // "RIFF" and not for the inner list it hits.
        const QByteArray cut = "die Datei ist unvollständig (Abschnitt \"RIFF\")";
        QTest::newRow("empty") << QByteArray() << QString(noAvi);
        QTest::newRow("text") << QByteArray("Dies ist kein Film, nur Text.") << QString(noAvi);
        // The length is given explicitly because the literal contains zero bytes, at which it
        // would otherwise end.
        QTest::newRow("RIFF WAVE") << QByteArray("RIFF\x04\0\0\0WAVE", 12) << QString(noAvi);
        QTest::newRow("cut in the header list") << valid.left(100) << QString(cut);
        QTest::newRow("cut in the movie list") << valid.left(valid.size() - 100) << QString(cut);
        QTest::newRow("cut before the index") << valid.left(valid.size() - 60) << QString(cut);
        QByteArray lyingList = valid;
        // Offset 16 follows "RIFF", its size, "AVI " and "LIST", four bytes each. The RIFF size
        // stays true, so the error names the inner list.
        qToLittleEndian(quint32(0x7ffffff0), lyingList.data() + 16); // hdrl claims more than the file holds
        QTest::newRow("list size beyond the file") << lyingList << "die Datei ist unvollständig (Abschnitt \"LIST\")";

        // The size written in front counts the form type "AVI " and the list, but not the eight
        // bytes of the RIFF head itself.
        const QByteArray moviOnly = QByteArray("AVI ") + list("movi", chunk("00db", QByteArray(8, '\0')));
        QTest::newRow("no header list") << QByteArray("RIFF") + u32(quint32(moviOnly.size())) + moviOnly
                                        << "der Kopf der Datei fehlt";

        ClipLayout layout;
        layout.movi = {chunk("00db", QByteArray(8, '\0'))};
        // The rows below vary one working copy. Assigning layout starts afresh; where that is
        // missing, a row keeps the changes of the row before it.
        ClipLayout s = layout;
        // The frame chunk is present, so the header's count alone leads to the refusal. The next
        // row is the reverse, a count of 1 without a frame of the video stream.
        s.totalFrames = 0;
        QTest::newRow("zero frame count") << buildAvi(s) << "die Datei enthält keine Bilder";
        s = layout;
        s.movi = {chunk("01wb", QByteArray(8, '\0'))};
        s.totalFrames = 1;
        QTest::newRow("no frame chunks") << buildAvi(s) << "die Datei enthält keine Bilder";
        s = layout;
        s.streamType = "auds";
        QTest::newRow("no video stream") << buildAvi(s) << "die Datei enthält keinen Film";
        s = layout;
        // An empty chunk means "as before", and the first frame has nothing before it.
        s.movi = {chunk("00db", QByteArray())};
        QTest::newRow("first frame empty") << buildAvi(s) << "das erste Bild ist leer";
        s = layout;
        // A frame of 4 x 2 pixels at 8 bits needs eight bytes; this has one fewer.
        s.movi = {chunk("00db", QByteArray(7, '\0'))};
        QTest::newRow("frame too short") << buildAvi(s) << "ein Bild ist unvollständig";

        s = layout;
        // Three entries allow the indices 0 to 2, so 3 is the first one out of range.
        s.movi = {chunk("00db", bytes({0, 1, 2, 3, 0, 0, 0, 0}))};
        QTest::newRow("palette index beyond the palette")
            << buildAvi(s) << "ein Bild verwendet die Farbe 3, die Farbpalette hat aber nur 3 Einträge";
        s = layout;
        s.coloursUsed = 257;
        QTest::newRow("palette of 257") << buildAvi(s) << "die Farbpalette hat mehr als 256 Einträge";
        s = layout;
        // The header states four entries while the layout supplies three.
        s.coloursUsed = 4;
        QTest::newRow("palette shorter than stated") << buildAvi(s) << "die Farbpalette ist unvollständig";
        s = layout;
        s.palette.clear();
        s.coloursUsed = 0;
        QTest::newRow("no palette") << buildAvi(s) << "die Farbpalette fehlt";

        const QString overflow = "ein RLE8-Bild reicht über den Bildrand hinaus";
        // Five pixels in a row of four.
        QTest::newRow("RLE8 run past the row") << rle8Clip(bytes({5, 1, 0, 1})) << overflow;
        QTest::newRow("RLE8 absolute run past the row") << rle8Clip(bytes({0, 5, 1, 1, 1, 1, 1, 0, 0, 1})) << overflow;
        // Two row ends climb past both rows, so the single pixel that follows has no row to go to.
        QTest::newRow("RLE8 run above the top row") << rle8Clip(bytes({0, 0, 0, 0, 1, 1, 0, 1})) << overflow;
        // The move to x = 3 is still inside; the run of two then needs x = 3 and 4.
        QTest::newRow("RLE8 delta past the row") << rle8Clip(bytes({0, 2, 3, 0, 2, 1, 0, 1})) << overflow;
        QTest::newRow("RLE8 delta above the top") << rle8Clip(bytes({0, 2, 0, 200, 1, 1})) << overflow;
        QTest::newRow("RLE8 run of a colour beyond the palette")
            << rle8Clip(bytes({2, 9, 0, 1}))
            << "ein Bild verwendet die Farbe 9, die Farbpalette hat aber nur 3 Einträge";
        // Four literal pixels are announced, but only two bytes follow.
        QTest::newRow("RLE8 absolute run cut off")
            << rle8Clip(bytes({0, 4, 1, 1})) << "ein RLE8-Bild ist unvollständig";
        QTest::newRow("RLE8 delta cut off") << rle8Clip(bytes({0, 2, 1})) << "ein RLE8-Bild ist unvollständig";
        s = layout;
        s.compression = 1;
        // A negative height is valid for uncompressed frames, but RLE8 is defined only bottom-up.
        s.height = -2;
        QTest::newRow("RLE8 top-down") << buildAvi(s) << "RLE8-Bilder müssen von unten nach oben gespeichert sein";

        s = layout;
        s.width = 100000;
        s.height = 100000;
        QTest::newRow("100000 x 100000") << buildAvi(s) << "die Bildgröße 100000 × 100000 ist zu groß";
        // Only one row high, so it is the length of a side that is refused here and not the area.
        s.width = 4097;
        s.height = 1;
        QTest::newRow("4097 wide") << buildAvi(s) << "die Bildgröße 4097 × 1 ist zu groß";
        s.width = 1;
        // The sign only means top-down, so the magnitude counts. 2147483648 does not fit into a
        // qint32, and negating the value in that type would overflow; the message must show the
        // full number.
        s.height = std::numeric_limits<qint32>::min();
        QTest::newRow("most negative height") << buildAvi(s) << "die Bildgröße 1 × 2147483648 ist zu groß";
        // Unlike the height, a width has no meaning for a minus sign, so it is invalid rather than
        // too large.
        s.width = -4;
        s.height = 2;
        QTest::newRow("negative width") << buildAvi(s) << "die Bildgröße -4 × 2 ist ungültig";
        s.width = 4;
        s.height = 0;
        QTest::newRow("zero height") << buildAvi(s) << "die Bildgröße 4 × 0 ist ungültig";
        s = layout;
        s.width = 1;
        s.height = 1;
        // One-pixel frames take little memory even in this number, so the limit on the frame count
        // is what refuses them.
        s.movi = QList<QByteArray>(100001, chunk("00db", QByteArray(4, '\0')));
        QTest::newRow("more frames than a clip may have") << buildAvi(s) << "die Animation hat zu viele Bilder";
        s = layout;
        s.width = 4096;
        s.height = 4096;
        s.compression = 1;
        // Each chunk holds just the two bytes that end a picture, yet a decoded frame takes 4096 x
        // 4096 x 4 bytes, or 64 MiB. The bound must therefore be applied to the decoded size and
        // not to the file size.
        s.movi = QList<QByteArray>(5, chunk("00dc", bytes({0, 1})));
        QTest::newRow("decoded frames beyond the memory bound") << buildAvi(s) << "die Animation ist zu groß";
        s.width = 2048;
        // The sides are half as long, so a decoded frame takes 16 MiB, a quarter of the one above,
        // and four of them are still refused.
        s.height = 2048;
        s.movi = QList<QByteArray>(4, chunk("00dc", bytes({0, 1})));
        QTest::newRow("tiny RLE8 frames asking for 68 MB") << buildAvi(s) << "die Animation ist zu groß";

        s = layout;
        // Stored little-endian, the number gives the bytes M, J, P, G, which the message shows as
        // text; the small value 3 in the next row is shown as a number.
        s.compression = 0x47504a4d; // 'MJPG'
        QTest::newRow("MJPG") << buildAvi(s) << "die Kompression \"MJPG\" wird nicht unterstützt";
        s.compression = 3;
        QTest::newRow("bit fields") << buildAvi(s) << "die Kompression 3 wird nicht unterstützt";
        s = layout;
        s.bitCount = 16;
        QTest::newRow("16 bits") << buildAvi(s) << "die Farbtiefe von 16 Bit wird nicht unterstützt";
        // Continues from the 16-bit row. RLE8 packs 8-bit palette indices, so it cannot go with 24
        // bits.
        s.compression = 1;
        s.bitCount = 24;
        QTest::newRow("RLE8 of 24 bits") << buildAvi(s) << "die Farbtiefe von 24 Bit wird nicht unterstützt";
        s = layout;
        // Takes away both sources of the frame time, the main header and the stream rate, so the
        // fallback would have to divide by zero.
        s.microsecondsPerFrame = 0;
        s.rate = 0;
        QTest::newRow("no frame rate") << buildAvi(s) << "die Bildrate fehlt";
    }
    void malformedClipsAreRefusedWithAClearMessage()
    {
        QFETCH(QByteArray, clip);
        QFETCH(QString, reason);
        // The table holds only the reason; the sentence around it, with the file name and the
        // closing full stop, is the same for each row.
        QCOMPARE(parseError(clip, "kaputt.avi"),
                 QStringLiteral("Die Animation \"kaputt.avi\" kann nicht geöffnet werden: %1.").arg(reason));
    }

    // A clip cut off at any byte is refused, never read past its end.
    void everyTruncationIsRefused_data()
    {
        QTest::addColumn<AviEncoding>("encoding");
        QTest::newRow("8-bit") << AviEncoding::Dib8;
        QTest::newRow("RLE8") << AviEncoding::Rle8;
        QTest::newRow("24-bit") << AviEncoding::Dib24;
    }
    void everyTruncationIsRefused()
    {
        QFETCH(AviEncoding, encoding);
        // Two frames of 5 x 3 pixels keep the file short enough to try each length.
        const QByteArray valid = writeAvi(sampleFrames(QSize(5, 3), 2), 1000, encoding);
        // Starts with the empty file and stops one byte short of the whole clip, which would be
        // accepted.
        for (qsizetype length = 0; length < valid.size(); ++length) {
            // A copy of exactly that length, so the sanitizer sees any read past it.
            const QByteArray cut(valid.constData(), length);
            const QString message = parseError(cut, "kurz.avi");
            QVERIFY2(message.startsWith("Die Animation \"kurz.avi\" kann nicht geöffnet werden: "),
                     qPrintable(QString("length %1: %2").arg(length).arg(message)));
        }
    }

    // Any single damaged byte gives a clip or a PlatformError, nothing worse.
    void everyDamagedByteIsSurvived()
    {
        const QByteArray valid = writeAvi(sampleFrames(QSize(5, 3), 2), 1000, AviEncoding::Rle8);
        for (qsizetype offset = 0; offset < valid.size(); ++offset) {
            // Zero, the largest positive signed byte and all bits set push sizes, counts and
            // offsets towards their extremes.
            for (char value : {char(0), char(0x7f), char(0xff)}) {
                QByteArray damaged = valid;
                damaged[offset] = value;
                // The result is ignored on purpose, since some damage still leaves a readable
                // clip. The test fails if another exception escapes or the process crashes.
                parseError(damaged, "x");
            }
        }
    }

    // Nothing that is no file is read: a pipe would wait for a writer.
    void readNamesAMissingFile_data()
    {
        // An empty value means that nothing is created at the path. The three cases must give the
        // same message.
        QTest::addColumn<QString>("atThePath");
        QTest::newRow("nothing") << QString();
        QTest::newRow("a directory") << "directory";
        QTest::newRow("a pipe") << "pipe";
    }
    void readNamesAMissingFile()
    {
        QFETCH(QString, atThePath);
        TemporaryWorkingDirectory directory;
        // mkdir and mkfifo take the name as bytes in the file system's encoding, not as a QString.
        const QByteArray path = QFile::encodeName(directory.filePath("fehlt.avi"));
        if (atThePath == "directory")
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
        else if (atThePath == "pipe")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        try {
            AviClip::read("fehlt.avi");
            QFAIL("no error for a missing file");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral(
                         "Die Animation \"fehlt.avi\" kann nicht geöffnet werden: die Datei ist nicht vorhanden."));
        }
    }

    // A clip too large to keep is refused from its headers and its frames'
    // chunk heads: a clip of 1920 x 1080 and 40 frames (249 MB, its frames
    // holes in a sparse file) is refused having read less than a megabyte.
    void aClipTooLargeIsRefusedFromItsHeaders()
    {
        constexpr qint64 frames = 40;
        // Three bytes per pixel make rows of 5760 bytes, a multiple of four, so no padding is
        // added: 6,220,800 bytes a frame.
        constexpr qint64 frameBytes = 1920 * 3 * 1080;
        ClipLayout layout;
        layout.width = 1920;
        layout.height = 1080;
        layout.bitCount = 24;
        layout.palette = {};
        layout.totalFrames = frames;
        QByteArray head = buildAvi(layout); // ends with an empty movie list
        // The list's size counts its type "movi" with four bytes, then an eight-byte head and the
        // pixels for each frame: 248,832,324 in all.
        const qint64 movie = 4 + frames * (8 + frameBytes);
        // The RIFF size leaves out its own eight bytes, and four more because "movi" is counted
        // both in head and in movie.
        head.replace(4, 4, u32(quint32(head.size() - 12 + movie)));
        // The empty list at the end is "LIST", size, "movi", so its size field begins eight bytes
        // before the end.
        head.replace(head.size() - 8, 4, u32(quint32(movie)));

        TemporaryWorkingDirectory directory;
        directory.write("gross.avi", head);
        QFile file(directory.filePath("gross.avi"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Writes only the chunk heads; seeking past the end leaves the pixels between them as
        // holes.
        for (qint64 frame = 0; frame < frames; ++frame) {
            QVERIFY(file.seek(head.size() + frame * (8 + frameBytes)));
            QCOMPARE(file.write("00db" + u32(quint32(frameBytes))), qint64(8));
        }
        // Extends the file over the last frame's pixels; without this it would be refused as
        // incomplete instead of too large.
        QVERIFY(file.resize(head.size() + movie));
        file.close();

        const qint64 before = bytesReadByThisProcess();
        // The helper's -1 fails the test here, since the measurement below would mean nothing.
        QVERIFY(before >= 0);
        try {
            AviClip::read("gross.avi");
            QFAIL("a clip beyond the memory bound was read");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral(
                         "Die Animation \"gross.avi\" kann nicht geöffnet werden: die Animation ist zu groß."));
        }
        const qint64 read = bytesReadByThisProcess() - before;
        // One frame is about six times this limit, so reading the pixels of even a single frame
        // fails the test.
        QVERIFY2(read < 1024 * 1024, qPrintable(QString::number(read)));
    }

    // The plain success case for read: the frame count, size and frame time passed to makeTestClip
    // must come back from the file.
    void readOpensAClipFile()
    {
        TemporaryWorkingDirectory directory;
        directory.write("uhr.avi", makeTestClip(15, QSize(20, 10), 2000, AviEncoding::Rle8));
        const AviClip clip = AviClip::read("uhr.avi");
        QCOMPARE(clip.frames.size(), 15);
        QCOMPARE(clip.frameSize, QSize(20, 10));
        QCOMPARE(clip.microsecondsPerFrame, 2000);
    }
};

QTEST_MAIN(AviClipTest)
#include "tst_aviclip.moc"
