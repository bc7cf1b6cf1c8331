#include "media/writers/BmpWriter.h"
#include "platform/ImageControl.h"
#include "platform/PackedColour.h"
#include "platform/PlatformError.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QColor parentColour(0, 128, 255);
const QColor pictureBackground(255, 0, 255);
const QColor drawing(20, 200, 20);

// A 12 x 10 picture on its background colour with a drawn block in the middle.
QImage picture()
{
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(pictureBackground);
    QPainter painter(&image);
    painter.fillRect(QRect(4, 3, 4, 4), drawing);
    return image;
}

QByteArray saved(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QString loadingFails(const QString &fileName)
{
    ImageControl control;
    try {
        control.loadFromFile(fileName);
    } catch (const PlatformError &error) {
        return error.message();
    }
    return {};
}

} // namespace

class ImageControlTest : public QObject
{
    Q_OBJECT
private slots:
    // With transparency on, the picture's background colour (bottom-left
    // pixel) lets the parent show through; the drawing itself is painted.
    void transparencyShowsTheParentWhereTheBackgroundWas_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QColor>("besideDrawing");
        QTest::newRow("transparent") << true << parentColour;
        QTest::newRow("opaque") << false << pictureBackground;
    }
    void transparencyShowsTheParentWhereTheBackgroundWas()
    {
        QFETCH(bool, transparent);
        QFETCH(QColor, besideDrawing);
        QWidget parent;
        parent.resize(20, 20);
        setBackgroundColour(&parent, packColour(parentColour.red(), parentColour.green(), parentColour.blue()));
        auto *control = new ImageControl(&parent);
        control->setPicture(picture());
        control->setTransparent(transparent);
        control->resize(control->sizeHint());
        QCOMPARE(control->sizeHint(), QSize(12, 10));

        const QImage shown = parent.grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), besideDrawing);
        QCOMPARE(shown.pixelColor(0, 9), besideDrawing);
        QCOMPARE(shown.pixelColor(5, 4), drawing);
        QCOMPARE(shown.pixelColor(15, 15), parentColour); // outside the picture
    }

    // A picture file loads at its own size, whatever the rows' depth, order
    // and padding.
    void loadsAPictureFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("24 bits, bottom-up") << writeBmp24(picture());
        QTest::newRow("24 bits, top-down") << writeBmp24(picture(), BmpRows::TopDown);
        QTest::newRow("8 bits with a palette") << saved(picture().convertToFormat(QImage::Format_Indexed8), "BMP");
        QTest::newRow("1 bit, padded rows") << saved(picture().convertToFormat(QImage::Format_Mono), "BMP");
        QTest::newRow("PNG") << saved(picture(), "PNG");
    }
    void loadsAPictureFile()
    {
        QFETCH(QByteArray, content);
        TemporaryWorkingDirectory directory;
        directory.write("SpektrolinoUhr.bmp", content);
        ImageControl control;
        control.loadFromFile("SpektrolinoUhr.bmp");
        QCOMPARE(control.picture().size(), QSize(12, 10));
    }

    // A missing, broken or cut-short picture file is one error naming the file.
    void unreadablePictureThrowsNamingTheFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("BM kaputt");
        // Cut short, Qt would show the missing rows as whatever memory held.
        const QByteArray whole = writeBmp24(picture());
        QTest::newRow("bitmap cut in half") << whole.left(54 + (whole.size() - 54) / 2);
        QTest::newRow("bitmap one byte short") << whole.chopped(1);
        QTest::newRow("top-down bitmap one row short") << writeBmp24(picture(), BmpRows::TopDown).chopped(36);
        QByteArray pixelsBeyondTheEnd = whole;
        qToLittleEndian(quint32(whole.size() + 2), pixelsBeyondTheEnd.data() + 10);
        QTest::newRow("pixel data beyond the end") << pixelsBeyondTheEnd;
        QByteArray hugeWidth = whole;
        qToLittleEndian(qint32(0x7fffffff), hugeWidth.data() + 18);
        QTest::newRow("largest width") << hugeWidth;
    }
    void unreadablePictureThrowsNamingTheFile()
    {
        QFETCH(QByteArray, content);
        TemporaryWorkingDirectory directory;
        if (!content.isEmpty())
            directory.write("SpektrolinoUhr.bmp", content);
        QCOMPARE(loadingFails("SpektrolinoUhr.bmp"),
                 QStringLiteral("Das Bild \"SpektrolinoUhr.bmp\" kann nicht geöffnet werden."));
    }

    // A picture shown by several screens is decoded once and shared.
    void sharedPictureIsDecodedOnceAndShared()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("bild.png");
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(file));

        const QImage first = ImageControl::sharedPicture(file);
        const QImage second = ImageControl::sharedPicture(file);
        QCOMPARE(first.size(), QSize(8, 4));
        QCOMPARE(first.cacheKey(), second.cacheKey());
    }

    // A bitmap file outside the program is decoded, whichever its row order.
    void sharedPictureReadsBitmapFilesInEitherRowOrder_data()
    {
        QTest::addColumn<bool>("topDown");
        QTest::newRow("bottom-up") << false;
        QTest::newRow("top-down") << true;
    }
    void sharedPictureReadsBitmapFilesInEitherRowOrder()
    {
        QFETCH(bool, topDown);
        QTemporaryDir dir;
        const QString file = dir.filePath(topDown ? "oben.bmp" : "unten.bmp");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(writeBmp24(picture(), topDown ? BmpRows::TopDown : BmpRows::BottomUp));
        out.close();

        const QImage shared = ImageControl::sharedPicture(file);
        QCOMPARE(shared.size(), QSize(12, 10));
        QCOMPARE(shared.pixelColor(5, 4), drawing);
        QCOMPARE(shared.pixelColor(0, 9), pictureBackground);
    }
};

QTEST_MAIN(ImageControlTest)
#include "tst_imagecontrol.moc"
