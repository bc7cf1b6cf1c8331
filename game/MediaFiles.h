#pragma once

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
inline constexpr char instructions[] = "Spektrolino.rtf";

inline constexpr const char *workingDirectoryFiles[] = {
    revealClip, clockClip, clockPicture, rightAnswerCue, wrongAnswerCue, winCue, instructions,
};
inline constexpr const char *cues[] = {rightAnswerCue, wrongAnswerCue, winCue};

// One clock is a run through the clock clip's frames 1 to clockFrames.
inline constexpr int clockFrames = 15;

// Compiled into the program. Each is drawn a second time at twice the size,
// named as Qt names such forms: title@2x.bmp beside title.bmp.
inline constexpr char titlePicture[] = ":/pictures/title.bmp";
inline constexpr char footerPicture[] = ":/pictures/footer.bmp";
inline constexpr char cardsPicture[] = ":/pictures/cards.bmp";
inline constexpr char highScoreTitlePicture[] = ":/pictures/highscore_title.bmp";
inline constexpr char nextPlayerTitlePicture[] = ":/pictures/nextplayer_title.bmp";
inline constexpr char gameStripPicture[] = ":/pictures/game_strip.bmp";

inline constexpr const char *pictures[] = {
    titlePicture, footerPicture, cardsPicture, highScoreTitlePicture, nextPlayerTitlePicture, gameStripPicture,
};

} // namespace MediaFiles
