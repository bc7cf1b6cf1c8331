// The media files the build made: read back the way the program reads them.
#include "game/GradeTable.h"
#include "game/MediaFiles.h"
#include "platform/files/AviClip.h"
#include "platform/files/RichTextReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

QString runFile(const QString &name)
{
    return QDir(QStringLiteral(SPEKTROLINO_RUN_DIR)).filePath(name);
}

// A picture as the generator drew it in German, or in the language of code
// for those with words.
QString pictureFile(const QString &name, const QString &code = {})
{
    const QDir pictures(QStringLiteral(SPEKTROLINO_RUN_DIR "/../pictures"));
    return code.isEmpty() ? pictures.filePath(name) : pictures.filePath(code + u'/' + name);
}

// The languages of the build besides German: "en".
QStringList buildLanguages()
{
    return QStringLiteral(SPEKTROLINO_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

bool hasText(const char *resource)
{
    return std::ranges::any_of(MediaFiles::picturesWithText,
                               [resource](const char *withText) { return qstrcmp(withText, resource) == 0; });
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Share of a frame's pixels that are not its background.
double coverage(const QImage &frame, QRgb background)
{
    qint64 covered = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            covered += (frame.pixel(x, y) | 0xFF000000) != (background | 0xFF000000);
    return double(covered) / (qint64(frame.width()) * frame.height());
}

// The pictures of the screens and their sizes, drawn for a display of device
// pixel ratio 1; each also at scale 2 as "<stem>@2x.bmp".
struct ScreenPicture
{
    const char *label;
    const char *resource;
    QSize size;
};

const ScreenPicture screenPictures[] = {
    {"title", MediaFiles::titlePicture, {800, 300}},
    {"footer", MediaFiles::footerPicture, {800, 45}},
    {"cards", MediaFiles::cardsPicture, {800, 255}},
    {"high score title", MediaFiles::highScoreTitlePicture, {800, 300}},
    {"next player title", MediaFiles::nextPlayerTitlePicture, {800, 300}},
    {"game strip", MediaFiles::gameStripPicture, {800, 45}},
};

// The file the build made for a picture the program shows by resource name:
// "title.bmp", or "title@2x.bmp" at scale 2, for ":/pictures/title.bmp".
QString pictureName(const QString &resource, int scale)
{
    const QString stem = resource.section(u'/', -1).chopped(4);
    return stem + (scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@%1x.bmp").arg(scale));
}

QByteArray rowLabel(const char *label, int scale, const QString &code = {})
{
    const QByteArray inLanguage = code.isEmpty() ? QByteArray() : " in " + code.toLatin1();
    return (scale == 1 ? QByteArray(label) : QByteArray(label) + " at twice the size") + inLanguage;
}

// German's pictures, then each language's pictures with words: the row's
// label, the resource and the language's code (empty for German).
template <typename AddRow>
void forEachPictureInEachLanguage(AddRow addRow)
{
    for (const ScreenPicture &picture : screenPictures)
        addRow(picture, QString());
    for (const QString &code : buildLanguages()) {
        for (const ScreenPicture &picture : screenPictures) {
            if (hasText(picture.resource))
                addRow(picture, code);
        }
    }
}

// The sum of the squared differences between neighbouring pixels: a sharp
// edge counts more than the same edge spread over more pixels.
double edgeEnergy(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    double energy = 0;
    auto step = [&](QRgb a, QRgb b) {
        const double red = qRed(a) - qRed(b), green = qGreen(a) - qGreen(b), blue = qBlue(a) - qBlue(b);
        energy += red * red + green * green + blue * blue;
    };
    for (int y = 0; y + 1 < rgb.height(); ++y) {
        for (int x = 0; x + 1 < rgb.width(); ++x) {
            step(rgb.pixel(x, y), rgb.pixel(x + 1, y));
            step(rgb.pixel(x, y), rgb.pixel(x, y + 1));
        }
    }
    return energy;
}

// The mean difference per colour channel between a picture and one of twice
// its size, each of whose blocks of 2 x 2 pixels is taken as their mean.
double meanDifferenceFromHalved(const QImage &picture, const QImage &twice)
{
    double total = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb block[4] = {twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y),
                                   twice.pixel(2 * x, 2 * y + 1), twice.pixel(2 * x + 1, 2 * y + 1)};
            int red = 0, green = 0, blue = 0;
            for (const QRgb pixel : block) {
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
            const QRgb one = picture.pixel(x, y);
            total += std::abs(red / 4.0 - qRed(one)) + std::abs(green / 4.0 - qGreen(one))
                     + std::abs(blue / 4.0 - qBlue(one));
        }
    }
    return total / (3.0 * picture.width() * picture.height());
}

// Share of the blocks of 2 x 2 pixels whose pixels are not all alike: none
// in a picture whose pixels were merely doubled.
double shareOfMixedBlocks(const QImage &twice)
{
    qint64 mixed = 0;
    for (int y = 0; y + 1 < twice.height(); y += 2) {
        for (int x = 0; x + 1 < twice.width(); x += 2) {
            const QRgb first = twice.pixel(x, y);
            mixed += twice.pixel(x + 1, y) != first || twice.pixel(x, y + 1) != first
                     || twice.pixel(x + 1, y + 1) != first;
        }
    }
    return double(mixed) / (qint64(twice.width() / 2) * (twice.height() / 2));
}

struct WavFile
{
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    QList<qint16> samples;
};

// Walks the RIFF chunks rather than trusting a fixed 44-byte header.
WavFile parseWav(const QByteArray &bytes)
{
    WavFile wav;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    qsizetype position = 12;
    while (position + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(position, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + position + 4);
        const char *body = bytes.constData() + position + 8;
        if (position + 8 + qsizetype(size) > bytes.size())
            break;
        if (id == "fmt " && size >= 16) {
            wav.format = qFromLittleEndian<quint16>(body);
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.sampleRate = qFromLittleEndian<quint32>(body + 4);
            wav.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            for (quint32 i = 0; i + 1 < size; i += 2)
                wav.samples.append(qFromLittleEndian<qint16>(body + i));
        }
        position += 8 + size + (size & 1);
    }
    return wav;
}

} // namespace

class GeneratedMediaTest : public QObject
{
    Q_OBJECT

private slots:
    void clipsHaveTheirFramesTimingAndSize_data();
    void clipsHaveTheirFramesTimingAndSize();
    void clipArtworkNeverComesNearTheBackgroundColour_data();
    void clipArtworkNeverComesNearTheBackgroundColour();
    void revealClipStartsCoveredAndEndsOpen();
    void clockIconIsA24BitBitmapWithTransparentCorner();
    void soundCuesArePlayablePcmWithSoftEnds_data();
    void soundCuesArePlayablePcmWithSoftEnds();
    void instructionsShowAsFormattedTextInTheirLanguage_data();
    void instructionsShowAsFormattedTextInTheirLanguage();
    void picturesHaveTheirSizesAndRealContent_data();
    void picturesHaveTheirSizesAndRealContent();
    void picturesAtTwiceTheSizeAreTheSameDrawingInFinerDetail_data();
    void picturesAtTwiceTheSizeAreTheSameDrawingInFinerDetail();
    void picturesInOtherLanguagesAreTheSameDrawingWithOtherWords_data();
    void picturesInOtherLanguagesAreTheSameDrawingWithOtherWords();
    void programIconIsASquareTileOnATransparentGround_data();
    void programIconIsASquareTileOnATransparentGround();
    void labelAreasOfTitlePicturesStayCalm_data();
    void labelAreasOfTitlePicturesStayCalm();
    void generatorMakesTheSameBytesEveryTime();
};

void GeneratedMediaTest::clipsHaveTheirFramesTimingAndSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("microsecondsPerFrame");
    QTest::addColumn<QSize>("frameSize");
    // 13 reveal frames fill the 500 ms reveal; the clock's frames make 3.75 s.
    QTest::newRow("reveal") << MediaFiles::revealClip << 13 << 38462 << QSize(75, 75);
    QTest::newRow("clock") << MediaFiles::clockClip << MediaFiles::clockFrames << 250000 << QSize(119, 99);
}

// Each clip has the frames the game plays, at the pace it was made for.
void GeneratedMediaTest::clipsHaveTheirFramesTimingAndSize()
{
    QFETCH(QString, name);
    QFETCH(int, frameCount);
    QFETCH(int, microsecondsPerFrame);
    QFETCH(QSize, frameSize);
    const AviClip clip = AviClip::read(runFile(name));
    QCOMPARE(clip.frames.size(), frameCount);
    QCOMPARE(clip.microsecondsPerFrame, microsecondsPerFrame);
    QCOMPARE(clip.frameSize, frameSize);
    for (const QImage &frame : clip.frames)
        QCOMPARE(frame.size(), frameSize);
}

void GeneratedMediaTest::clipArtworkNeverComesNearTheBackgroundColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("reveal") << MediaFiles::revealClip;
    QTest::newRow("clock") << MediaFiles::clockClip;
}

// The background is drawn transparent by exact colour: artwork pixels close to
// it would show as a coloured fringe on the play field.
void GeneratedMediaTest::clipArtworkNeverComesNearTheBackgroundColour()
{
    QFETCH(QString, name);
    const AviClip clip = AviClip::read(runFile(name));
    QVERIFY(!clip.frames.isEmpty());
    const QRgb background = clip.backgroundColour() | 0xFF000000;
    QCOMPARE(background, qRgb(255, 0, 255));
    for (int i = 0; i < clip.frames.size(); ++i) {
        const QImage &frame = clip.frames[i];
        const QRgb corner = frame.pixel(0, 0) | 0xFF000000;
        QCOMPARE(corner, background);
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y) | 0xFF000000;
                if (pixel != background && colourDistance(pixel, background) < 120)
                    QFAIL(qPrintable(
                        QStringLiteral("frame %1 pixel %2,%3 is nearly the background").arg(i + 1).arg(x).arg(y)));
            }
        }
    }
}

// Read as "a patch is being revealed": the first frame hides the patch, the
// last has given it free but for a few glints.
void GeneratedMediaTest::revealClipStartsCoveredAndEndsOpen()
{
    const AviClip clip = AviClip::read(runFile(MediaFiles::revealClip));
    QCOMPARE(clip.frames.size(), 13);
    const QRgb background = clip.backgroundColour();
    QVERIFY(coverage(clip.frames.first(), background) > 0.9);
    QVERIFY(coverage(clip.frames.last(), background) < 0.1);
    QVERIFY(coverage(clip.frames.last(), background) > 0.0);
}

// The icon is a plain 24-bit bitmap whose lower left pixel, the colour the
// picture control leaves out, frames the clock face.
void GeneratedMediaTest::clockIconIsA24BitBitmapWithTransparentCorner()
{
    const QByteArray bytes = readAll(runFile(MediaFiles::clockPicture));
    QVERIFY(bytes.size() > 54);
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
    QImage icon;
    QVERIFY(icon.loadFromData(bytes, "BMP"));
    QCOMPARE(icon.size(), QSize(32, 32));
    const QRgb background = icon.pixel(0, icon.height() - 1);
    QCOMPARE(background | 0xFF000000, qRgb(255, 0, 255));
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(31, 31)})
        QCOMPARE(icon.pixel(corner), background);
    QVERIFY(icon.pixel(16, 18) != background);
    const double covered = coverage(icon, background);
    QVERIFY(covered > 0.4 && covered < 0.9);
}

void GeneratedMediaTest::soundCuesArePlayablePcmWithSoftEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::addColumn<int>("lowestPeak");
    QTest::addColumn<int>("highestPeak");
    QTest::newRow("right") << MediaFiles::rightAnswerCue << 0.25 << 0.45 << 12000 << 29000;
    QTest::newRow("wrong") << MediaFiles::wrongAnswerCue << 0.15 << 0.35 << 12000 << 29000;
    QTest::newRow("win") << MediaFiles::winCue << 1.4 << 2.2 << 12000 << 29000;
    // Heard after every answer of a measurement: short and well below the cues.
    QTest::newRow("tick") << MediaFiles::measurementTick << 0.03 << 0.1 << 4000 << 10000;
}

// 16-bit mono PCM at 44100 Hz, clearly audible but below full scale, and
// starting and ending at silence so that nothing clicks.
void GeneratedMediaTest::soundCuesArePlayablePcmWithSoftEnds()
{
    QFETCH(QString, name);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    QFETCH(int, lowestPeak);
    QFETCH(int, highestPeak);
    const WavFile wav = parseWav(readAll(runFile(name)));
    QCOMPARE(wav.format, quint16(1));
    QCOMPARE(wav.channels, quint16(1));
    QCOMPARE(wav.sampleRate, quint32(44100));
    QCOMPARE(wav.bitsPerSample, quint16(16));
    const double seconds = double(wav.samples.size()) / wav.sampleRate;
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
    int peak = 0;
    for (const qint16 sample : wav.samples)
        peak = std::max(peak, std::abs(int(sample)));
    QVERIFY2(peak < highestPeak && peak > lowestPeak, qPrintable(QString::number(peak)));
    for (int i = 0; i < 8; ++i) {
        QVERIFY(std::abs(int(wav.samples[i])) < 500);
        QVERIFY(std::abs(int(wav.samples[wav.samples.size() - 1 - i])) < 500);
    }
}

void GeneratedMediaTest::instructionsShowAsFormattedTextInTheirLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("German") << QString::fromLatin1(MediaFiles::instructions)
                            << QStringList{"heller",
                                           "Level",
                                           "Punkte",
                                           GradeTable::grades[0].name,
                                           GradeTable::grades[4].name,
                                           "zählt",
                                           "fünf",
                                           "sechste Fehler",
                                           "neun Uhren",
                                           "Highscoreliste",
                                           "Pfeiltaste",
                                           "Spaß",
                                           "„Sehr schwer“ läuft",
                                           "Sehr leicht: 10 Punkte"};
    QTest::newRow("English")
        << QStringLiteral("Spektrolino_en.rtf")
        << QStringList{"Which patch is brighter?", "Levels",      "Very easy: 10 points", "Very hard: 50 points",
                       "on “Very hard” the clock", "sixth error", "nine clocks",          "arrow keys",
                       "“Back” ends a game",       "Have fun!"};
    // Plain text turns the non-breaking spaces before French punctuation into blanks.
    QTest::newRow("French") << QStringLiteral("Spektrolino_fr.rtf")
                            << QStringList{"Quelle couleur est la plus claire ?",
                                           "Niveaux",
                                           "Très facile : 10 points",
                                           "Très difficile : 50 points",
                                           "en « Très difficile », l’horloge",
                                           "sixième erreur",
                                           "neuf horloges",
                                           "touches fléchées",
                                           "« Retour » met fin à une partie",
                                           "« Palmarès » affiche",
                                           "Amusez-vous bien !"};
}

// A standard reader shows the instructions formatted: bold headings, the
// letters beyond ASCII decoded, and the rules the player needs, in the
// language of their file.
void GeneratedMediaTest::instructionsShowAsFormattedTextInTheirLanguage()
{
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    QTextDocument document;
    loadRichText(document, runFile(name));
    const QString text = document.toPlainText();
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word));
    QVERIFY(!text.contains(QLatin1Char('\\')));
    QVERIFY(!text.contains(QLatin1Char('{')));

    bool bold = false;
    for (QTextBlock block = document.begin(); block.isValid() && !bold; block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().fontWeight() >= QFont::Bold)
                bold = true;
        }
    }
    QVERIFY(bold);
}

void GeneratedMediaTest::picturesHaveTheirSizesAndRealContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const int scale : {1, 2}) {
        forEachPictureInEachLanguage([scale](const ScreenPicture &picture, const QString &code) {
            QTest::newRow(rowLabel(picture.label, scale, code))
                << pictureFile(pictureName(picture.resource, scale), code) << picture.size * scale;
        });
    }
}

// The screens draw the pictures unscaled (those at twice the size on displays
// scaled by 2), so the sizes are part of the layout; many colours tell
// artwork from a flat stand-in.
void GeneratedMediaTest::picturesHaveTheirSizesAndRealContent()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImage picture;
    QVERIFY(picture.load(name));
    QCOMPARE(picture.size(), size);
    QVERIFY(!picture.hasAlphaChannel());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 100, qPrintable(QString::number(colours.size())));
}

void GeneratedMediaTest::picturesAtTwiceTheSizeAreTheSameDrawingInFinerDetail_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("code");
    forEachPictureInEachLanguage([](const ScreenPicture &picture, const QString &code) {
        QTest::newRow(rowLabel(picture.label, 1, code)) << picture.resource << code;
    });
}

// Halved, the picture at twice the size is the picture; and it is drawn in
// finer detail than the picture scaled up, which is what a display scaled by
// 2 would show without it: sharper than smooth scaling, not merely pixels
// doubled.
void GeneratedMediaTest::picturesAtTwiceTheSizeAreTheSameDrawingInFinerDetail()
{
    QFETCH(QString, resource);
    QFETCH(QString, code);
    QImage picture;
    QImage twice;
    QVERIFY(picture.load(pictureFile(pictureName(resource, 1), code)));
    QVERIFY(twice.load(pictureFile(pictureName(resource, 2), code)));
    QCOMPARE(twice.size(), picture.size() * 2);

    const double difference = meanDifferenceFromHalved(picture, twice);
    const QImage scaledUp = picture.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharpness = edgeEnergy(twice) / edgeEnergy(scaledUp);
    const double mixed = shareOfMixedBlocks(twice);
    QVERIFY2(difference < 1.0, qPrintable(QString::number(difference)));
    QVERIFY2(sharpness > 1.5, qPrintable(QString::number(sharpness)));
    QVERIFY2(mixed > 0.05, qPrintable(QString::number(mixed)));
}

void GeneratedMediaTest::picturesInOtherLanguagesAreTheSameDrawingWithOtherWords_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("code");
    for (const QString &code : buildLanguages()) {
        for (const int scale : {1, 2}) {
            for (const ScreenPicture &picture : screenPictures)
                QTest::newRow(rowLabel(picture.label, scale, code)) << picture.resource << scale << code;
        }
    }
}

// A picture with words differs from German's in a band of words and is
// German's elsewhere, but for a shade of antialiasing; one without words has
// no form of its own, as German's serves every language.
void GeneratedMediaTest::picturesInOtherLanguagesAreTheSameDrawingWithOtherWords()
{
    QFETCH(QString, resource);
    QFETCH(int, scale);
    QFETCH(QString, code);
    const QString name = pictureName(resource, scale);
    if (!hasText(qPrintable(resource))) {
        QVERIFY(!QFile::exists(pictureFile(name, code)));
        return;
    }
    QImage german;
    QImage translated;
    QVERIFY(german.load(pictureFile(name)));
    QVERIFY(translated.load(pictureFile(name, code)));
    QCOMPARE(translated.size(), german.size());
    int top = german.height();
    int bottom = -1;
    for (int y = 0; y < german.height(); ++y) {
        for (int x = 0; x < german.width(); ++x) {
            if (colourDistance(german.pixel(x, y), translated.pixel(x, y)) > 96) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QVERIFY2(bottom >= 0, "the same as German's");
    // Words are at most 40 pixels high, lower strokes included.
    QVERIFY2(bottom - top < 40 * scale, qPrintable(QStringLiteral("rows %1 to %2 differ").arg(top).arg(bottom)));
}

void GeneratedMediaTest::programIconIsASquareTileOnATransparentGround_data()
{
    QTest::addColumn<int>("size");
    // The desktop's sizes, and 96 for the windows' 48 on displays scaled by 2.
    for (const int size : {16, 32, 48, 64, 128, 256, 96})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Desktops put the icon on any background and look it up by size: each size
// is square, its corners clear, its middle opaque and drawn, not a blank.
void GeneratedMediaTest::programIconIsASquareTileOnATransparentGround()
{
    QFETCH(int, size);
    QImage icon;
    QVERIFY(icon.load(pictureFile(QStringLiteral("spektrolino_%1.png").arg(size))));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            opaque += qAlpha(pixel) == 255;
            colours.insert(pixel);
        }
    }
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QVERIFY2(opaque > size * size * 6 / 10, qPrintable(QString::number(opaque)));
    QVERIFY2(colours.size() > size * 2, qPrintable(QString::number(colours.size())));
}

void GeneratedMediaTest::labelAreasOfTitlePicturesStayCalm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("ground");
    // "High Score" and "Wer ist der Beste ?" lie over the high score title,
    // the next player's name over the next-player title, buttons over the cards.
    const struct
    {
        const char *label;
        const char *resource;
        QRect area;
        QColor ground;
    } areas[] = {
        {"high score labels", MediaFiles::highScoreTitlePicture, QRect(20, 236, 490, 64), Qt::white},
        {"next player name", MediaFiles::nextPlayerTitlePicture, QRect(270, 250, 530, 50), Qt::white},
        {"buttons on the cards", MediaFiles::cardsPicture, QRect(700, 150, 100, 105), QColor(240, 240, 240)},
    };
    QStringList codes = buildLanguages();
    codes.prepend(QString());
    for (const QString &code : codes) {
        for (const int scale : {1, 2}) {
            for (const auto &area : areas) {
                if (!code.isEmpty() && !hasText(area.resource))
                    continue;
                QTest::newRow(rowLabel(area.label, scale, code))
                    << pictureFile(pictureName(area.resource, scale), code)
                    << QRect(area.area.topLeft() * scale, area.area.size() * scale) << area.ground;
            }
        }
    }
}

void GeneratedMediaTest::labelAreasOfTitlePicturesStayCalm()
{
    QFETCH(QString, name);
    QFETCH(QRect, area);
    QFETCH(QColor, ground);
    QImage picture;
    QVERIFY(picture.load(name));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (colourDistance(picture.pixel(x, y), ground.rgb()) > 12)
                QFAIL(qPrintable(QStringLiteral("busy pixel at %1,%2").arg(x).arg(y)));
        }
    }
}

// Two runs of the generator write the same bytes, and the same as the build:
// nothing depends on time, chance or the order of files.
void GeneratedMediaTest::generatorMakesTheSameBytesEveryTime()
{
    const QString generator = QStringLiteral(SPEKTROLINO_RUN_DIR "/../media/spektrolino_media_generator");
    QVERIFY2(QFile::exists(generator), qPrintable(generator));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir *output : {&first, &second}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(generator,
                      QStringList{output->filePath(QStringLiteral("run")), output->filePath(QStringLiteral("pictures"))}
                          + buildLanguages());
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    int compared = 0;
    for (const QString &sub : {QStringLiteral("run"), QStringLiteral("pictures")}) {
        QDirIterator files(first.filePath(sub), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString name = QDir(first.filePath(sub)).relativeFilePath(path);
            const QByteArray bytes = readAll(path);
            QVERIFY(!bytes.isEmpty());
            QVERIFY2(bytes == readAll(QDir(second.filePath(sub)).filePath(name)), qPrintable(name));
            const QString built = sub == QLatin1String("run") ? runFile(name) : pictureFile(name);
            QVERIFY2(bytes == readAll(built), qPrintable(name));
            ++compared;
        }
    }
    // Eight run files, six pictures at two sizes, seven sizes of the icon as PNG
    // and bitmap; for each further language its instructions and five
    // pictures with words at two sizes.
    QCOMPARE(compared, 34 + int(buildLanguages().size()) * (1 + 5 * 2));
}

QTEST_MAIN(GeneratedMediaTest)
#include "tst_generatedmedia.moc"
