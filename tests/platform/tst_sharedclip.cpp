// A clip file is decoded once for all controls that show it, and read again
// once it has changed; its frames keep everything but the background.
#include "platform/AviClip.h"
#include "platform/PlatformError.h"
#include "platform/SharedClip.h"
#include "tests/support/TestSupport.h"

#include <QTest>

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
};

QTEST_MAIN(SharedClipTest)
#include "tst_sharedclip.moc"
