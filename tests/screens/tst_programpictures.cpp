// The screens' pictures and the windows' icons are compiled into the program
// as top-down bitmaps and shown in place: no decoding before the first frame,
// no copy in memory. The same holds for the pictures' forms of twice the size.
#include "game/MediaFiles.h"
#include "platform/controls/ImageControl.h"

#include <QDirIterator>
#include <QImage>
#include <QResource>
#include <QTest>

namespace {

// Where the program's pictures lie in its resources: ":/pictures".
QString pictureDirectory()
{
    return QString::fromLatin1(MediaFiles::titlePicture).section(u'/', 0, -2);
}

} // namespace

class ProgramPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreShownInPlace_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &directory : {pictureDirectory(), QStringLiteral(":/icons")}) {
            QDirIterator pictures(directory);
            while (pictures.hasNext())
                QTest::newRow(qPrintable(pictures.next())) << pictures.filePath();
        }
        for (const char *name : MediaFiles::pictures)
            QVERIFY2(QFile::exists(QString::fromLatin1(name)), name);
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
        QCOMPARE(shared.devicePixelRatio(), decoded.devicePixelRatio());
        const QImage a = shared.convertToFormat(QImage::Format_RGB32);
        const QImage b = decoded.convertToFormat(QImage::Format_RGB32);
        QVERIFY(a == b);
    }

    // Each picture comes with its form for displays scaled by 2, named as Qt
    // names it, of twice the size and drawn at device pixel ratio 2.
    void everyPictureHasItsFormOfTwiceTheSize()
    {
        QStringList pictures;
        QDirIterator files(pictureDirectory());
        while (files.hasNext())
            pictures << files.next();
        int pairs = 0;
        for (const QString &name : pictures) {
            if (name.endsWith(QLatin1String("@2x.bmp")))
                continue;
            QString larger = name;
            larger.insert(larger.lastIndexOf(u'.'), QStringLiteral("@2x"));
            QVERIFY2(pictures.contains(larger), qPrintable(name));
            const QImage picture = ImageControl::sharedPicture(name);
            const QImage twice = ImageControl::sharedPicture(larger);
            QCOMPARE(twice.size(), picture.size() * 2);
            QCOMPARE(twice.devicePixelRatio(), 2.0);
            QCOMPARE(picture.devicePixelRatio(), 1.0);
            ++pairs;
        }
        QCOMPARE(pairs * 2, pictures.size());
        QVERIFY(pairs > 0);
    }
};

QTEST_MAIN(ProgramPicturesTest)
#include "tst_programpictures.moc"
