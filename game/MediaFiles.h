#pragma once

#include <QLocale>
#include <QString>

// The names of the game's media files and the facts about them that the
// game and the media generator share. The build reads the names from this
// file too (media/CMakeLists.txt): keep each name a string literal on a line
// of its own, as below.
namespace MediaFiles {

// Read from the working directory.
inline constexpr char revealClip[] = "Spektrolino.avi";
inline constexpr char clockClip[] = "SpektrolinoUhr.avi";
inline constexpr char clockPicture[] = "SpektrolinoUhr.bmp";
inline constexpr char rightAnswerCue[] = "SpektrolinoRichtig.wav";
inline constexpr char wrongAnswerCue[] = "SpektrolinoFalsch.wav";
inline constexpr char winCue[] = "SpektrolinoGewonnen.wav";
// The measurement's neutral tick after each answer, the same whether right or wrong.
inline constexpr char measurementTick[] = "SpektrolinoTick.wav";
inline constexpr char instructions[] = "Spektrolino.rtf";
// The instructions in a language besides German, %1 its ISO 639-1 code.
inline constexpr char localizedInstructions[] = "Spektrolino_%1.rtf";

inline constexpr const char *workingDirectoryFiles[] = {
    revealClip, clockClip, clockPicture, rightAnswerCue, wrongAnswerCue, winCue, measurementTick, instructions,
};
// The game's cues; the measurement's tick is not among them.
inline constexpr const char *cues[] = {rightAnswerCue, wrongAnswerCue, winCue};

// The instructions for a language: German's, the source's, are "Spektrolino.rtf"
// and serve the C locale too; English's are "Spektrolino_en.rtf".
inline QString instructionsFor(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::German || language == QLocale::C)
        return QString::fromLatin1(instructions);
    return QString::fromLatin1(localizedInstructions).arg(QLocale::languageToCode(language));
}

// One clock is a run through the clock clip's frames 1 to clockFrames.
inline constexpr int clockFrames = 15;

// Compiled into the program. Each is drawn a second time at twice the size,
// named as Qt names such forms: title@2x.bmp beside title.bmp. Those with
// words on them (picturesWithText) come once more in each language besides
// German, under the same names in that language's resources, so that they
// are shown in the language of QLocale(); the others serve every language.
inline constexpr char titlePicture[] = ":/pictures/title.bmp";
inline constexpr char footerPicture[] = ":/pictures/footer.bmp";
inline constexpr char cardsPicture[] = ":/pictures/cards.bmp";
inline constexpr char highScoreTitlePicture[] = ":/pictures/highscore_title.bmp";
inline constexpr char nextPlayerTitlePicture[] = ":/pictures/nextplayer_title.bmp";
inline constexpr char gameStripPicture[] = ":/pictures/game_strip.bmp";

inline constexpr const char *pictures[] = {
    titlePicture, footerPicture, cardsPicture, highScoreTitlePicture, nextPlayerTitlePicture, gameStripPicture,
};
// On one line: the build reads it.
// clang-format off
inline constexpr const char *picturesWithText[] = {titlePicture, footerPicture, highScoreTitlePicture, nextPlayerTitlePicture, gameStripPicture};
// clang-format on

} // namespace MediaFiles
