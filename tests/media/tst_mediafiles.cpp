// The media files' names as the game has them, written out once: the game,
// the generator, the build and the other tests take them from
// game/MediaFiles.h, so a wrong name there fails here.
#include "game/MediaFiles.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

namespace {

// Takes a range of C strings of whatever type, so each list in MediaFiles can be compared without
// knowing its container. Order and repeats are kept, so a comparison with the result also fails on
// a list that is merely reordered or has a name twice.
QStringList names(const auto &list)
{
    QStringList result;
    for (const char *name : list)
        result.append(QString::fromLatin1(name));
    return result;
}

} // namespace

class MediaFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void workingDirectoryFilesAreTheGamesOwn()
    {
        QCOMPARE(QString::fromLatin1(MediaFiles::revealClip), QStringLiteral("Spektrolino.avi"));
        QCOMPARE(QString::fromLatin1(MediaFiles::clockClip), QStringLiteral("SpektrolinoUhr.avi"));
        QCOMPARE(QString::fromLatin1(MediaFiles::clockPicture), QStringLiteral("SpektrolinoUhr.bmp"));
        QCOMPARE(QString::fromLatin1(MediaFiles::rightAnswerCue), QStringLiteral("SpektrolinoRichtig.wav"));
        QCOMPARE(QString::fromLatin1(MediaFiles::wrongAnswerCue), QStringLiteral("SpektrolinoFalsch.wav"));
        QCOMPARE(QString::fromLatin1(MediaFiles::winCue), QStringLiteral("SpektrolinoGewonnen.wav"));
        QCOMPARE(QString::fromLatin1(MediaFiles::measurementTick), QStringLiteral("SpektrolinoTick.wav"));
        QCOMPARE(QString::fromLatin1(MediaFiles::instructions), QStringLiteral("Spektrolino.rtf"));
        // The whole list is compared as well as the single names: a file added, dropped or moved
        // in it fails here even while every constant above still holds.
        QCOMPARE(names(MediaFiles::workingDirectoryFiles),
                 QStringList({"Spektrolino.avi", "SpektrolinoUhr.avi", "SpektrolinoUhr.bmp", "SpektrolinoRichtig.wav",
                              "SpektrolinoFalsch.wav", "SpektrolinoGewonnen.wav", "SpektrolinoTick.wav",
                              "Spektrolino.rtf"}));
        // The cues are a subset of the list above; the measurement tick is also a WAV file but
        // does not belong to them.
        QCOMPARE(names(MediaFiles::cues),
                 QStringList({"SpektrolinoRichtig.wav", "SpektrolinoFalsch.wav", "SpektrolinoGewonnen.wav"}));
    }

    // German, the source, and the C locale read the plain name; another
    // language the name with its ISO 639-1 code, whatever its country.
    void instructionsHaveANameForEachLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("name");
        // QTest stores a string literal in a row as a QString, which is why it fits the "name"
        // column.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Spektrolino.rtf";
        // Same language, other country: a name built from the full locale, de_AT, instead of its
        // language would fail this row.
        QTest::newRow("German in Austria") << QLocale(QLocale::German, QLocale::Austria) << "Spektrolino.rtf";
        // The C locale's language is not German, so it needs the plain name in its own right; no
        // language code can be made from it.
        QTest::newRow("C") << QLocale::c() << "Spektrolino.rtf";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Spektrolino_en.rtf";
        // Must give the same file as the row above, so en_US and en_GB share one text.
        QTest::newRow("English in Britain")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Spektrolino_en.rtf";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "Spektrolino_fr.rtf";
    }
    void instructionsHaveANameForEachLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, name);
        // Only the name is compared; no file of that name has to exist for the test to pass.
        QCOMPARE(MediaFiles::instructionsFor(locale), name);
    }

    // One clock runs through frames 1 to 15 of the clock clip.
    void aClockIsFifteenFrames() { QCOMPARE(MediaFiles::clockFrames, 15); }

    void picturesLieBelowPictures()
    {
        // The ":/" at the start makes these paths into Qt's resource system, so they do not depend
        // on the working directory as the media files' names do.
        QCOMPARE(names(MediaFiles::pictures),
                 QStringList({":/pictures/title.bmp", ":/pictures/footer.bmp", ":/pictures/cards.bmp",
                              ":/pictures/highscore_title.bmp", ":/pictures/nextplayer_title.bmp",
                              ":/pictures/game_strip.bmp"}));
        QCOMPARE(QString::fromLatin1(MediaFiles::titlePicture), QStringLiteral(":/pictures/title.bmp"));
        QCOMPARE(QString::fromLatin1(MediaFiles::footerPicture), QStringLiteral(":/pictures/footer.bmp"));
        QCOMPARE(QString::fromLatin1(MediaFiles::cardsPicture), QStringLiteral(":/pictures/cards.bmp"));
        QCOMPARE(QString::fromLatin1(MediaFiles::highScoreTitlePicture),
                 QStringLiteral(":/pictures/highscore_title.bmp"));
        QCOMPARE(QString::fromLatin1(MediaFiles::nextPlayerTitlePicture),
                 QStringLiteral(":/pictures/nextplayer_title.bmp"));
        QCOMPARE(QString::fromLatin1(MediaFiles::gameStripPicture), QStringLiteral(":/pictures/game_strip.bmp"));
    }

    // All but the cards carry words, and come in each language.
    void picturesWithTextAreAllButTheCards()
    {
        // The list of all pictures with its third entry, cards.bmp, taken out and the order of the
        // other five unchanged. A new picture with words has to be entered in both lists.
        QCOMPARE(names(MediaFiles::picturesWithText),
                 QStringList({":/pictures/title.bmp", ":/pictures/footer.bmp", ":/pictures/highscore_title.bmp",
                              ":/pictures/nextplayer_title.bmp", ":/pictures/game_strip.bmp"}));
    }
};

QTEST_MAIN(MediaFilesTest)
#include "tst_mediafiles.moc"
