// The bitmap writers: 24 bits behind the clock icon and the reader tests, 32
// bits behind the pictures and window icons the program shows in place.
#include "media/writers/BmpWriter.h"

#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

quint32 le32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 le16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// Every pixel different, so a swapped row or channel shows.
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 40 % 256, y * 70 % 256, (x + y) * 25 % 256));
    return image;
}

} // namespace

Q_DECLARE_METATYPE(BmpRows)

class BmpWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesReadBackPixelForPixel_data();
    void picturesReadBackPixelForPixel();
    void headerDescribesBottomUpPaddedRows();
    void topDownRowsStartAlignedWithTheTopRow();
    void nullPictureGivesNoBytes();
    void thirtyTwoBitPicturesReadBackWithTheirAlpha_data();
    void thirtyTwoBitPicturesReadBackWithTheirAlpha();
    void thirtyTwoBitTopDownRowsHaveTheLayoutOfQtImages_data();
    void thirtyTwoBitTopDownRowsHaveTheLayoutOfQtImages();
};

void BmpWriterTest::picturesReadBackPixelForPixel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<BmpRows>("order");
    // Widths whose rows need 0, 3, 2 and 1 bytes of padding, in both orders.
    for (BmpRows order : {BmpRows::BottomUp, BmpRows::TopDown}) {
        const char *name = order == BmpRows::TopDown ? "top-down" : "bottom-up";
        QTest::addRow("4 wide, %s", name) << QSize(4, 3) << order;
        QTest::addRow("5 wide, %s", name) << QSize(5, 2) << order;
        QTest::addRow("6 wide, %s", name) << QSize(6, 4) << order;
        QTest::addRow("7 wide, %s", name) << QSize(7, 1) << order;
        QTest::addRow("icon size, %s", name) << QSize(32, 32) << order;
    }
}

void BmpWriterTest::picturesReadBackPixelForPixel()
{
    QFETCH(QSize, size);
    QFETCH(BmpRows, order);
    const QImage original = pattern(size);
    QImage read;
    QVERIFY(read.loadFromData(writeBmp24(original, order), "BMP"));
    QCOMPARE(read.size(), size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(read.pixel(x, y) | 0xFF000000, original.pixel(x, y) | 0xFF000000);
}

// Rows of a 5-pixel picture take 15 bytes padded to 16; the bottom row comes first.
void BmpWriterTest::headerDescribesBottomUpPaddedRows()
{
    QImage image(5, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(0, 1, qRgb(1, 2, 3)); // bottom left
    const QByteArray bytes = writeBmp24(image);
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(bytes.size(), 54 + 2 * 16);
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(le32(bytes, 10), quint32(54));
    QCOMPARE(le32(bytes, 14), quint32(40));
    QCOMPARE(qint32(le32(bytes, 18)), 5);
    QCOMPARE(qint32(le32(bytes, 22)), 2); // positive: bottom-up
    QCOMPARE(le16(bytes, 26), quint16(1));
    QCOMPARE(le16(bytes, 28), quint16(24));
    QCOMPARE(le32(bytes, 30), quint32(0));
    QCOMPARE(le32(bytes, 34), quint32(32));
    QCOMPARE(bytes.mid(54, 3), QByteArray("\x03\x02\x01", 3)); // blue, green, red
    QCOMPARE(bytes.mid(54 + 15, 1), QByteArray(1, '\0'));
}

// Top-down rows start at 56, a multiple of four, with the top row first; the
// file stays a multiple of four bytes long.
void BmpWriterTest::topDownRowsStartAlignedWithTheTopRow()
{
    QImage image(5, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(0, 0, qRgb(1, 2, 3)); // top left
    const QByteArray bytes = writeBmp24(image, BmpRows::TopDown);
    QCOMPARE(bytes.size(), 56 + 2 * 16);
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(le32(bytes, 10), quint32(56));
    QCOMPARE(qint32(le32(bytes, 22)), -2);
    QCOMPARE(le32(bytes, 34), quint32(32));
    QCOMPARE(bytes.mid(56, 3), QByteArray("\x03\x02\x01", 3));
}

void BmpWriterTest::nullPictureGivesNoBytes()
{
    QVERIFY(writeBmp24(QImage()).isEmpty());
    QVERIFY(writeBmp32(QImage()).isEmpty());
}

void BmpWriterTest::thirtyTwoBitPicturesReadBackWithTheirAlpha_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<BmpRows>("order");
    for (const bool alpha : {false, true}) {
        for (BmpRows order : {BmpRows::BottomUp, BmpRows::TopDown}) {
            QTest::addRow("%s, %s", alpha ? "with alpha" : "opaque",
                          order == BmpRows::TopDown ? "top-down" : "bottom-up")
                << alpha << order;
        }
    }
}

// Qt's own reader gets every pixel back, alpha included where there is one.
void BmpWriterTest::thirtyTwoBitPicturesReadBackWithTheirAlpha()
{
    QFETCH(bool, alpha);
    QFETCH(BmpRows, order);
    QImage original = pattern(QSize(7, 5));
    if (alpha) {
        original = original.convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < 7; ++x)
            original.setPixel(x, 2, qRgba(x * 30, 100, 200, x * 40));
    }
    QImage read;
    QVERIFY(read.loadFromData(writeBmp32(original, order), "BMP"));
    QCOMPARE(read.size(), original.size());
    QCOMPARE(read.hasAlphaChannel(), alpha);
    const QImage expected = original.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QCOMPARE(read.convertToFormat(expected.format()), expected);
}

void BmpWriterTest::thirtyTwoBitTopDownRowsHaveTheLayoutOfQtImages_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("start");
    QTest::newRow("opaque: after the 40-byte header, at 56") << false << 56;
    QTest::newRow("with alpha: after the version 4 header, at 124") << true << 124;
}

// Top-down rows start at a multiple of four with the top row first, each
// pixel as a Qt RGB32 or ARGB32 image holds it in memory.
void BmpWriterTest::thirtyTwoBitTopDownRowsHaveTheLayoutOfQtImages()
{
    QFETCH(bool, alpha);
    QFETCH(int, start);
    QImage image(5, 2, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(0, 0, alpha ? qRgba(1, 2, 3, 4) : qRgb(1, 2, 3)); // top left
    const QByteArray bytes = writeBmp32(image, BmpRows::TopDown);
    QCOMPARE(bytes.size(), start + 2 * 5 * 4);
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(le32(bytes, 10), quint32(start));
    QCOMPARE(le32(bytes, 14), quint32(alpha ? 108 : 40));
    QCOMPARE(qint32(le32(bytes, 22)), -2);
    QCOMPARE(le16(bytes, 28), quint16(32));
    QCOMPARE(le32(bytes, 30), quint32(alpha ? 3 : 0));
    const QImage rows(reinterpret_cast<const uchar *>(bytes.constData()) + start, 5, 2, 5 * 4, image.format());
    QCOMPARE(rows, image);
    QCOMPARE(bytes.mid(start, 4), alpha ? QByteArray("\x03\x02\x01\x04", 4) : QByteArray("\x03\x02\x01\xff", 4));
}

QTEST_MAIN(BmpWriterTest)
#include "tst_bmpwriter.moc"
