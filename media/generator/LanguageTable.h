#pragma once

#include "game/GradeTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <span>

// The words the generator draws into pictures and writes into the
// instructions, for each language the game speaks. German is the source; a
// translator adds a language as one more entry in LanguageTable.cpp (its
// code as in translations/spektrolino_<code>.ts), nothing else.
namespace LanguageTable {

// Each text an entry gives, by what it is for.
enum class Text {
    // Pictures. The question stands in the title picture, in the game
    // screen's top strip and as a heading of the instructions.
    Question,
    Slogan,            // the footer: "Spektrolino – <slogan>"
    HighScoreHeading,  // the high score screen's title picture
    NextPlayerHeading, // the next-player screen's title picture

    // The instructions, in order. *Stars* mark bold, _underscores_ italics.
    Introduction,
    ColoursOfARound,
    BrighterIsHigher,
    RaisedOverBase,
    BaseOverLowered,
    RaisedOverLowered,
    ClickBeside,
    ArrowKeys,
    PointsHeading,
    PointsPerGrade,
    GradePoints,       // one line per grade: %1 its name, %2 its points
    GradeDifferences,  // %1 the hardest grade's name
    LevelHeading,
    Levels,
    TimeHeading,
    Clocks,
    Errors,
    TwoPlayersHeading,
    TwoPlayers,
    HighScoreListHeading,
    HighScoreList,
    Farewell,
};
inline constexpr int textCount = int(Text::Farewell) + 1;

struct Entry
{
    Text key;
    const char *text; // UTF-8
};

struct Language
{
    const char *code;   // ISO 639-1, as Qt's resources and the file names have it
    int rtfLanguage;    // the instructions' language for RTF readers (a Windows language id)
    std::array<const char *, GradeTable::count> gradeNames; // in GradeTable's order
    std::span<const Entry> texts;
};

// Every entry, German first.
std::span<const Language> languages();
const Language &source();
// The entry of a language code ("en"), or nullptr.
const Language *find(QStringView code);

// What an entry lacks or gives twice, by the texts' names ("Question",
// "grade 3"): nothing for a complete one.
QStringList faults(const Language &language);

QString text(const Language &language, Text key);
QString gradeName(const Language &language, int grade);
const char *nameOf(Text key);

} // namespace LanguageTable
