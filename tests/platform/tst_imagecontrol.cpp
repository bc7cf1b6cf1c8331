#include "media/writers/BmpWriter.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/PackedColour.h"
#include "platform/runtime/PlatformError.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TwoScreens.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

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

// The picture's form of twice the size: a fine check of two colours, which no
// scaling of the picture makes, right of a strip of its background colour.
QImage largerForm()
{
    QImage image(24, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, x < 2 ? pictureBackground : (x + y) % 2 ? drawing : QColor(Qt::yellow));
    }
    return image;
}

// image with its background colour replaced by the parent's.
QImage overParent(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == pictureBackground)
                image.setPixelColor(x, y, parentColour);
        }
    }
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
public:
    static void initMain() { twoscreens::install(); }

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

    // Something other than a file at the path is refused at once: a pipe
    // would otherwise wait for a writer.
    void pathHoldingNoFileThrowsAtOnce_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("pipe") << true;
        QTest::newRow("directory") << false;
    }
    void pathHoldingNoFileThrowsAtOnce()
    {
        QFETCH(bool, pipe);
        TemporaryWorkingDirectory directory;
        const QByteArray path = QFile::encodeName(directory.filePath("SpektrolinoUhr.bmp"));
        QCOMPARE(pipe ? ::mkfifo(path.constData(), 0600) : ::mkdir(path.constData(), 0700), 0);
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

    // A shared picture is unpacked when first painted or asked for and held
    // until the control lets go of it (its screen covered); painted again, it
    // is unpacked again and shows the same. Another control holding it keeps
    // it shared.
    void sharedPictureIsHeldUntilLetGo()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("bild.bmp");
        QVERIFY(writeFile(file, writeBmp24(picture())));
        QWidget window;
        window.resize(20, 20);
        auto *control = new ImageControl(&window);
        auto *other = new ImageControl(&window);
        for (ImageControl *image : {control, other}) {
            image->setSharedPicture(file);
            image->resize(12, 10);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qint64 held = ImageControl::sharedPicture(file).cacheKey();
        QCOMPARE(control->picture().cacheKey(), held);

        control->letGoOfPicture();
        QCOMPARE(ImageControl::sharedPicture(file).cacheKey(), held); // the other one holds it
        other->letGoOfPicture();
        QVERIFY(ImageControl::sharedPicture(file).cacheKey() != held);
        QCOMPARE(control->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 picture().convertToFormat(QImage::Format_RGB32));
    }

    // Where the device pixel ratio is above 1, a shared picture shows its form
    // of twice the size pixel for pixel, transparent as the picture would be;
    // at ratio 1, or without such a form, the picture itself.
    void largerFormShowsWhereTheRatioIsAbove1_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("withLargerForm");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QImage>("shown");
        QTest::newRow("ratio 1") << 1.0 << true << false << picture();
        QTest::newRow("ratio 2") << 2.0 << true << false << largerForm();
        QTest::newRow("ratio 2, transparent") << 2.0 << true << true << overParent(largerForm());
        QTest::newRow("ratio 2 without a larger form") << 2.0 << false << false << picture().scaled(24, 20);
    }
    void largerFormShowsWhereTheRatioIsAbove1()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, withLargerForm);
        QFETCH(bool, transparent);
        QFETCH(QImage, shown);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("bild.bmp"), writeBmp24(picture())));
        if (withLargerForm)
            QVERIFY(writeFile(dir.filePath("bild@2x.bmp"), writeBmp24(largerForm())));

        QWidget window;
        window.resize(20, 20);
        setBackgroundColour(&window, packColour(parentColour.red(), parentColour.green(), parentColour.blue()));
        auto *control = new ImageControl(&window);
        control->setTransparent(transparent);
        control->setSharedPicture(dir.filePath("bild.bmp"));
        control->resize(control->sizeHint());
        QCOMPARE(control->sizeHint(), QSize(12, 10));
        QVERIFY(twoscreens::showOn(window, ratio));
        QCOMPARE(twoscreens::grabbedArea(window, *control), shown.convertToFormat(QImage::Format_RGB32));
    }

    // The larger form is looked up when the picture is first painted where
    // the ratio is above 1, not before: at ratio 1 it is never read.
    void largerFormIsReadOnlyWhereItIsShown()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("bild.bmp"), writeBmp24(picture())));
        QWidget window;
        window.resize(20, 20);
        auto *control = new ImageControl(&window);
        control->setSharedPicture(dir.filePath("bild.bmp"));
        control->resize(control->sizeHint());
        QVERIFY(twoscreens::showOn(window, 1));
        QCOMPARE(twoscreens::grabbedArea(window, *control), picture().convertToFormat(QImage::Format_RGB32));

        QVERIFY(writeFile(dir.filePath("bild@2x.bmp"), writeBmp24(largerForm())));
        QVERIFY(twoscreens::showOn(window, 2));
        QCOMPARE(twoscreens::grabbedArea(window, *control), largerForm());
        QVERIFY(twoscreens::showOn(window, 1));
        QCOMPARE(twoscreens::grabbedArea(window, *control), picture().convertToFormat(QImage::Format_RGB32));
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
