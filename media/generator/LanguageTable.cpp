// The words of the pictures and the instructions, one entry per language.
//
// To add a language: copy the English entry below, translate each text (keep
// *stars*, _underscores_ and %1/%2 where they are), give the language's ISO
// 639-1 code and its Windows language id, and add it to `table` at the end.
// The texts of pictures must fit their place: the generator makes a text
// that would not fit smaller.
#include "media/generator/LanguageTable.h"

#include <iterator>

namespace LanguageTable {

namespace {

using enum Text;

// Keeps the wording of each language as constant data and answers lookups in it. A language's
// texts are key and text pairs that its table entry refers to through a span, so nothing is copied
// until text() or gradeName() builds a QString. Callers get a Language from languages(), source()
// or find() and hand it to the other functions. Lookups go by key, so the order of the pairs
// carries no meaning; completeness isn't checked by the compiler but by faults() at run time.
constexpr Entry german[] = {
    {Question, "Welches Feld ist heller?"},
    {Slogan, "das Auge entscheidet"},
    {HighScoreHeading, "Die Bestenliste"},
    {NextPlayerHeading, "Spielerwechsel"},

    {Introduction, "Wie fein unterscheidet Ihr Auge Farben? Auf dem Spielfeld erscheinen immer "
                   "zwei Farbfelder. Klicken Sie auf das *hellere* der beiden."},
    {ColoursOfARound, "Zu jeder Farbrunde gehören drei Farben: eine Grundfarbe und zwei Abwandlungen "
                      "davon. Bei der einen ist der Rot- oder der Grünanteil ein Stück _angehoben_, bei "
                      "der anderen ein Stück _abgesenkt_. Je zwei der drei Farben sehen Sie als Paar."},
    {BrighterIsHigher, "Heller ist das Feld, das weiter nach oben verschoben ist:"},
    {RaisedOverBase, "angehoben ist heller als die Grundfarbe,"},
    {BaseOverLowered, "die Grundfarbe ist heller als abgesenkt,"},
    {RaisedOverLowered, "angehoben ist heller als abgesenkt."},
    {ClickBeside, "Ein Klick neben die Felder zählt als *falsche Antwort*."},
    {ArrowKeys, "Statt zu klicken, können Sie auch mit den *Pfeiltasten* antworten: Die linke "
                "Pfeiltaste wählt das linke Feld, die rechte Pfeiltaste das rechte. Bei zwei "
                "Spielern nehmen beide dieselben Tasten."},
    {PointsHeading, "Punkte"},
    {PointsPerGrade, "Jede richtige Antwort bringt Pluspunkte, jede falsche kostet ebenso viele "
                     "Minuspunkte. Wie viele, hängt von der Schwierigkeitsstufe ab:"},
    {GradePoints, "%1: %2 Punkte"},
    {GradeDifferences, "Je nach Stufe wechselt die Hintergrundfarbe, stehen die Felder getrennt oder "
                       "in verschiedener Höhe, und auf „%1“ läuft die Uhr doppelt so schnell."},
    {LevelHeading, "Level"},
    {Levels, "Mit *fünf Treffern* steigen Sie ein Level auf. Es gibt zehn Level, und die "
             "Unterschiede werden immer kleiner: Der Farbabstand sinkt von 14 Stufen in "
             "Level 1 auf 5 Stufen in Level 10. Wer über Level 10 hinaus aufsteigt, hat "
             "*gewonnen*."},
    {TimeHeading, "Zeit und Fehler"},
    {Clocks, "Die Uhr unten rechts misst die Zeit in Uhren. Ein Zug dauert *neun Uhren*; "
             "die noch übrigen sehen Sie als kleine Uhren neben der großen."},
    {Errors, "Fünf Fehler sind erlaubt. Der *sechste Fehler* kostet eine Uhr, danach wird "
             "wieder von vorn gezählt."},
    {TwoPlayersHeading, "Zwei Spieler"},
    {TwoPlayers, "Bei zwei Spielern geht der Zug nach neun Uhren an den anderen Spieler; jeder "
                 "behält seine Punkte und sein Level. Allein spielen Sie nach neun Uhren mit "
                 "frischen Uhren weiter. Mit „Zurück“ beenden Sie ein Spiel."},
    {HighScoreListHeading, "Highscoreliste"},
    {HighScoreList, "Der Sieger kommt mit Name und Punkten in die Highscoreliste. Sie liegt als "
                    "Datei Spektrolino.hsc im Ordner, den TEMP nennt (sonst "
                    "~/.local/state/spektrolino). „Highscoreliste“ zeigt "
                    "die besten 30 Ergebnisse, die höchsten zuerst."},
    {Farewell, "_Viel Spaß!_"},
};

// The buttons are named as the English screens name them.
constexpr Entry english[] = {
    {Question, "Which patch is brighter?"},
    {Slogan, "your eye decides"},
    {HighScoreHeading, "The High Scores"},
    {NextPlayerHeading, "Next Player"},

    {Introduction, "How finely do your eyes tell colours apart? The play field always shows two "
                   "colour patches. Click the *brighter* of the two."},
    {ColoursOfARound, "Each round of colours has three colours: a base colour and two variations "
                      "of it. In one of them the red or the green part is _raised_ a little, in the "
                      "other it is _lowered_ a little. You see two of the three colours at a time as a pair."},
    {BrighterIsHigher, "The brighter patch is the one shifted further up:"},
    {RaisedOverBase, "raised is brighter than the base colour,"},
    {BaseOverLowered, "the base colour is brighter than lowered,"},
    {RaisedOverLowered, "raised is brighter than lowered."},
    {ClickBeside, "A click beside the patches counts as a *wrong answer*."},
    {ArrowKeys, "Instead of clicking, you can also answer with the *arrow keys*: the left arrow "
                "key chooses the left patch, the right arrow key the right one. With two players, "
                "both use the same keys."},
    {PointsHeading, "Points"},
    {PointsPerGrade, "Every right answer earns points, and every wrong one costs as many. How many "
                     "depends on the difficulty grade:"},
    {GradePoints, "%1: %2 points"},
    {GradeDifferences, "Depending on the grade, the background colour changes, the patches stand "
                       "apart or at different heights, and on “%1” the clock runs twice as fast."},
    {LevelHeading, "Levels"},
    {Levels, "With *five hits* you rise one level. There are ten levels, and the differences keep "
             "shrinking: the colour distance falls from 14 steps at level 1 to 5 steps at level 10. "
             "Whoever rises beyond level 10 has *won*."},
    {TimeHeading, "Time and errors"},
    {Clocks, "The clock at the bottom right measures time in clocks. A turn lasts *nine clocks*; "
             "those still left are shown as small clocks beside the large one."},
    {Errors, "Five errors are allowed. The *sixth error* costs a clock, and the count starts "
             "again."},
    {TwoPlayersHeading, "Two players"},
    {TwoPlayers, "With two players the turn passes to the other player after nine clocks; each "
                 "keeps their points and level. Playing alone, you go on with fresh clocks after "
                 "nine. “Back” ends a game."},
    {HighScoreListHeading, "High scores"},
    {HighScoreList, "The winner enters the high score list with name and points. It is kept in the "
                    "file Spektrolino.hsc in the folder named by TEMP (otherwise "
                    "~/.local/state/spektrolino). “High scores” shows the 30 best results, "
                    "highest first."},
    {Farewell, "_Have fun!_"},
};

// German has to stay first, because source() returns entry 0 without looking at its code. Its
// grade names come straight from GradeTable, so a grade renamed there changes here too, while the
// other languages spell out their own in the same order. If GradeTable::count grew past the five
// names listed, the remaining pointers would be null and faults() would report them; if it shrank,
// the initialiser would no longer compile.
constexpr Language table[] = {
    {"de", 1031,
     {GradeTable::grades[0].name, GradeTable::grades[1].name, GradeTable::grades[2].name,
      GradeTable::grades[3].name, GradeTable::grades[4].name},
     german},
    {"en", 1033, {"Very easy", "Easy", "Medium", "Hard", "Very hard"}, english},
};

// Indexed by the numeric value of Text, so the order must be exactly that of the enum:
// Text::Slogan is 1 and finds "Slogan".
constexpr const char *names[] = {
    "Question", "Slogan", "HighScoreHeading", "NextPlayerHeading", "Introduction", "ColoursOfARound",
    "BrighterIsHigher", "RaisedOverBase", "BaseOverLowered", "RaisedOverLowered", "ClickBeside", "ArrowKeys",
    "PointsHeading", "PointsPerGrade", "GradePoints", "GradeDifferences", "LevelHeading", "Levels",
    "TimeHeading", "Clocks", "Errors", "TwoPlayersHeading", "TwoPlayers", "HighScoreListHeading",
    "HighScoreList", "Farewell",
};
// Compares the counts alone; two names swapped would still compile and make faults() blame the
// wrong text. textCount is derived from Farewell, so a new text must stand before Farewell in the
// enum to be counted: the count then goes from 26 to 27, and compiling stops here until a name is
// added.
static_assert(std::size(names) == textCount, "a name for each text");

bool given(const char *text)
{
    // The pointer is tested before it is read, so a null text and an empty one both count as not
    // given.
    return text && *text;
}

} // namespace

// The span views static data, so it and references to its elements stay valid for the whole run.
std::span<const Language> languages()
{
    return table;
}

const Language &source()
{
    return table[0];
}

// The pointer leads into the static table; the caller must not delete it, and has to expect
// nullptr for an unknown code.
const Language *find(QStringView code)
{
    for (const Language &language : table) {
        // The comparison is exact and case-sensitive: "en" matches, "EN" or "en_GB" does not.
        if (code == QLatin1StringView(language.code))
            return &language;
    }
    return nullptr;
}

// Walks the keys rather than the entries, since a text that was left out has no entry to come
// across. Faults in texts come first, in enum order, then those in grade names.
QStringList faults(const Language &language)
{
    QStringList result;
    for (int key = 0; key < textCount; ++key) {
        int times = 0;
        // The condition adds 1 or 0, so an entry whose text is blank counts as if it weren't
        // there.
        for (const Entry &entry : language.texts)
            times += entry.key == Text(key) && given(entry.text);
        // Exactly one is right. With 0 the message reads "Slogan is missing"; 2 or more give
        // "Slogan is given twice".
        if (times != 1)
            result.append(QString::fromLatin1(names[key]) + (times == 0 ? QStringLiteral(" is missing")
                                                                          : QStringLiteral(" is given twice")));
    }
    for (int grade = 0; grade < GradeTable::count; ++grade) {
        // Grades are counted from 0 in the array but from 1 in the message: index 2 is reported as
        // "grade 3".
        if (!given(language.gradeNames[std::size_t(grade)]))
            result.append(QStringLiteral("grade %1 is missing").arg(grade + 1));
    }
    return result;
}

// Returns the text as written, with its stars, underscores and %1/%2 still in it. The first entry
// with the key wins.
QString text(const Language &language, Text key)
{
    for (const Entry &entry : language.texts) {
        if (entry.key == key)
            return QString::fromUtf8(entry.text);
    }
    // A key without an entry yields a null QString, which also tests as empty, rather than the
    // German text.
    return {};
}

// Takes the grade counted from 0, so 2 gives "Medium" in English. The index isn't checked: it must
// lie between 0 and GradeTable::count - 1.
QString gradeName(const Language &language, int grade)
{
    return QString::fromUtf8(language.gradeNames[std::size_t(grade)]);
}

// Gives the identifier used in the messages of faults(), the same for each language. The string is
// a literal, so the pointer stays valid.
const char *nameOf(Text key)
{
    return names[int(key)];
}

} // namespace LanguageTable
