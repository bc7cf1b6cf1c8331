#include "packaging/texts/PackageTexts.h"

#include <QtGlobal>

namespace PackageTexts {

namespace {

const Text texts[] = {
    //: The game's name in the desktop's menu and in software centres
    {"Name", "DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "Spektrolino"), false},
    //: What kind of program it is, as the desktop's menu shows it below the name
    {"GenericName", "DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "Farbunterscheidungsspiel"), false},
    //: The menu entry's tooltip
    {"Comment", "DesktopEntry",
     QT_TRANSLATE_NOOP("DesktopEntry",
                       "Welches Feld ist heller? Schulen Sie Ihr Auge für Farben, allein oder zu zweit"),
     false},
    //: Words a desktop's search finds the game by, each ended by a semicolon
    {"Keywords", "DesktopEntry",
     QT_TRANSLATE_NOOP("DesktopEntry", "Farbe;Farben;Helligkeit;Farbton;Auge;Wahrnehmung;Training;"), true},
    //: A software centre's one line about the game
    {"Summary", "Metainfo", QT_TRANSLATE_NOOP("Metainfo", "Erkennen Sie das hellere von zwei Farbfeldern"), false},
    //: A software centre's description of the game, its first paragraph
    {"About", "Metainfo",
     QT_TRANSLATE_NOOP(
         "Metainfo", "Spektrolino ist ein Farbunterscheidungsspiel für einen oder zwei Spieler. Zwei Farbfelder "
                     "stehen nebeneinander, und der Spieler drückt auf das hellere. Richtige Antworten bringen "
                     "Punkte, falsche kosten welche, und fünf richtige Antworten heben den Spieler einen Level höher."),
     false},
    //: A software centre's description of the game, its second paragraph
    {"Course", "Metainfo",
     QT_TRANSLATE_NOOP("Metainfo",
                       "Mit jedem Level rücken die beiden Farben näher zusammen, bis nur noch ein geschultes Auge sie "
                       "unterscheidet; wer Level zehn hinter sich lässt, hat gewonnen und kommt in die Highscoreliste. "
                       "Fünf Schwierigkeitsgrade und eine Uhr für jeden Zug bestimmen das Tempo."),
     false},
    //: A software centre's description of the game, its third paragraph: the results screen and the measurement
    {"Measuring", "Metainfo",
     QT_TRANSLATE_NOOP("Metainfo",
                       "Nach einem Spiel zeigt die Auswertung, wie fein jeder Spieler Farben unterscheidet: eine "
                       "Schwelle der Farbunterscheidung mit ihrem Intervall, geschätzt aus den Paaren des Spiels, die "
                       "alle in eine CSV-Datei kommen. Von dort aus prüft eine adaptive Messung in etwa acht Minuten "
                       "die Farbunterscheidung entlang der Helligkeit und dreier Verwechslungslinien des Farbsehens. "
                       "Das ist ein Spiel, kein medizinischer Test."),
     false},
    //: The notes of the game's first release
    {"FirstRelease", "Metainfo",
     QT_TRANSLATE_NOOP("Metainfo",
                       "Die erste Ausgabe: ein oder zwei Spieler, fünf Schwierigkeitsgrade, zehn Level, eine Uhr "
                       "für jeden Zug und eine Highscoreliste der dreißig Besten."),
     false},
};

} // namespace

const Text *find(const QString &name)
{
    for (const Text &text : texts) {
        if (name == QLatin1StringView(text.name))
            return &text;
    }
    return nullptr;
}

} // namespace PackageTexts
