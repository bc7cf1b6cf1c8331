// The screens' pictures are compiled into the program packed and unpacked
// pixel for pixel as the generator drew them, their forms of twice the size
// too; the windows' icons, needed for the first frame, are shown in place: no
// decoding, no copy in memory.
#include "game/MediaFiles.h"
#include "platform/controls/ImageControl.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLocale>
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
    void picturesAreUnpackedAsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inPlace");
        for (const QString &directory : {pictureDirectory(), QStringLiteral(":/icons")}) {
            QDirIterator pictures(directory);
            while (pictures.hasNext())
                QTest::newRow(qPrintable(pictures.next())) << pictures.filePath() << directory.endsWith("icons");
        }
        for (const char *name : MediaFiles::pictures)
            QVERIFY2(QFile::exists(QString::fromLatin1(name)), name);
    }

    // The picture matches what Qt's bitmap reader makes of the same file; an
    // icon's pixels lie inside the program's own resource data, a screen
    // picture's were unpacked from it.
    void picturesAreUnpackedAsDrawn()
    {
        QFETCH(QString, name);
        QFETCH(bool, inPlace);
        const QResource resource(name);
        const QImage shared = ImageControl::sharedPicture(name);
        const QImage decoded(name);
        QVERIFY(!decoded.isNull());

        QCOMPARE(resource.compressionAlgorithm(), inPlace ? QResource::NoCompression : QResource::ZstdCompression);
        const uchar *begin = resource.data();
        const uchar *end = begin + resource.size();
        const bool withinResource = shared.constBits() >= begin && shared.constBits() < end;
        QCOMPARE(withinResource, inPlace);
        if (!inPlace)
            QVERIFY2(resource.size() * 8 < resource.uncompressedSize(), "the picture is hardly packed");
        QCOMPARE(shared.size(), decoded.size());
        QCOMPARE(shared.devicePixelRatio(), decoded.devicePixelRatio());
        const QImage a = shared.convertToFormat(QImage::Format_RGB32);
        const QImage b = decoded.convertToFormat(QImage::Format_RGB32);
        QVERIFY(a == b);
    }

    // Every screen picture the generator drew, in every language and at both
    // sizes, is in the program and shows pixel for pixel as drawn.
    void everyDrawnPictureShowsAsDrawn()
    {
        const QDir drawn(QStringLiteral(SPEKTROLINO_RUN_DIR "/../pictures"));
        QStringList names;
        for (const char *name : MediaFiles::pictures) {
            const QString stem = QString::fromLatin1(name).section(u'/', -1).section(u'.', 0, 0);
            names << stem + ".bmp" << stem + "@2x.bmp";
        }
        int compared = 0;
        QDirIterator files(drawn.path(), names, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString language = drawn.relativeFilePath(files.fileInfo().path());
            const QLocale locale(language == "." ? QStringLiteral("de") : language);
            const QImage picture = ImageControl::sharedPicture(pictureDirectory() + '/' + files.fileName(), locale);
            QVERIFY2(picture.convertToFormat(QImage::Format_RGB32)
                         == QImage(file).convertToFormat(QImage::Format_RGB32),
                     qPrintable(file));
            ++compared;
        }
        QVERIFY(compared >= names.size());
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
