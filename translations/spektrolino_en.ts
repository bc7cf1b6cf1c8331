<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AnimationControl</name>
    <message>
        <location filename="../platform/controls/AnimationControl.cpp" line="+54"/>
        <source>Die Animation kann nicht abgespielt werden: es ist keine Datei geöffnet.</source>
        <translation>The animation cannot be played: no file is open.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Animation &quot;%1&quot; kann die Bilder %2 bis %3 nicht abspielen.</source>
        <extracomment>%1 is the clip&apos;s file, %2 and %3 the first and the last frame asked for</extracomment>
        <translation>The animation &quot;%1&quot; cannot play frames %2 to %3.</translation>
    </message>
</context>
<context>
    <name>AviClip</name>
    <message>
        <location filename="../platform/files/AviClip.cpp" line="+49"/>
        <source>Die Animation &quot;%1&quot; kann nicht geöffnet werden: %2.</source>
        <extracomment>%1 is the file, %2 the reason, e.g. &quot;die Datei ist keine AVI-Datei&quot;</extracomment>
        <translation>The animation &quot;%1&quot; cannot be opened: %2.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>die Datei ist unvollständig (Abschnitt %1)</source>
        <translation>the file is incomplete (chunk %1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>die Datei ist unvollständig</source>
        <translation>the file is incomplete</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+3"/>
        <source>die Datei ist keine AVI-Datei</source>
        <translation>the file is no AVI file</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>der Kopf der Datei fehlt</source>
        <translation>the file has no header</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei enthält keinen Film</source>
        <translation>the file holds no video</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>die Datei enthält keine Bilder</source>
        <translation>the file holds no frames</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+141"/>
        <source>die Animation hat zu viele Bilder</source>
        <translation>the animation has too many frames</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>das Bildformat fehlt</source>
        <translation>the frame format is missing</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>das Bildformat ist ungültig</source>
        <translation>the frame format is invalid</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>die Kompression %1 wird nicht unterstützt</source>
        <translation>the compression %1 is not supported</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Farbtiefe von %1 Bit wird nicht unterstützt</source>
        <translation>a colour depth of %1 bits is not supported</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Bildgröße %1 × %2 ist ungültig</source>
        <translation>the frame size %1 × %2 is invalid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Bildgröße %1 × %2 ist zu groß</source>
        <translation>the frame size %1 × %2 is too large</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RLE8-Bilder müssen von unten nach oben gespeichert sein</source>
        <translation>RLE8 frames must be stored bottom-up</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>die Farbpalette hat mehr als %1 Einträge</source>
        <translation>the palette has more than %1 entries</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Farbpalette ist unvollständig</source>
        <translation>the palette is incomplete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Farbpalette fehlt</source>
        <translation>the palette is missing</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>die Bildrate fehlt</source>
        <translation>the frame rate is missing</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Bildrate ist ungültig</source>
        <translation>the frame rate is invalid</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>die Datei ist zu tief verschachtelt</source>
        <translation>the file is nested too deeply</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+80"/>
        <location line="+70"/>
        <source>die Animation ist zu groß</source>
        <translation>the animation is too large</translation>
    </message>
    <message>
        <location line="-139"/>
        <location line="+41"/>
        <source>das erste Bild ist leer</source>
        <translation>the first frame is empty</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ein Bild verwendet die Farbe %1, die Farbpalette hat aber nur %2 Einträge</source>
        <translation>a frame uses colour %1, but the palette has only %2 entries</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+53"/>
        <source>ein Bild ist unvollständig</source>
        <translation>a frame is incomplete</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>ein RLE8-Bild reicht über den Bildrand hinaus</source>
        <translation>an RLE8 frame reaches beyond the frame&apos;s edge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ein RLE8-Bild ist unvollständig</source>
        <translation>an RLE8 frame is incomplete</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../packaging/texts/PackageTexts.cpp" line="+11"/>
        <source>Spektrolino</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menu and in software centres</extracomment>
        <translation>Spektrolino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Farbunterscheidungsspiel</source>
        <extracomment>What kind of program it is, as the desktop&apos;s menu shows it below the name</extracomment>
        <translation>Colour Discrimination Game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welches Feld ist heller? Schulen Sie Ihr Auge für Farben, allein oder zu zweit</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Which patch is brighter? Train your eye for colours, alone or with a friend</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Farbe;Farben;Helligkeit;Farbton;Auge;Wahrnehmung;Training;</source>
        <extracomment>Words a desktop&apos;s search finds the game by, each ended by a semicolon</extracomment>
        <translation>colour;color;brightness;hue;eye;perception;training;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../app/main.cpp" line="+19"/>
        <source>Spektrolino braucht eine grafische Oberfläche (X11 oder Wayland).</source>
        <translation>Spektrolino needs a graphical desktop (X11 or Wayland).</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <location filename="../platform/runtime/ErrorDisplay.cpp" line="+30"/>
        <source>Error Highscore</source>
        <extracomment>The high score file&apos;s message, English in German too</extracomment>
        <translation>The high score file Spektrolino.hsc could not be read or written.</translation>
    </message>
</context>
<context>
    <name>GradeTable</name>
    <message>
        <location filename="../game/GradeTable.h" line="+28"/>
        <source>Sehr leicht</source>
        <translation>Very easy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leicht</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schwer</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sehr schwer</source>
        <translation>Very hard</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <location filename="../platform/runtime/HandlerGuard.cpp" line="+44"/>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <location filename="../results/HistoryFile.cpp" line="+239"/>
        <source>Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>This game&apos;s results cannot be written to %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Ergebnisse lassen sich nicht aus %1 löschen.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>The results cannot be erased from %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben: ein anderes Spektrolino hält die Datei.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>This game&apos;s results cannot be written to %1: another Spektrolino holds the file.</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <location filename="../platform/controls/ImageControl.cpp" line="+187"/>
        <source>Das Bild &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>The picture &quot;%1&quot; cannot be opened.</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <location filename="../media/generator/Instructions.cpp" line="+141"/>
        <source>Wie fein unterscheidet Ihr Auge Farben? Auf dem Spielfeld erscheinen immer zwei Farbfelder. Klicken Sie auf das *hellere* der beiden.</source>
        <extracomment>The instructions&apos; first paragraph. In all of them *stars* mark bold and _underscores_ italics: keep them in pairs.</extracomment>
        <translation>How finely do your eyes tell colours apart? The play field always shows two colour patches. Click the *brighter* of the two.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zu jeder Farbrunde gehören drei Farben: eine Grundfarbe und zwei Abwandlungen davon. Bei der einen ist der Rot- oder der Grünanteil ein Stück _angehoben_, bei der anderen ein Stück _abgesenkt_. Je zwei der drei Farben sehen Sie als Paar.</source>
        <translation>Each round of colours has three colours: a base colour and two variations of it. In one of them the red or the green part is _raised_ a little, in the other it is _lowered_ a little. You see two of the three colours at a time as a pair.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heller ist das Feld, das weiter nach oben verschoben ist:</source>
        <extracomment>Followed by three points of a list</extracomment>
        <translation>The brighter patch is the one shifted further up:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>angehoben ist heller als die Grundfarbe,</source>
        <extracomment>The first point of the list</extracomment>
        <translation>raised is brighter than the base colour,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Grundfarbe ist heller als abgesenkt,</source>
        <extracomment>The second point of the list</extracomment>
        <translation>the base colour is brighter than lowered,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>angehoben ist heller als abgesenkt.</source>
        <extracomment>The last point of the list</extracomment>
        <translation>raised is brighter than lowered.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein Klick neben die Felder zählt als *falsche Antwort*.</source>
        <translation>A click beside the patches counts as a *wrong answer*.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statt zu klicken, können Sie auch mit den *Pfeiltasten* antworten: Die linke Pfeiltaste wählt das linke Feld, die rechte Pfeiltaste das rechte. Bei zwei Spielern nehmen beide dieselben Tasten.</source>
        <translation>Instead of clicking, you can also answer with the *arrow keys*: the left arrow key chooses the left patch, the right arrow key the right one. With two players, both use the same keys.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Punkte</source>
        <extracomment>A heading</extracomment>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jede richtige Antwort bringt Pluspunkte, jede falsche kostet ebenso viele Minuspunkte. Wie viele, hängt von der Schwierigkeitsstufe ab:</source>
        <extracomment>Followed by a list of the five grades with their points</extracomment>
        <translation>Every right answer earns points, and every wrong one costs as many. How many depends on the difficulty grade:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 Punkte</source>
        <extracomment>One point of the list for each grade: %1 is its name as the setup screen shows it, %2 its points</extracomment>
        <translation>%1: %2 points</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Je nach Stufe wechselt die Hintergrundfarbe, stehen die Felder getrennt oder in verschiedener Höhe, und auf „%1“ läuft die Uhr doppelt so schnell.</source>
        <extracomment>%1 is the hardest grade&apos;s name as the setup screen shows it</extracomment>
        <translation>Depending on the grade, the background colour changes, the patches stand apart or at different heights, and on “%1” the clock runs twice as fast.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level</source>
        <extracomment>A heading</extracomment>
        <translation>Levels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit *fünf Treffern* steigen Sie ein Level auf. Es gibt zehn Level, und die Unterschiede werden immer kleiner: Der Farbabstand sinkt von 14 Stufen in Level 1 auf 5 Stufen in Level 10. Wer über Level 10 hinaus aufsteigt, hat *gewonnen*.</source>
        <translation>With *five hits* you rise one level. There are ten levels, and the differences keep shrinking: the colour distance falls from 14 steps at level 1 to 5 steps at level 10. Whoever rises beyond level 10 has *won*.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zeit und Fehler</source>
        <extracomment>A heading</extracomment>
        <translation>Time and errors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Uhr unten rechts misst die Zeit in Uhren. Ein Zug dauert *neun Uhren*; die noch übrigen sehen Sie als kleine Uhren neben der großen.</source>
        <translation>The clock at the bottom right measures time in clocks. A turn lasts *nine clocks*; those still left are shown as small clocks beside the large one.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fünf Fehler sind erlaubt. Der *sechste Fehler* kostet eine Uhr, danach wird wieder von vorn gezählt.</source>
        <translation>Five errors are allowed. The *sixth error* costs a clock, and the count starts again.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zwei Spieler</source>
        <extracomment>A heading</extracomment>
        <translation>Two players</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bei zwei Spielern geht der Zug nach neun Uhren an den anderen Spieler; jeder behält seine Punkte und sein Level. Allein spielen Sie nach neun Uhren mit frischen Uhren weiter. Mit „%1“ beenden Sie ein Spiel.</source>
        <extracomment>%1 is the game screen&apos;s button that ends a game, as it shows it</extracomment>
        <translation>With two players the turn passes to the other player after nine clocks; each keeps their points and level. Playing alone, you go on with fresh clocks after nine. “%1” ends a game.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Sieger kommt mit Name und Punkten in die Highscoreliste. Sie liegt als Datei Spektrolino.hsc im Ordner, den TEMP nennt (sonst ~/.local/state/spektrolino). „%1“ zeigt die besten 30 Ergebnisse, die höchsten zuerst.</source>
        <extracomment>%1 is the setup screen&apos;s button that shows the list, as it shows it</extracomment>
        <translation>The winner enters the high score list with name and points. It is kept in the file Spektrolino.hsc in the folder named by TEMP (otherwise ~/.local/state/spektrolino). “%1” shows the 30 best results, highest first.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>_Viel Spaß!_</source>
        <extracomment>The last line</extracomment>
        <translation>_Have fun!_</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../app/launcher/Launcher.cpp" line="+35"/>
        <source>%1: nimmt nur -h, --help oder --version an</source>
        <translation>%1: takes no arguments but -h, --help or --version</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Aufruf: %1 [-h | --help | --version]  startet Spektrolino, das Spiel zur Farbunterscheidung</source>
        <translation>Usage: %1 [-h | --help | --version]  starts Spektrolino, the colour-discrimination game</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: unbekanntes Argument &apos;%2&apos; (siehe %1 --help)</source>
        <extracomment>%1 is the command, %2 the argument given</extracomment>
        <translation>%1: unknown argument &apos;%2&apos; (try %1 --help)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: kann nicht in %2 wechseln: %3</source>
        <extracomment>%1 is the command, %2 the directory, %3 the system&apos;s reason</extracomment>
        <translation>%1: cannot change into %2: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: kann %2 nicht starten: %3</source>
        <extracomment>%1 is the command, %2 the program, %3 the system&apos;s reason</extracomment>
        <translation>%1: cannot start %2: %3</translation>
    </message>
</context>
<context>
    <name>MeasurementFile</name>
    <message>
        <location filename="../measurement/MeasurementFile.cpp" line="+24"/>
        <source>Die Messung lässt sich nicht in %1 schreiben.</source>
        <extracomment>%1 is the measurements file&apos;s path</extracomment>
        <translation>The measurement cannot be written to %1.</translation>
    </message>
</context>
<context>
    <name>MeasurementScreen</name>
    <message>
        <location filename="../measurement/MeasurementScreen.cpp" line="+47"/>
        <source>Messung</source>
        <extracomment>The measurement screen&apos;s caption: a test of colour discrimination beside the game</extracomment>
        <translation>Measurement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ein Spiel, kein medizinischer Test</source>
        <translation>A game, not a medical test</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vier Farbfelder erscheinen, drei gleich und eines anders. Zeigen Sie auf das andere: mit der Maus oder mit der Pfeiltaste in seine Richtung. Raten Sie, wenn Sie es nicht sehen. Die Messung sucht so, wie fein Sie Helligkeit und Farbtöne entlang dreier Richtungen unterscheiden. Sie dauert etwa acht Minuten, mit drei Pausen.</source>
        <extracomment>The measurement&apos;s introduction</extracomment>
        <translation>Four colour patches appear, three alike and one different. Point at the different one: with the mouse or with the arrow key pointing at it. Guess when you cannot see it. This way the measurement finds how finely you tell lightness and hues apart along three directions. It takes about eight minutes, with three pauses.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Messung beginnen</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Pause. %1 von %2 Teilen geschafft. Weiter, wenn Sie bereit sind.</source>
        <extracomment>%1 blocks done of %2</extracomment>
        <translation>Pause. %1 of %2 parts done. Continue when you are ready.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Helligkeit</source>
        <translation>Lightness</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protan-Linie (Rot)</source>
        <translation>Protan line (red)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deutan-Linie (Grün)</source>
        <translation>Deutan line (green)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tritan-Linie (Blau)</source>
        <translation>Tritan line (blue)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schwellen in ΔE00 (95-%-Bereich):</source>
        <translation>Thresholds in ΔE00 (95 % range):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 (%3 bis %4)</source>
        <extracomment>One axis&apos;s threshold: name, value, interval</extracomment>
        <translation>%1: %2 (%3 to %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frühere Messungen sind grau gezeichnet.</source>
        <translation>Earlier measurements are drawn in grey.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Eine Schwelle ist der Farbabstand, bei dem Sie das andere Feld in etwa sieben von zehn Fällen fanden: je kleiner, desto feiner unterscheiden Sie in dieser Richtung. Die Figur zeigt sie um das Grau herum; der Balken daneben die Helligkeit.</source>
        <extracomment>What the measurement&apos;s figures mean</extracomment>
        <translation>A threshold is the colour difference at which you found the different patch about seven times in ten: the smaller, the finer you tell colours apart in that direction. The figure shows them around the grey; the bar beside it shows lightness.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ihre Schwelle auf der Protan-Linie ist mehrfach so groß wie auf den anderen. Ein solches Muster ist typisch für eine Rot-Schwäche (Protan-Typ).</source>
        <translation>Your threshold on the protan line is several times those on the others. Such a pattern is typical of a red weakness (protan type).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ihre Schwelle auf der Deutan-Linie ist mehrfach so groß wie auf den anderen. Ein solches Muster ist typisch für eine Grün-Schwäche (Deutan-Typ).</source>
        <translation>Your threshold on the deutan line is several times those on the others. Such a pattern is typical of a green weakness (deutan type).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ihre Schwelle auf der Tritan-Linie ist mehrfach so groß wie auf den anderen. Ein solches Muster ist typisch für eine Blau-Schwäche (Tritan-Typ).</source>
        <translation>Your threshold on the tritan line is several times those on the others. Such a pattern is typical of a blue weakness (tritan type).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ob eine Farbsehschwäche vorliegt, kann nur eine Augenärztin oder ein Augenarzt prüfen; diese Messung ist keine Diagnose.</source>
        <translation>Only an eye-care professional can test whether you have a colour vision deficiency; this measurement is no diagnosis.</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <location filename="../packaging/texts/PackageTexts.cpp" line="+2"/>
        <source>Erkennen Sie das hellere von zwei Farbfeldern</source>
        <extracomment>A software centre&apos;s one line about the game</extracomment>
        <translation>Tell the brighter of two colour patches apart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spektrolino ist ein Farbunterscheidungsspiel für einen oder zwei Spieler. Zwei Farbfelder stehen nebeneinander, und der Spieler drückt auf das hellere. Richtige Antworten bringen Punkte, falsche kosten welche, und fünf richtige Antworten heben den Spieler einen Level höher.</source>
        <extracomment>A software centre&apos;s description of the game, its first paragraph</extracomment>
        <translation>Spektrolino is a colour-discrimination game for one or two players. Two colour patches are shown side by side, and the player presses the brighter one. Right answers earn points, wrong ones cost them, and five right answers raise the player a level.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mit jedem Level rücken die beiden Farben näher zusammen, bis nur noch ein geschultes Auge sie unterscheidet; wer Level zehn hinter sich lässt, hat gewonnen und kommt in die Highscoreliste. Fünf Schwierigkeitsgrade und eine Uhr für jeden Zug bestimmen das Tempo.</source>
        <extracomment>A software centre&apos;s description of the game, its second paragraph</extracomment>
        <translation>With each level the two colours come closer together, until only a trained eye tells them apart; beyond level ten the player has won and enters the high score list. Five difficulty grades and a clock for each turn set the pace.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nach einem Spiel zeigt die Auswertung, wie fein jeder Spieler Farben unterscheidet: eine Schwelle der Farbunterscheidung mit ihrem Intervall, geschätzt aus den Paaren des Spiels, die alle in eine CSV-Datei kommen. Von dort aus prüft eine adaptive Messung in etwa acht Minuten die Farbunterscheidung entlang der Helligkeit und dreier Verwechslungslinien des Farbsehens. Das ist ein Spiel, kein medizinischer Test.</source>
        <extracomment>A software centre&apos;s description of the game, its third paragraph: the results screen and the measurement</extracomment>
        <translation>After a game, the results screen shows how finely each player tells colours apart: a threshold of colour discrimination with its interval, estimated from the game&apos;s pairs, which all go into a CSV file. From there, an adaptive measurement of about eight minutes tests colour discrimination along lightness and three confusion lines of colour vision. It is a game, not a medical test.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die erste Ausgabe: ein oder zwei Spieler, fünf Schwierigkeitsgrade, zehn Level, eine Uhr für jeden Zug und eine Highscoreliste der dreißig Besten.</source>
        <extracomment>The notes of the game&apos;s first release</extracomment>
        <translation>The first release: one or two players, five difficulty grades, ten levels, a clock for each turn and a high score list of the thirty best.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../media/generator/Pictures.h" line="+21"/>
        <source>Welches Feld ist heller?</source>
        <extracomment>The title picture&apos;s question, which the game screen&apos;s top strip and the instructions&apos; heading repeat: which of the two colour patches is the brighter one</extracomment>
        <translation>Which patch is brighter?</translation>
    </message>
    <message>
        <location filename="../media/generator/Strips.cpp" line="+32"/>
        <source>das Auge entscheidet</source>
        <extracomment>The footer&apos;s slogan, drawn after &quot;Spektrolino – &quot;</extracomment>
        <translation>your eye decides</translation>
    </message>
    <message>
        <location filename="../media/generator/TitlePictures.cpp" line="+237"/>
        <source>Die Bestenliste</source>
        <extracomment>The high score screen&apos;s title picture: the heading of the list of the best</extracomment>
        <translation>The High Scores</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spielerwechsel</source>
        <extracomment>The next-player screen&apos;s title picture: the turn passes to the other player</extracomment>
        <translation>Next Player</translation>
    </message>
</context>
<context>
    <name>PlayerResultsPanel</name>
    <message>
        <location filename="../results/PlayerResultsPanel.cpp" line="+66"/>
        <source>Schwellen in den bisherigen Spielen</source>
        <extracomment>Caption of the plot of the player&apos;s thresholds in the games played so far</extracomment>
        <translation>Thresholds in the games so far</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Anteil richtig nach Unterschied, letztes Spiel</source>
        <extracomment>Caption of the plot of the share of right answers against the difference shown</extracomment>
        <translation>Share right by difference, last game</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Löschen …</source>
        <extracomment>Erases this player&apos;s stored results (asks first)</extracomment>
        <translation>Erase …</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>zu wenige Antworten (%n von %1)</source>
        <extracomment>Instead of a threshold; %n is the number of answers, %1 the number needed</extracomment>
        <translation>
            <numerusform>too few answers (%n of %1)</numerusform>
            <numerusform>too few answers (%n of %1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unter %1 %2</source>
        <extracomment>The whole 95 % interval lies below every difference shown; %1 is the unit (ΔL*), %2 the smallest difference shown</extracomment>
        <translation>below %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>über %1 %2</source>
        <extracomment>The whole 95 % interval lies above every difference shown; %1 is the unit (ΔL*), %2 the largest difference shown</extracomment>
        <translation>above %1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>unter %1</source>
        <extracomment>A threshold that lies below the smallest difference shown; %1 is that difference</extracomment>
        <translation>below %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>über %1</source>
        <extracomment>A threshold that lies above the largest difference shown; %1 is that difference</extracomment>
        <translation>above %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt; %1</source>
        <extracomment>An interval&apos;s end that reaches below the smallest difference shown; %1 is that difference</extracomment>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt; %1</source>
        <extracomment>An interval&apos;s end that reaches above the largest difference shown; %1 is that difference</extracomment>
        <translation>&gt; %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 (95 %: %3 bis %4)</source>
        <extracomment>A threshold with its 95 % interval: %1 the unit (ΔL*), %2 the threshold, %3 and %4 the interval&apos;s ends</extracomment>
        <translation>%1 %2 (95%: %3 to %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2</source>
        <extracomment>An axis&apos;s threshold: %1 the axis (Rot), %2 the threshold&apos;s text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n Antworten, %1 % richtig, %2 ohne Antwort</source>
        <extracomment>%n answers, %1 percent of them right, %2 pairs not answered</extracomment>
        <translation>
            <numerusform>%n answer, %1% right, %2 unanswered</numerusform>
            <numerusform>%n answers, %1% right, %2 unanswered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n Antworten unter %1 ms: zu früh, nicht gezählt</source>
        <extracomment>Answers given sooner than an eye can after the pair appeared; %n is their number, %1 the milliseconds</extracomment>
        <translation>
            <numerusform>%n answer under %1 ms: too soon, not counted</numerusform>
            <numerusform>%n answers under %1 ms: too soon, not counted</numerusform>
        </translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Reaktionszeit (Median): %1 ms</source>
        <translation>Reaction time (median): %1 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reaktionszeit: keine Antwort</source>
        <translation>Reaction time: no answer</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../platform/files/RegularFile.cpp" line="+213"/>
        <source>die Datei ist nicht vorhanden</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>das ist keine Datei</source>
        <translation>that is no file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei ist zu groß</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei ist schon vorhanden</source>
        <translation>the file exists already</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>ResultsScreen</name>
    <message>
        <location filename="../results/ResultsScreen.cpp" line="+22"/>
        <source>Auswertung</source>
        <extracomment>The results screen&apos;s caption: what the games measured</extracomment>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Noch kein Spiel. Nach einem Spiel steht hier, wie fein jeder Spieler Farben unterscheidet.</source>
        <extracomment>Shown on the results screen before any game was played</extracomment>
        <translation>No game yet. After a game, this shows how finely each player tells colours apart.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alle löschen</source>
        <extracomment>Erases the stored results of every player (asks first)</extracomment>
        <translation>Erase all</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Messung</source>
        <extracomment>Opens the measurement screen</extracomment>
        <translation>Measurement</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Alle gespeicherten Ergebnisse von %1 löschen? Das lässt sich nicht rückgängig machen.</source>
        <extracomment>Asked before a player&apos;s stored results are erased; %1 is the player&apos;s name</extracomment>
        <translation>Erase all stored results of %1? This cannot be undone.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die gespeicherten Ergebnisse aller Spieler löschen? Das lässt sich nicht rückgängig machen.</source>
        <extracomment>Asked before every player&apos;s stored results are erased</extracomment>
        <translation>Erase the stored results of every player? This cannot be undone.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Lesen Sie %1: der kleinste Helligkeitsunterschied, bei dem drei von vier Antworten stimmen. Je kleiner, desto feiner sehen Sie; um 1 gilt er als gerade sichtbar. Ein Spiel gibt nur einen groben Wert, erst viele Spiele einen genaueren.</source>
        <extracomment>What the figure means, in plain words; %1 is the unit of the figure to read (ΔL*)</extracomment>
        <translation>Read %1: the smallest difference in lightness at which three answers in four are right. The smaller, the finer you see; about 1 counts as just visible. One game gives only a rough figure, many games a closer one.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Schwelle: der Unterschied, bei dem drei von vier Antworten richtig sind, mit seinem 95-%-Bereich; zu frühe Antworten zählen nicht.</source>
        <extracomment>How the thresholds are defined, on the results screen</extracomment>
        <translation>Threshold: the difference at which three answers in four are right, with its 95% interval; answers given too soon do not count.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Farbabstände sind mit dem Farbprofil des Bildschirms berechnet.</source>
        <translation>The colour differences are taken through the monitor&apos;s colour profile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Farbabstände nehmen an, dass der Bildschirm sRGB zeigt.</source>
        <translation>The colour differences assume that the monitor shows sRGB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei %1 ließ sich nicht lesen.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die ältesten Spiele der langen Datei sind nicht mitgezählt.</source>
        <extracomment>The history file is longer than is read: its first lines are left out</extracomment>
        <translation>The oldest games of the long file are left out.</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Ein Spiel, kein medizinischer Test.</source>
        <extracomment>In plain view on the results screen: the figures are no diagnosis</extracomment>
        <translation>A game, not a medical test.</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <location filename="../results/ResultsTable.h" line="+54"/>
        <location line="+4"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
</context>
<context>
    <name>RichTextBuilder</name>
    <message>
        <location filename="../platform/files/RichTextBuilder.cpp" line="+321"/>
        <source>[…] Der Rest der Datei ist zu lang, um ihn hier zu zeigen.</source>
        <extracomment>The last paragraph of the instructions where their file holds more than the box can show</extracomment>
        <translation>[…] The rest of the file is too long to show here.</translation>
    </message>
</context>
<context>
    <name>RichTextReader</name>
    <message>
        <location filename="../platform/files/RichTextReader.cpp" line="+817"/>
        <source>[Bild: %1, hier nicht darstellbar]</source>
        <extracomment>Stands where the instructions hold a picture that cannot be shown; %1 is its kind (WMF, EMF, PNG ...)</extracomment>
        <translation>[Picture: %1, cannot be shown here]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[Bild: %1, %2 × %3 Pixel, hier nicht darstellbar]</source>
        <extracomment>Stands where the instructions hold a picture that cannot be shown; %1 is its kind (WMF, EMF, PNG ...), %2 and %3 its width and height in pixels</extracomment>
        <translation>[Picture: %1, %2 × %3 pixels, cannot be shown here]</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Datei %1 ist zu groß: Eine Anleitung darf höchstens %2 MiB haben</source>
        <extracomment>%1 is the instructions file, %2 the largest size read, in mebibytes (16 for plain text, 2048 for RTF)</extracomment>
        <translation>File %1 is too large: instructions may have at most %2 MiB</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>File %1 cannot be opened</translation>
    </message>
</context>
<context>
    <name>ShareRightPlot</name>
    <message>
        <location filename="../results/ShareRightPlot.cpp" line="+79"/>
        <source>%1 %</source>
        <extracomment>A share of right answers on the plot&apos;s axis; %1 is the number of percent</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <location filename="../platform/sound/SoundPlayer.cpp" line="+18"/>
        <source>Die Klangdatei &quot;%1&quot; kann nicht geöffnet werden: %2.</source>
        <extracomment>%1 is the file, %2 the reason, e.g. &quot;die Datei ist nicht vorhanden&quot;</extracomment>
        <translation>The sound file &quot;%1&quot; cannot be opened: %2.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Keine Klangdatei geöffnet.</source>
        <translation>No sound file is open.</translation>
    </message>
</context>
<context>
    <name>TFarbabmusterung</name>
    <message>
        <location filename="../game/Farbabmiusterung1.cpp" line="+28"/>
        <source>Farbabmusterung</source>
        <translation>Colour matching</translation>
    </message>
    <message>
        <location line="+43"/>
        <source> Verbleibende Zeit</source>
        <translation> Time left</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Spielfeld</source>
        <translation> Play field</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../game/Farbabmiusterung1Spiel.cpp" line="+182"/>
        <source>%1 ist an der Reihe </source>
        <extracomment>%1 is the name of the player whose turn it is</extracomment>
        <translation>It&apos;s %1&apos;s turn </translation>
    </message>
</context>
<context>
    <name>TGewonnen</name>
    <message>
        <location filename="../screens/Gewonnen1.cpp" line="+32"/>
        <source>Gewonnen</source>
        <translation>Winner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Herzlichen Glückwunsch </source>
        <translation>Congratulations </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Sie haben gewonnen</source>
        <translation>You have won</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Punkte</source>
        <translation>Points scored</translation>
    </message>
</context>
<context>
    <name>THardware</name>
    <message>
        <location filename="../game/Hardware1.cpp" line="+11"/>
        <source>Ton aus</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ton ein</source>
        <translation>Sound on</translation>
    </message>
</context>
<context>
    <name>THighScore</name>
    <message>
        <location filename="../highscore/HighScore1.cpp" line="+46"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wer ist der Beste ?</source>
        <translation>Who is the best?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Punkte                     Name</source>
        <extracomment>The heading of the list&apos;s two columns: each word stands above its column, the names 100 pixels right of the points, in this strip&apos;s font</extracomment>
        <translation> Points                      Name</translation>
    </message>
</context>
<context>
    <name>TNaechsterSpieler</name>
    <message>
        <location filename="../screens/NaechsterSpieler1.cpp" line="+17"/>
        <source>NaechsterSpieler</source>
        <translation>Next player</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wer ist der Beste ?</source>
        <translation>Who is the best?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TSpektrolino</name>
    <message>
        <location filename="../screens/Spektrolino1.cpp" line="+67"/>
        <source>Spektrolino</source>
        <translation>Spektrolino</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>InhaltAnleitung</source>
        <extracomment>Shown in the instructions box until the instructions are read: the box&apos;s name</extracomment>
        <translation>Instructions</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spieler 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spieler 1</source>
        <comment>default name</comment>
        <extracomment>A player&apos;s name until the player types one; kept in the high score file, which holds Windows-1252 letters only</extracomment>
        <translation>Player 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spieler 2</source>
        <comment>default name</comment>
        <extracomment>A player&apos;s name until the player types one; kept in the high score file, which holds Windows-1252 letters only</extracomment>
        <translation>Player 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Spieler</source>
        <translation>1 player</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Spieler</source>
        <translation>2 players</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzahl Spieler</source>
        <extracomment>The player count&apos;s name for screen readers; its title strip names it on screen</extracomment>
        <translation>Number of players</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Spielanleitung</source>
        <translation> Instructions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Anzahl Spieler</source>
        <translation> Number of players</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Schwierigkeitsstufe</source>
        <translation> Difficulty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Geben Sie den Namen der Spieler ein</source>
        <translation> Enter the players&apos; names</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anleitung</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Spektrolino  ·  ein Farbspiel  ·  Programm, Bilder und Klänge: das Spektrolino-Team</source>
        <translation> Spektrolino  ·  a colour game  ·  program, pictures and sounds: the Spektrolino team</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Highscoreliste</source>
        <translation>High scores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auswertung</source>
        <extracomment>Opens the results screen: what the games measured</extracomment>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>TSpektrolinoStart</name>
    <message>
        <location filename="../screens/SpektrolinoStart1.cpp" line="+17"/>
        <source>SpektrolinoStart</source>
        <translation>Spektrolino</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TSpieler</name>
    <message>
        <location filename="../game/Spieler1.cpp" line="+113"/>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Level %1:</source>
        <translation>Level %1:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler </source>
        <translation>Errors </translation>
    </message>
</context>
<context>
    <name>TTafel</name>
    <message>
        <location filename="../game/Tafel1.cpp" line="+94"/>
        <source>Modus %1      </source>
        <extracomment>The hidden answer display: the patch&apos;s sign, -1, 0 or 1, then six blanks</extracomment>
        <translation>Mode %1      </translation>
    </message>
</context>
<context>
    <name>ThresholdHistoryPlot</name>
    <message>
        <location filename="../results/ThresholdHistoryPlot.cpp" line="+121"/>
        <source>Noch keine Schwelle gemessen</source>
        <extracomment>In the plot of earlier thresholds, when no game gave one</extracomment>
        <translation>No threshold measured yet</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <location filename="../platform/files/WavFile.cpp" line="+74"/>
        <location line="+37"/>
        <source>Formatangaben unvollständig</source>
        <translation>the format is described incompletely</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ungültige Angabe der genutzten Bits</source>
        <translation>invalid count of the bits in use</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nur Mono- und Stereoklänge werden unterstützt</source>
        <translation>only mono and stereo sounds are supported</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>das Klangformat %1 ist komprimiert, nur unkomprimierte Klänge werden unterstützt</source>
        <extracomment>%1 is the name of a compressed sound format, e.g. &quot;MP3&quot; or &quot;IMA ADPCM&quot;</extracomment>
        <translation>the sound format %1 is compressed, only uncompressed sounds are supported</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unbekanntes Klangformat %1, nur unkomprimierte Klänge werden unterstützt</source>
        <extracomment>%1 identifies the format as the file does, e.g. 0x1234 or {00000001-0721-11D3-8644-C8C1CA000000}</extracomment>
        <translation>unknown sound format %1, only uncompressed sounds are supported</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>nur Gleitkommaklänge mit 32 Bit werden unterstützt, nicht mit %1 Bit</source>
        <extracomment>%1 is the number of bits, e.g. 64</extracomment>
        <translation>only 32-bit floating-point sounds are supported, not %1-bit ones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nur 8, 16, 24 und 32 Bit je Abtastwert werden unterstützt</source>
        <translation>only 8, 16, 24 and 32 bits per sample are supported</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>ungültige Abtastrate %1</source>
        <translation>invalid sample rate %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ungültige Blockgröße</source>
        <translation>invalid block size</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>das ist keine WAV-Datei</source>
        <translation>that is no WAV file</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+20"/>
        <source>Formatangaben fehlen</source>
        <translation>the format is not described</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>die Datei enthält keine Klangdaten</source>
        <translation>the file holds no sound data</translation>
    </message>
</context>
</TS>
