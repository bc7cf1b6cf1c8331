// A clip file is decoded once for all controls that show it, and read again
// once it has changed; its frames keep everything but the background.
#include "platform/files/AviClip.h"
#include "platform/files/SharedClip.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/ClipLayout.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QTest>

using namespace clipfixture;

namespace {

// An RLE8 clip of the given size whose frame chunks are the given RLE8 data;
// an empty chunk repeats the frame before it.
QByteArray rle8Clip(QSize size, const QList<QByteArray> &frames)
{
    ClipLayout layout;
    layout.compression = 1;
    layout.width = size.width();
    layout.height = size.height();
    for (const QByteArray &frame : frames)
        layout.movi.append(chunk("00dc", frame));
    return buildAvi(layout);
}

const QByteArray endOfBitmap("\0\1", 2);
const QByteArray fourBluePixels("\4\1\0\1", 4);

QList<QByteArray> repeated(const QByteArray &first, int repeats)
{
    return QList<QByteArray>{first} + QList<QByteArray>(repeats, QByteArray());
}

} // namespace

class SharedClipTest : public QObject
{
    Q_OBJECT

private slots:
    void sameFileIsDecodedOnce()
    {
        TemporaryWorkingDirectory dir;
        dir.write("clip.avi", makeTestClip(3, QSize(8, 6), 1000));
        const auto first = SharedClip::open("clip.avi");
        const auto second = SharedClip::open(dir.filePath("clip.avi")); // the same file by another name
        QCOMPARE(first.get(), second.get());
    }

    // The earlier holder keeps the frames it had.
    void changedFileIsReadAgain()
    {
        TemporaryWorkingDirectory dir;
        dir.write("clip.avi", makeTestClip(3, QSize(8, 6), 1000));
        const auto before = SharedClip::open("clip.avi");
        dir.write("clip.avi", makeTestClip(5, QSize(10, 4), 1000));
        const auto after = SharedClip::open("clip.avi");
        QVERIFY(before.get() != after.get());
        QCOMPARE(before->frames().size(), 3);
        QCOMPARE(after->frames().size(), 5);
        QCOMPARE(after->frameSize(), QSize(10, 4));
    }

    void removedFileCannotBeOpenedWhileAnotherHolderLives()
    {
        TemporaryWorkingDirectory dir;
        dir.write("clip.avi", makeTestClip(3, QSize(8, 6), 1000));
        const auto held = SharedClip::open("clip.avi");
        QVERIFY(QFile::remove(dir.filePath("clip.avi")));
        QVERIFY_THROWS_EXCEPTION(PlatformError, SharedClip::open("clip.avi"));
    }

    // Pixels of the background colour (the first frame's top-left pixel)
    // become transparent; every other pixel is the decoded one, opaque.
    void framesKeepEverythingButTheBackground()
    {
        TemporaryWorkingDirectory dir;
        const QByteArray bytes = makeTestClip(4, QSize(24, 16), 1000);
        dir.write("clip.avi", bytes);
        const AviClip decoded = AviClip::parse(bytes, "clip.avi");
        const auto shared = SharedClip::open("clip.avi");
        const QRgb background = decoded.backgroundColour() | 0xff000000u;
        QCOMPARE(shared->backgroundColour(), background);
        QCOMPARE(shared->microsecondsPerFrame(), decoded.microsecondsPerFrame);
        int transparent = 0;
        for (qsizetype i = 0; i < decoded.frames.size(); ++i) {
            const QImage &original = decoded.frames.at(i);
            const QImage &frame = shared->frames().at(i);
            for (int y = 0; y < original.height(); ++y) {
                for (int x = 0; x < original.width(); ++x) {
                    const QRgb pixel = original.pixel(x, y) | 0xff000000u;
                    if (pixel == background) {
                        QCOMPARE(frame.pixel(x, y), QRgb(0));
                        ++transparent;
                    } else {
                        QCOMPARE(frame.pixel(x, y), pixel);
                    }
                }
            }
        }
        QVERIFY(transparent > 0);
    }

    // Frames that the file repeats with empty chunks stay one image, however
    // many repeats a few bytes ask for, so a clip never takes more than the
    // reader's budget; distinct frames beyond it are refused by the reader.
    void repeatedFramesStayOneImage_data()
    {
        QTest::addColumn<QByteArray>("clip");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("error");
        QTest::newRow("one 1024 x 1024 frame shown 400 times (3.4 KB)")
            << rle8Clip(QSize(1024, 1024), repeated(endOfBitmap, 399)) << 400 << 1 << QString();
        QTest::newRow("one 4096 x 2000 frame shown 100000 times (800 KB)")
            << rle8Clip(QSize(4096, 2000), repeated(endOfBitmap, 99999)) << 100000 << 1 << QString();
        QTest::newRow("two frames, each repeated")
            << rle8Clip(QSize(4, 2), repeated(endOfBitmap, 2) + repeated(fourBluePixels, 3)) << 7 << 2 << QString();
        QTest::newRow("four distinct 2048 x 2048 frames")
            << rle8Clip(QSize(2048, 2048), QList<QByteArray>(4, endOfBitmap)) << 0 << 0
            << QStringLiteral("Die Animation \"clip.avi\" kann nicht geöffnet werden: die Animation ist zu groß.");
    }
    void repeatedFramesStayOneImage()
    {
        QFETCH(QByteArray, clip);
        QFETCH(int, frames);
        QFETCH(int, images);
        QFETCH(QString, error);
        TemporaryWorkingDirectory dir;
        dir.write("clip.avi", clip);
        std::shared_ptr<const SharedClip> shared;
        try {
            shared = SharedClip::open("clip.avi");
        } catch (const PlatformError &refused) {
            QCOMPARE(refused.message(), error);
            return;
        }
        QVERIFY2(error.isEmpty(), "the clip was not refused");
        QCOMPARE(shared->frames().size(), frames);
        QSet<qint64> distinct;
        qint64 bytes = 0;
        for (const QImage &frame : shared->frames()) {
            if (!distinct.contains(frame.cacheKey()))
                bytes += frame.sizeInBytes();
            distinct.insert(frame.cacheKey());
        }
        QCOMPARE(distinct.size(), images);
        QVERIFY(bytes <= AviClip::MaxDecodedBytes);
    }
};

QTEST_MAIN(SharedClipTest)
#include "tst_sharedclip.moc"
