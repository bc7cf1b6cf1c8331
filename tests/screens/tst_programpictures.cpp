// The screens' pictures are compiled into the program as top-down bitmaps and
// shown in place: no decoding before the first frame, no copy in memory.
#include "platform/ImageControl.h"

#include <QDirIterator>
#include <QImage>
#include <QResource>
#include <QTest>

class ProgramPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreShownInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QDirIterator pictures(QStringLiteral(":/pictures"));
        while (pictures.hasNext())
            QTest::newRow(qPrintable(pictures.next())) << pictures.filePath();
        QVERIFY(QFile::exists(QStringLiteral(":/pictures/title.bmp")));
    }

    // The picture's pixels lie inside the program's own resource data and
    // match what Qt's bitmap reader makes of the same file.
    void picturesAreShownInPlace()
    {
        QFETCH(QString, name);
        const QResource resource(name);
        const QImage shared = ImageControl::sharedPicture(name);
        const QImage decoded(name);
        QVERIFY(!decoded.isNull());

        const uchar *begin = resource.data();
        const uchar *end = begin + resource.size();
        QVERIFY2(shared.constBits() >= begin && shared.constBits() < end, "the picture was decoded");
        QCOMPARE(shared.size(), decoded.size());
        const QImage a = shared.convertToFormat(QImage::Format_RGB32);
        const QImage b = decoded.convertToFormat(QImage::Format_RGB32);
        QVERIFY(a == b);
    }
};

QTEST_MAIN(ProgramPicturesTest)
#include "tst_programpictures.moc"
