#include "app/ScreenSet.h"
#include "game/MediaFiles.h"
#include "platform/controls/FormWindow.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/ProgramIcon.h"
#include "tests/support/DefaultLocale.h"
#include "tests/support/ScreensFixtures.h"
#include "tests/support/TwoScreens.h"

#include <algorithm>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QRegion>

using screensfixture::Program;

namespace {

// A picture as the generator drew it for the build.
QImage builtPicture(const QString &name)
{
    return QImage(QDir(QStringLiteral(SPEKTROLINO_RUN_DIR "/../pictures")).filePath(name));
}

// The form of a program's picture ("title") the build drew for a language:
// German's for German and the C locale, and for pictures without words.
QImage builtPicture(const QString &stem, const QLocale &locale, qreal ratio)
{
    const QString name = ratio == 1 ? stem + QStringLiteral(".bmp") : stem + QStringLiteral("@2x.bmp");
    const bool hasText = std::ranges::any_of(MediaFiles::picturesWithText, [&stem](const char *resource) {
        return QString::fromLatin1(resource).section(u'/', -1).chopped(4) == stem;
    });
    if (!hasText || locale.language() == QLocale::German || locale.language() == QLocale::C)
        return builtPicture(name);
    return builtPicture(QLocale::languageToCode(locale.language()) + u'/' + name);
}

// The stem of the program's picture a control shows ("title" of
// ":/pictures/title.bmp"); empty for any other.
QString stemShownBy(const ImageControl &control)
{
    for (const char *resource : MediaFiles::pictures) {
        const QImage picture = ImageControl::sharedPicture(QString::fromLatin1(resource));
        if (picture.cacheKey() == control.picture().cacheKey())
            return QString::fromLatin1(resource).section(u'/', -1).chopped(4);
    }
    return {};
}

// Where a control's picture lies in its screen with no other control over it,
// in the screen's coordinates.
QRegion uncoveredPicture(const QWidget &screen, const ImageControl &control)
{
    const QPoint corner = control.mapTo(&screen, QPoint(0, 0));
    QRegion region = QRegion(QRect(corner, control.picture().size().boundedTo(control.size()))) & screen.rect();
    for (const QWidget *other : screen.findChildren<QWidget *>()) {
        if (other != &control && other->isVisible() && !other->isAncestorOf(&control))
            region -= QRect(other->mapTo(&screen, QPoint(0, 0)), other->size());
    }
    return region;
}

} // namespace

// On a display of device pixel ratio 2 every screen shows each of its
// pictures at twice the size, pixel for pixel as the generator drew it; at
// ratio 1 the pictures as ever; and those with words in the program's
// language. Compared wherever no other control lies over a picture.
class ScreenPicturesTest : public QObject
{
    Q_OBJECT
public:
    static void initMain() { twoscreens::install(); }

private slots:
    void screensShowThePicturesForTheirRatio_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QLocale>("locale");
        QStringList languages = QStringLiteral(SPEKTROLINO_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
        languages.prepend(QStringLiteral("C"));
        languages.prepend(QStringLiteral("de"));
        for (const QString &language : languages) {
            for (const qreal ratio : {1.0, 2.0}) {
                for (int i = 0; i < int(ScreenSet::count()); ++i) {
                    QTest::addRow("%s at ratio %g in %s", qPrintable(ScreenSet::names().at(i)), ratio,
                                  qPrintable(language))
                        << i << ratio << QLocale(language);
                }
            }
        }
    }
    void screensShowThePicturesForTheirRatio()
    {
        QFETCH(int, screen);
        QFETCH(qreal, ratio);
        QFETCH(QLocale, locale);
        const DefaultLocale language(locale);
        Program program;
        FormWindow &window = *program.screenSet->screens().at(std::size_t(screen));
        QVERIFY(twoscreens::showOn(window, ratio));
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.size(), window.size() * ratio);

        int pictures = 0;
        for (const ImageControl *control : window.findChildren<ImageControl *>()) {
            const QString stem = stemShownBy(*control);
            if (stem.isEmpty())
                continue;
            const QImage drawn = builtPicture(stem, locale, ratio);
            QVERIFY2(!drawn.isNull(), qPrintable(stem));
            QCOMPARE(drawn.size(), control->picture().size() * ratio);
            const QPoint corner = control->mapTo(&window, QPoint(0, 0));
            const QRegion uncovered = uncoveredPicture(window, *control);
            qint64 compared = 0;
            for (const QRect &part : uncovered) {
                const QRect inShot(part.topLeft() * ratio, part.size() * ratio);
                const QRect inPicture(inShot.topLeft() - corner * ratio, inShot.size());
                QImage shown = shot.copy(inShot).convertToFormat(QImage::Format_RGB32);
                shown.setDevicePixelRatio(1);
                if (shown != drawn.copy(inPicture).convertToFormat(QImage::Format_RGB32))
                    QFAIL(qPrintable(QStringLiteral("%1 differs in %2,%3 %4 x %5")
                                         .arg(stem)
                                         .arg(part.x())
                                         .arg(part.y())
                                         .arg(part.width())
                                         .arg(part.height())));
                compared += qint64(part.width()) * part.height();
            }
            // Most of each picture lies open, only labels and buttons cover some.
            const QSize size = control->picture().size();
            QVERIFY2(compared * 2 > qint64(size.width()) * size.height(), qPrintable(stem));
            ++pictures;
        }
        // The measurement's grey surround fills its screen: nothing else may
        // draw the eye. Every other screen shows at least two pictures.
        if (window.objectName() == QLatin1String("Messung"))
            QCOMPARE(pictures, 0);
        else
            QVERIFY(pictures >= 2);
    }

    // The windows' icon gives the window system each of its sizes as drawn
    // for that size, and on a display scaled by 2 as drawn for twice the size,
    // never scaled from another.
    void windowIconHasEachSizeAsDrawn_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 2.0}) {
            for (const int size : {16, 32, 48, 64, 128})
                QTest::addRow("%d at ratio %g", size, ratio) << size << ratio;
        }
    }
    void windowIconHasEachSizeAsDrawn()
    {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        const int pixels = qRound(size * ratio);
        const QImage shown = ProgramIcon::icon().pixmap(QSize(size, size), ratio).toImage();
        QCOMPARE(shown.size(), QSize(pixels, pixels));
        const QImage drawn = builtPicture(QStringLiteral("spektrolino_%1.png").arg(pixels));
        QVERIFY(shown.convertToFormat(QImage::Format_ARGB32) == drawn.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(ScreenPicturesTest)
#include "tst_screenpictures.moc"
