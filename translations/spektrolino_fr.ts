<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>AnimationControl</name>
    <message>
        <location filename="../platform/controls/AnimationControl.cpp" line="+54"/>
        <source>Die Animation kann nicht abgespielt werden: es ist keine Datei geöffnet.</source>
        <translation>L’animation ne peut pas être lue&#xa0;: aucun fichier n’est ouvert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Animation &quot;%1&quot; kann die Bilder %2 bis %3 nicht abspielen.</source>
        <extracomment>%1 is the clip&apos;s file, %2 and %3 the first and the last frame asked for</extracomment>
        <translation>L’animation «&#xa0;%1&#xa0;» ne peut pas lire les images %2 à %3.</translation>
    </message>
</context>
<context>
    <name>AviClip</name>
    <message>
        <location filename="../platform/files/AviClip.cpp" line="+49"/>
        <source>Die Animation &quot;%1&quot; kann nicht geöffnet werden: %2.</source>
        <extracomment>%1 is the file, %2 the reason, e.g. &quot;die Datei ist keine AVI-Datei&quot;</extracomment>
        <translation>L’animation «&#xa0;%1&#xa0;» ne peut pas être ouverte&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>die Datei ist unvollständig (Abschnitt %1)</source>
        <translation>le fichier est incomplet (section %1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>die Datei ist unvollständig</source>
        <translation>le fichier est incomplet</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+3"/>
        <source>die Datei ist keine AVI-Datei</source>
        <translation>le fichier n’est pas un fichier AVI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>der Kopf der Datei fehlt</source>
        <translation>l’en-tête du fichier manque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei enthält keinen Film</source>
        <translation>le fichier ne contient aucune vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>die Datei enthält keine Bilder</source>
        <translation>le fichier ne contient aucune image</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+141"/>
        <source>die Animation hat zu viele Bilder</source>
        <translation>l’animation a trop d’images</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>das Bildformat fehlt</source>
        <translation>le format d’image manque</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>das Bildformat ist ungültig</source>
        <translation>le format d’image n’est pas valide</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>die Kompression %1 wird nicht unterstützt</source>
        <translation>la compression %1 n’est pas prise en charge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Farbtiefe von %1 Bit wird nicht unterstützt</source>
        <translation>une profondeur de couleur de %1 bits n’est pas prise en charge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Bildgröße %1 × %2 ist ungültig</source>
        <translation>la taille d’image %1 × %2 n’est pas valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Bildgröße %1 × %2 ist zu groß</source>
        <translation>la taille d’image %1 × %2 est trop grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RLE8-Bilder müssen von unten nach oben gespeichert sein</source>
        <translation>les images RLE8 doivent être enregistrées de bas en haut</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>die Farbpalette hat mehr als %1 Einträge</source>
        <translation>la palette a plus de %1 entrées</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Farbpalette ist unvollständig</source>
        <translation>la palette est incomplète</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Farbpalette fehlt</source>
        <translation>la palette manque</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>die Bildrate fehlt</source>
        <translation>la fréquence d’images manque</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Bildrate ist ungültig</source>
        <translation>la fréquence d’images n’est pas valide</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>die Datei ist zu tief verschachtelt</source>
        <translation>le fichier est imbriqué trop profondément</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+80"/>
        <location line="+70"/>
        <source>die Animation ist zu groß</source>
        <translation>l’animation est trop grande</translation>
    </message>
    <message>
        <location line="-139"/>
        <location line="+41"/>
        <source>das erste Bild ist leer</source>
        <translation>la première image est vide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ein Bild verwendet die Farbe %1, die Farbpalette hat aber nur %2 Einträge</source>
        <translation>une image utilise la couleur %1, mais la palette n’a que %2 entrées</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+53"/>
        <source>ein Bild ist unvollständig</source>
        <translation>une image est incomplète</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>ein RLE8-Bild reicht über den Bildrand hinaus</source>
        <translation>une image RLE8 dépasse le bord de l’image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ein RLE8-Bild ist unvollständig</source>
        <translation>une image RLE8 est incomplète</translation>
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
        <translation>Jeu de discernement des couleurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welches Feld ist heller? Schulen Sie Ihr Auge für Farben, allein oder zu zweit</source>
        <extracomment>The menu entry&apos;s tooltip</extracomment>
        <translation>Quelle couleur est la plus claire&#xa0;? Exercez votre œil aux couleurs, seul ou à deux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Farbe;Farben;Helligkeit;Farbton;Auge;Wahrnehmung;Training;</source>
        <extracomment>Words a desktop&apos;s search finds the game by, each ended by a semicolon</extracomment>
        <translation>couleur;couleurs;luminosité;teinte;œil;perception;entraînement;</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../app/main.cpp" line="+19"/>
        <source>Spektrolino braucht eine grafische Oberfläche (X11 oder Wayland).</source>
        <translation>Spektrolino a besoin d’une interface graphique (X11 ou Wayland).</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <location filename="../platform/runtime/ErrorDisplay.cpp" line="+30"/>
        <source>Error Highscore</source>
        <extracomment>The high score file&apos;s message, English in German too</extracomment>
        <translation>Le fichier des meilleurs scores Spektrolino.hsc n’a pas pu être lu ou écrit.</translation>
    </message>
</context>
<context>
    <name>GradeTable</name>
    <message>
        <location filename="../game/GradeTable.h" line="+28"/>
        <source>Sehr leicht</source>
        <translation>Très facile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leicht</source>
        <translation>Facile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mittel</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schwer</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sehr schwer</source>
        <translation>Très difficile</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <location filename="../platform/runtime/HandlerGuard.cpp" line="+44"/>
        <source>Unbekannter Fehler.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <location filename="../results/HistoryFile.cpp" line="+239"/>
        <source>Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>Les résultats de cette partie ne peuvent pas être enregistrés dans %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Ergebnisse lassen sich nicht aus %1 löschen.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>Les résultats ne peuvent pas être effacés de %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Auswertung dieses Spiels lässt sich nicht in %1 schreiben: ein anderes Spektrolino hält die Datei.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>Les résultats de cette partie ne peuvent pas être enregistrés dans %1&#xa0;: un autre Spektrolino tient le fichier.</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <location filename="../platform/controls/ImageControl.cpp" line="+187"/>
        <source>Das Bild &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>L’image «&#xa0;%1&#xa0;» ne peut pas être ouverte.</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <location filename="../media/generator/Instructions.cpp" line="+141"/>
        <source>Wie fein unterscheidet Ihr Auge Farben? Auf dem Spielfeld erscheinen immer zwei Farbfelder. Klicken Sie auf das *hellere* der beiden.</source>
        <extracomment>The instructions&apos; first paragraph. In all of them *stars* mark bold and _underscores_ italics: keep them in pairs.</extracomment>
        <translation>Avec quelle finesse vos yeux distinguent-ils les couleurs&#xa0;? Sur l’aire de jeu apparaissent toujours deux cases de couleur. Cliquez sur la *plus claire* des deux.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zu jeder Farbrunde gehören drei Farben: eine Grundfarbe und zwei Abwandlungen davon. Bei der einen ist der Rot- oder der Grünanteil ein Stück _angehoben_, bei der anderen ein Stück _abgesenkt_. Je zwei der drei Farben sehen Sie als Paar.</source>
        <translation>Chaque manche compte trois couleurs&#xa0;: une couleur de base et deux variantes. Dans l’une, la part de rouge ou de vert est un peu _relevée_, dans l’autre un peu _abaissée_. Vous voyez deux des trois couleurs à la fois, par paire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heller ist das Feld, das weiter nach oben verschoben ist:</source>
        <extracomment>Followed by three points of a list</extracomment>
        <translation>La case la plus claire est celle qui est décalée le plus vers le haut&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>angehoben ist heller als die Grundfarbe,</source>
        <extracomment>The first point of the list</extracomment>
        <translation>la relevée est plus claire que la couleur de base,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Grundfarbe ist heller als abgesenkt,</source>
        <extracomment>The second point of the list</extracomment>
        <translation>la couleur de base est plus claire que l’abaissée,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>angehoben ist heller als abgesenkt.</source>
        <extracomment>The last point of the list</extracomment>
        <translation>la relevée est plus claire que l’abaissée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein Klick neben die Felder zählt als *falsche Antwort*.</source>
        <translation>Un clic à côté des cases compte comme une *mauvaise réponse*.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statt zu klicken, können Sie auch mit den *Pfeiltasten* antworten: Die linke Pfeiltaste wählt das linke Feld, die rechte Pfeiltaste das rechte. Bei zwei Spielern nehmen beide dieselben Tasten.</source>
        <translation>Au lieu de cliquer, vous pouvez aussi répondre avec les *touches fléchées*&#xa0;: la flèche gauche choisit la case de gauche, la flèche droite celle de droite. À deux, les joueurs utilisent les mêmes touches.</translation>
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
        <translation>Chaque bonne réponse rapporte des points, chaque mauvaise en fait perdre autant. Leur nombre dépend de la difficulté choisie&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 Punkte</source>
        <extracomment>One point of the list for each grade: %1 is its name as the setup screen shows it, %2 its points</extracomment>
        <translation>%1&#xa0;: %2 points</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Je nach Stufe wechselt die Hintergrundfarbe, stehen die Felder getrennt oder in verschiedener Höhe, und auf „%1“ läuft die Uhr doppelt so schnell.</source>
        <extracomment>%1 is the hardest grade&apos;s name as the setup screen shows it</extracomment>
        <translation>Selon la difficulté, la couleur de fond change, les cases sont séparées ou à des hauteurs différentes, et en «&#xa0;%1&#xa0;», l’horloge tourne deux fois plus vite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level</source>
        <extracomment>A heading</extracomment>
        <translation>Niveaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit *fünf Treffern* steigen Sie ein Level auf. Es gibt zehn Level, und die Unterschiede werden immer kleiner: Der Farbabstand sinkt von 14 Stufen in Level 1 auf 5 Stufen in Level 10. Wer über Level 10 hinaus aufsteigt, hat *gewonnen*.</source>
        <translation>Avec *cinq bonnes réponses*, vous montez d’un niveau. Il y a dix niveaux, et les différences ne cessent de diminuer&#xa0;: l’écart entre les couleurs passe de 14 crans au niveau 1 à 5 crans au niveau 10. Qui dépasse le niveau 10 a *gagné*.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zeit und Fehler</source>
        <extracomment>A heading</extracomment>
        <translation>Temps et erreurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Uhr unten rechts misst die Zeit in Uhren. Ein Zug dauert *neun Uhren*; die noch übrigen sehen Sie als kleine Uhren neben der großen.</source>
        <translation>L’horloge en bas à droite mesure le temps en horloges. Un tour dure *neuf horloges*&#xa0;; celles qui restent s’affichent en petit à côté de la grande.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fünf Fehler sind erlaubt. Der *sechste Fehler* kostet eine Uhr, danach wird wieder von vorn gezählt.</source>
        <translation>Cinq erreurs sont permises. La *sixième erreur* coûte une horloge, puis le compte repart de zéro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zwei Spieler</source>
        <extracomment>A heading</extracomment>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bei zwei Spielern geht der Zug nach neun Uhren an den anderen Spieler; jeder behält seine Punkte und sein Level. Allein spielen Sie nach neun Uhren mit frischen Uhren weiter. Mit „%1“ beenden Sie ein Spiel.</source>
        <extracomment>%1 is the game screen&apos;s button that ends a game, as it shows it</extracomment>
        <translation>À deux joueurs, le tour passe à l’autre après neuf horloges&#xa0;; chacun garde ses points et son niveau. Seul, vous continuez après neuf horloges avec des horloges neuves. «&#xa0;%1&#xa0;» met fin à une partie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Sieger kommt mit Name und Punkten in die Highscoreliste. Sie liegt als Datei Spektrolino.hsc im Ordner, den TEMP nennt (sonst ~/.local/state/spektrolino). „%1“ zeigt die besten 30 Ergebnisse, die höchsten zuerst.</source>
        <extracomment>%1 is the setup screen&apos;s button that shows the list, as it shows it</extracomment>
        <translation>Le vainqueur entre au palmarès avec son nom et ses points. Celui-ci est enregistré dans le fichier Spektrolino.hsc du dossier que désigne TEMP (sinon ~/.local/state/spektrolino). «&#xa0;%1&#xa0;» affiche les 30 meilleurs résultats, les plus élevés en tête.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>_Viel Spaß!_</source>
        <extracomment>The last line</extracomment>
        <translation>_Amusez-vous bien&#xa0;!_</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../app/launcher/Launcher.cpp" line="+35"/>
        <source>%1: nimmt nur -h, --help oder --version an</source>
        <translation>%1&#xa0;: n’accepte que -h, --help ou --version</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Aufruf: %1 [-h | --help | --version]  startet Spektrolino, das Spiel zur Farbunterscheidung</source>
        <translation>Usage&#xa0;: %1 [-h | --help | --version]  lance Spektrolino, le jeu de discernement des couleurs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: unbekanntes Argument &apos;%2&apos; (siehe %1 --help)</source>
        <extracomment>%1 is the command, %2 the argument given</extracomment>
        <translation>%1&#xa0;: argument inconnu «&#xa0;%2&#xa0;» (voir %1 --help)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: kann nicht in %2 wechseln: %3</source>
        <extracomment>%1 is the command, %2 the directory, %3 the system&apos;s reason</extracomment>
        <translation>%1&#xa0;: impossible d’aller dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: kann %2 nicht starten: %3</source>
        <extracomment>%1 is the command, %2 the program, %3 the system&apos;s reason</extracomment>
        <translation>%1&#xa0;: impossible de lancer %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>MeasurementFile</name>
    <message>
        <location filename="../measurement/MeasurementFile.cpp" line="+24"/>
        <source>Die Messung lässt sich nicht in %1 schreiben.</source>
        <extracomment>%1 is the measurements file&apos;s path</extracomment>
        <translation>Impossible d&apos;écrire la mesure dans %1.</translation>
    </message>
</context>
<context>
    <name>MeasurementScreen</name>
    <message>
        <location filename="../measurement/MeasurementScreen.cpp" line="+47"/>
        <source>Messung</source>
        <extracomment>The measurement screen&apos;s caption: a test of colour discrimination beside the game</extracomment>
        <translation>Mesure</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ein Spiel, kein medizinischer Test</source>
        <translation>Un jeu, pas un test médical</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vier Farbfelder erscheinen, drei gleich und eines anders. Zeigen Sie auf das andere: mit der Maus oder mit der Pfeiltaste in seine Richtung. Raten Sie, wenn Sie es nicht sehen. Die Messung sucht so, wie fein Sie Helligkeit und Farbtöne entlang dreier Richtungen unterscheiden. Sie dauert etwa acht Minuten, mit drei Pausen.</source>
        <extracomment>The measurement&apos;s introduction</extracomment>
        <translation>Quatre plages de couleur apparaissent, trois pareilles et une différente. Désignez la différente : avec la souris ou avec la flèche qui pointe vers elle. Devinez si vous ne la voyez pas. La mesure trouve ainsi avec quelle finesse vous distinguez la clarté et les teintes selon trois directions. Elle dure environ huit minutes, avec trois pauses.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Messung beginnen</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Weiter</source>
        <translation>Continuer</translation>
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
        <translation>Pause. %1 parties sur %2 faites. Continuez quand vous êtes prêt.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Helligkeit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protan-Linie (Rot)</source>
        <translation>Ligne protan (rouge)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deutan-Linie (Grün)</source>
        <translation>Ligne deutan (vert)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tritan-Linie (Blau)</source>
        <translation>Ligne tritan (bleu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schwellen in ΔE00 (95-%-Bereich):</source>
        <translation>Seuils en ΔE00 (intervalle à 95 %) :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 (%3 bis %4)</source>
        <extracomment>One axis&apos;s threshold: name, value, interval</extracomment>
        <translation>%1 : %2 (%3 à %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frühere Messungen sind grau gezeichnet.</source>
        <translation>Les mesures antérieures sont en gris.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Eine Schwelle ist der Farbabstand, bei dem Sie das andere Feld in etwa sieben von zehn Fällen fanden: je kleiner, desto feiner unterscheiden Sie in dieser Richtung. Die Figur zeigt sie um das Grau herum; der Balken daneben die Helligkeit.</source>
        <extracomment>What the measurement&apos;s figures mean</extracomment>
        <translation>Un seuil est l&apos;écart de couleur auquel vous avez trouvé la plage différente environ sept fois sur dix : plus il est petit, plus vous distinguez finement dans cette direction. La figure les montre autour du gris ; la barre à côté montre la clarté.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ihre Schwelle auf der Protan-Linie ist mehrfach so groß wie auf den anderen. Ein solches Muster ist typisch für eine Rot-Schwäche (Protan-Typ).</source>
        <translation>Votre seuil sur la ligne protan est plusieurs fois celui des autres. Un tel profil est typique d&apos;une faiblesse du rouge (type protan).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ihre Schwelle auf der Deutan-Linie ist mehrfach so groß wie auf den anderen. Ein solches Muster ist typisch für eine Grün-Schwäche (Deutan-Typ).</source>
        <translation>Votre seuil sur la ligne deutan est plusieurs fois celui des autres. Un tel profil est typique d&apos;une faiblesse du vert (type deutan).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ihre Schwelle auf der Tritan-Linie ist mehrfach so groß wie auf den anderen. Ein solches Muster ist typisch für eine Blau-Schwäche (Tritan-Typ).</source>
        <translation>Votre seuil sur la ligne tritan est plusieurs fois celui des autres. Un tel profil est typique d&apos;une faiblesse du bleu (type tritan).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ob eine Farbsehschwäche vorliegt, kann nur eine Augenärztin oder ein Augenarzt prüfen; diese Messung ist keine Diagnose.</source>
        <translation>Seul un professionnel de la vue peut vérifier si vous avez un trouble de la vision des couleurs ; cette mesure n&apos;est pas un diagnostic.</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <location filename="../packaging/texts/PackageTexts.cpp" line="+2"/>
        <source>Erkennen Sie das hellere von zwei Farbfeldern</source>
        <extracomment>A software centre&apos;s one line about the game</extracomment>
        <translation>Distinguez la plus claire de deux cases de couleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spektrolino ist ein Farbunterscheidungsspiel für einen oder zwei Spieler. Zwei Farbfelder stehen nebeneinander, und der Spieler drückt auf das hellere. Richtige Antworten bringen Punkte, falsche kosten welche, und fünf richtige Antworten heben den Spieler einen Level höher.</source>
        <extracomment>A software centre&apos;s description of the game, its first paragraph</extracomment>
        <translation>Spektrolino est un jeu de discernement des couleurs pour un ou deux joueurs. Deux cases de couleur s’affichent côte à côte, et le joueur clique sur la plus claire. Les bonnes réponses rapportent des points, les mauvaises en coûtent, et cinq bonnes réponses font monter le joueur d’un niveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mit jedem Level rücken die beiden Farben näher zusammen, bis nur noch ein geschultes Auge sie unterscheidet; wer Level zehn hinter sich lässt, hat gewonnen und kommt in die Highscoreliste. Fünf Schwierigkeitsgrade und eine Uhr für jeden Zug bestimmen das Tempo.</source>
        <extracomment>A software centre&apos;s description of the game, its second paragraph</extracomment>
        <translation>À chaque niveau, les deux couleurs se rapprochent, jusqu’à ce que seul un œil exercé les distingue&#xa0;; qui dépasse le niveau dix a gagné et entre au palmarès. Cinq degrés de difficulté et une horloge pour chaque tour donnent le rythme.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nach einem Spiel zeigt die Auswertung, wie fein jeder Spieler Farben unterscheidet: eine Schwelle der Farbunterscheidung mit ihrem Intervall, geschätzt aus den Paaren des Spiels, die alle in eine CSV-Datei kommen. Von dort aus prüft eine adaptive Messung in etwa acht Minuten die Farbunterscheidung entlang der Helligkeit und dreier Verwechslungslinien des Farbsehens. Das ist ein Spiel, kein medizinischer Test.</source>
        <extracomment>A software centre&apos;s description of the game, its third paragraph: the results screen and the measurement</extracomment>
        <translation>Après une partie, l’écran des résultats montre avec quelle finesse chaque joueur distingue les couleurs&#xa0;: un seuil de discernement des couleurs avec son intervalle, estimé d’après les paires de la partie, qui vont toutes dans un fichier CSV. De là, une mesure adaptative d’environ huit minutes teste le discernement des couleurs le long de la clarté et de trois lignes de confusion de la vision des couleurs. C’est un jeu, pas un test médical.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die erste Ausgabe: ein oder zwei Spieler, fünf Schwierigkeitsgrade, zehn Level, eine Uhr für jeden Zug und eine Highscoreliste der dreißig Besten.</source>
        <extracomment>The notes of the game&apos;s first release</extracomment>
        <translation>La première version&#xa0;: un ou deux joueurs, cinq degrés de difficulté, dix niveaux, une horloge pour chaque tour et un palmarès des trente meilleurs.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../media/generator/Pictures.h" line="+21"/>
        <source>Welches Feld ist heller?</source>
        <extracomment>The title picture&apos;s question, which the game screen&apos;s top strip and the instructions&apos; heading repeat: which of the two colour patches is the brighter one</extracomment>
        <translation>Quelle couleur est la plus claire&#xa0;?</translation>
    </message>
    <message>
        <location filename="../media/generator/Strips.cpp" line="+32"/>
        <source>das Auge entscheidet</source>
        <extracomment>The footer&apos;s slogan, drawn after &quot;Spektrolino – &quot;</extracomment>
        <translation>c’est l’œil qui décide</translation>
    </message>
    <message>
        <location filename="../media/generator/TitlePictures.cpp" line="+237"/>
        <source>Die Bestenliste</source>
        <extracomment>The high score screen&apos;s title picture: the heading of the list of the best</extracomment>
        <translation>Le palmarès</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spielerwechsel</source>
        <extracomment>The next-player screen&apos;s title picture: the turn passes to the other player</extracomment>
        <translation>Changement de joueur</translation>
    </message>
</context>
<context>
    <name>PlayerResultsPanel</name>
    <message>
        <location filename="../results/PlayerResultsPanel.cpp" line="+66"/>
        <source>Schwellen in den bisherigen Spielen</source>
        <extracomment>Caption of the plot of the player&apos;s thresholds in the games played so far</extracomment>
        <translation>Seuils des parties jouées jusqu’ici</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Anteil richtig nach Unterschied, letztes Spiel</source>
        <extracomment>Caption of the plot of the share of right answers against the difference shown</extracomment>
        <translation>Part de réponses justes selon l’écart, dernière partie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Löschen …</source>
        <extracomment>Erases this player&apos;s stored results (asks first)</extracomment>
        <translation>Effacer…</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>zu wenige Antworten (%n von %1)</source>
        <extracomment>Instead of a threshold; %n is the number of answers, %1 the number needed</extracomment>
        <translation>
            <numerusform>trop peu de réponses (%n sur %1)</numerusform>
            <numerusform>trop peu de réponses (%n sur %1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unter %1 %2</source>
        <extracomment>The whole 95 % interval lies below every difference shown; %1 is the unit (ΔL*), %2 the smallest difference shown</extracomment>
        <translation>sous %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>über %1 %2</source>
        <extracomment>The whole 95 % interval lies above every difference shown; %1 is the unit (ΔL*), %2 the largest difference shown</extracomment>
        <translation>au-delà de %1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>unter %1</source>
        <extracomment>A threshold that lies below the smallest difference shown; %1 is that difference</extracomment>
        <translation>sous %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>über %1</source>
        <extracomment>A threshold that lies above the largest difference shown; %1 is that difference</extracomment>
        <translation>au-delà de %1</translation>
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
        <translation>%1 %2 (95&#xa0;%&#xa0;: %3 à %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2</source>
        <extracomment>An axis&apos;s threshold: %1 the axis (Rot), %2 the threshold&apos;s text</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n Antworten, %1 % richtig, %2 ohne Antwort</source>
        <extracomment>%n answers, %1 percent of them right, %2 pairs not answered</extracomment>
        <translation>
            <numerusform>%n réponse, %1&#xa0;% justes, %2 sans réponse</numerusform>
            <numerusform>%n réponses, %1&#xa0;% justes, %2 sans réponse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n Antworten unter %1 ms: zu früh, nicht gezählt</source>
        <extracomment>Answers given sooner than an eye can after the pair appeared; %n is their number, %1 the milliseconds</extracomment>
        <translation>
            <numerusform>%n réponse en moins de %1&#xa0;ms, non comptée</numerusform>
            <numerusform>%n réponses en moins de %1&#xa0;ms, non comptées</numerusform>
        </translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Reaktionszeit (Median): %1 ms</source>
        <translation>Temps de réaction (médiane)&#xa0;: %1&#xa0;ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reaktionszeit: keine Antwort</source>
        <translation>Temps de réaction&#xa0;: aucune réponse</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../platform/files/RegularFile.cpp" line="+213"/>
        <source>die Datei ist nicht vorhanden</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>das ist keine Datei</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei ist zu groß</source>
        <translation>le fichier est trop gros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei ist schon vorhanden</source>
        <translation>le fichier existe déjà</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>ResultsScreen</name>
    <message>
        <location filename="../results/ResultsScreen.cpp" line="+22"/>
        <source>Auswertung</source>
        <extracomment>The results screen&apos;s caption: what the games measured</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Noch kein Spiel. Nach einem Spiel steht hier, wie fein jeder Spieler Farben unterscheidet.</source>
        <extracomment>Shown on the results screen before any game was played</extracomment>
        <translation>Pas encore de partie. Après une partie, vous verrez ici avec quelle finesse chaque joueur distingue les couleurs.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alle löschen</source>
        <extracomment>Erases the stored results of every player (asks first)</extracomment>
        <translation>Tout effacer</translation>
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
        <translation>Mesure</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Alle gespeicherten Ergebnisse von %1 löschen? Das lässt sich nicht rückgängig machen.</source>
        <extracomment>Asked before a player&apos;s stored results are erased; %1 is the player&apos;s name</extracomment>
        <translation>Effacer tous les résultats enregistrés de %1&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die gespeicherten Ergebnisse aller Spieler löschen? Das lässt sich nicht rückgängig machen.</source>
        <extracomment>Asked before every player&apos;s stored results are erased</extracomment>
        <translation>Effacer les résultats enregistrés de tous les joueurs&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Lesen Sie %1: der kleinste Helligkeitsunterschied, bei dem drei von vier Antworten stimmen. Je kleiner, desto feiner sehen Sie; um 1 gilt er als gerade sichtbar. Ein Spiel gibt nur einen groben Wert, erst viele Spiele einen genaueren.</source>
        <extracomment>What the figure means, in plain words; %1 is the unit of the figure to read (ΔL*)</extracomment>
        <translation>Lisez %1&#xa0;: le plus petit écart de clarté où trois réponses sur quatre sont justes. Plus il est petit, plus vous voyez finement&#xa0;; vers 1, il est à peine visible. Une partie ne donne qu’une valeur grossière.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Schwelle: der Unterschied, bei dem drei von vier Antworten richtig sind, mit seinem 95-%-Bereich; zu frühe Antworten zählen nicht.</source>
        <extracomment>How the thresholds are defined, on the results screen</extracomment>
        <translation>Seuil&#xa0;: l’écart auquel trois réponses sur quatre sont justes, avec son intervalle à 95&#xa0;%&#xa0;; les réponses trop rapides ne comptent pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Farbabstände sind mit dem Farbprofil des Bildschirms berechnet.</source>
        <translation>Les écarts de couleur sont calculés avec le profil colorimétrique de l’écran.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Farbabstände nehmen an, dass der Bildschirm sRGB zeigt.</source>
        <translation>Les écarts de couleur supposent que l’écran affiche du sRGB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei %1 ließ sich nicht lesen.</source>
        <extracomment>%1 is the history file&apos;s path</extracomment>
        <translation>Le fichier %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die ältesten Spiele der langen Datei sind nicht mitgezählt.</source>
        <extracomment>The history file is longer than is read: its first lines are left out</extracomment>
        <translation>Les parties les plus anciennes de ce long fichier ne sont pas comptées.</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Ein Spiel, kein medizinischer Test.</source>
        <extracomment>In plain view on the results screen: the figures are no diagnosis</extracomment>
        <translation>Un jeu, pas un test médical.</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <location filename="../results/ResultsTable.h" line="+54"/>
        <location line="+4"/>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
</context>
<context>
    <name>RichTextBuilder</name>
    <message>
        <location filename="../platform/files/RichTextBuilder.cpp" line="+321"/>
        <source>[…] Der Rest der Datei ist zu lang, um ihn hier zu zeigen.</source>
        <extracomment>The last paragraph of the instructions where their file holds more than the box can show</extracomment>
        <translation>[…] La suite du fichier est trop longue pour être affichée ici.</translation>
    </message>
</context>
<context>
    <name>RichTextReader</name>
    <message>
        <location filename="../platform/files/RichTextReader.cpp" line="+817"/>
        <source>[Bild: %1, hier nicht darstellbar]</source>
        <extracomment>Stands where the instructions hold a picture that cannot be shown; %1 is its kind (WMF, EMF, PNG ...)</extracomment>
        <translation>[Image : %1, impossible à afficher ici]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[Bild: %1, %2 × %3 Pixel, hier nicht darstellbar]</source>
        <extracomment>Stands where the instructions hold a picture that cannot be shown; %1 is its kind (WMF, EMF, PNG ...), %2 and %3 its width and height in pixels</extracomment>
        <translation>[Image : %1, %2 × %3 pixels, impossible à afficher ici]</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Datei %1 ist zu groß: Eine Anleitung darf höchstens %2 MiB haben</source>
        <extracomment>%1 is the instructions file, %2 the largest size read, in mebibytes (16 for plain text, 2048 for RTF)</extracomment>
        <translation>Le fichier %1 est trop volumineux&#xa0;: des règles peuvent faire au plus %2&#xa0;Mio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>ShareRightPlot</name>
    <message>
        <location filename="../results/ShareRightPlot.cpp" line="+79"/>
        <source>%1 %</source>
        <extracomment>A share of right answers on the plot&apos;s axis; %1 is the number of percent</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <location filename="../platform/sound/SoundPlayer.cpp" line="+18"/>
        <source>Die Klangdatei &quot;%1&quot; kann nicht geöffnet werden: %2.</source>
        <extracomment>%1 is the file, %2 the reason, e.g. &quot;die Datei ist nicht vorhanden&quot;</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Keine Klangdatei geöffnet.</source>
        <translation>Aucun fichier son n’est ouvert.</translation>
    </message>
</context>
<context>
    <name>TFarbabmusterung</name>
    <message>
        <location filename="../game/Farbabmiusterung1.cpp" line="+28"/>
        <source>Farbabmusterung</source>
        <translation>Comparaison des couleurs</translation>
    </message>
    <message>
        <location line="+43"/>
        <source> Verbleibende Zeit</source>
        <translation> Temps restant</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Spielfeld</source>
        <translation> Aire de jeu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../game/Farbabmiusterung1Spiel.cpp" line="+182"/>
        <source>%1 ist an der Reihe </source>
        <extracomment>%1 is the name of the player whose turn it is</extracomment>
        <translation>%1, à vous de jouer </translation>
    </message>
</context>
<context>
    <name>TGewonnen</name>
    <message>
        <location filename="../screens/Gewonnen1.cpp" line="+32"/>
        <source>Gewonnen</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Herzlichen Glückwunsch </source>
        <translation>Félicitations </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Spieler 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Sie haben gewonnen</source>
        <translation>Vous avez gagné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Punkte</source>
        <translation>Vos points</translation>
    </message>
</context>
<context>
    <name>THardware</name>
    <message>
        <location filename="../game/Hardware1.cpp" line="+11"/>
        <source>Ton aus</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ton ein</source>
        <translation>Activer le son</translation>
    </message>
</context>
<context>
    <name>THighScore</name>
    <message>
        <location filename="../highscore/HighScore1.cpp" line="+46"/>
        <source>High</source>
        <translation>Top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>scores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wer ist der Beste ?</source>
        <translation>Qui est le meilleur&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Punkte                     Name</source>
        <extracomment>The heading of the list&apos;s two columns: each word stands above its column, the names 100 pixels right of the points, in this strip&apos;s font</extracomment>
        <translation> Points                      Nom</translation>
    </message>
</context>
<context>
    <name>TNaechsterSpieler</name>
    <message>
        <location filename="../screens/NaechsterSpieler1.cpp" line="+17"/>
        <source>NaechsterSpieler</source>
        <translation>Joueur suivant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wer ist der Beste ?</source>
        <translation>Qui est le meilleur&#xa0;?</translation>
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
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spieler 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spieler 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spieler 1</source>
        <comment>default name</comment>
        <extracomment>A player&apos;s name until the player types one; kept in the high score file, which holds Windows-1252 letters only</extracomment>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spieler 2</source>
        <comment>default name</comment>
        <extracomment>A player&apos;s name until the player types one; kept in the high score file, which holds Windows-1252 letters only</extracomment>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ende</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Spieler</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Spieler</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzahl Spieler</source>
        <extracomment>The player count&apos;s name for screen readers; its title strip names it on screen</extracomment>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Spielanleitung</source>
        <translation> Règles du jeu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Anzahl Spieler</source>
        <translation> Nombre de joueurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Schwierigkeitsstufe</source>
        <translation> Difficulté</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Geben Sie den Namen der Spieler ein</source>
        <translation> Saisissez le nom des joueurs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anleitung</source>
        <translation>Règles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Spektrolino  ·  ein Farbspiel  ·  Programm, Bilder und Klänge: das Spektrolino-Team</source>
        <translation> Spektrolino  ·  un jeu de couleurs  ·  programme, images et sons&#xa0;: l’équipe Spektrolino</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Highscoreliste</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auswertung</source>
        <extracomment>Opens the results screen: what the games measured</extracomment>
        <translation>Résultats</translation>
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
        <translation>Jouer</translation>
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
        <translation>Niveau %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler </source>
        <translation>Erreurs </translation>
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
        <translation>Aucun seuil mesuré pour l’instant</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <location filename="../platform/files/WavFile.cpp" line="+74"/>
        <location line="+37"/>
        <source>Formatangaben unvollständig</source>
        <translation>description du format incomplète</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ungültige Angabe der genutzten Bits</source>
        <translation>nombre de bits utilisés non valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nur Mono- und Stereoklänge werden unterstützt</source>
        <translation>seuls les sons mono et stéréo sont pris en charge</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>das Klangformat %1 ist komprimiert, nur unkomprimierte Klänge werden unterstützt</source>
        <extracomment>%1 is the name of a compressed sound format, e.g. &quot;MP3&quot; or &quot;IMA ADPCM&quot;</extracomment>
        <translation>le format sonore %1 est compressé, seuls les sons non compressés sont pris en charge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unbekanntes Klangformat %1, nur unkomprimierte Klänge werden unterstützt</source>
        <extracomment>%1 identifies the format as the file does, e.g. 0x1234 or {00000001-0721-11D3-8644-C8C1CA000000}</extracomment>
        <translation>format sonore %1 inconnu, seuls les sons non compressés sont pris en charge</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>nur Gleitkommaklänge mit 32 Bit werden unterstützt, nicht mit %1 Bit</source>
        <extracomment>%1 is the number of bits, e.g. 64</extracomment>
        <translation>seuls les sons à virgule flottante sur 32 bits sont pris en charge, pas sur %1 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nur 8, 16, 24 und 32 Bit je Abtastwert werden unterstützt</source>
        <translation>seuls 8, 16, 24 et 32 bits par échantillon sont pris en charge</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>ungültige Abtastrate %1</source>
        <translation>fréquence d’échantillonnage %1 non valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ungültige Blockgröße</source>
        <translation>taille de bloc non valide</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>das ist keine WAV-Datei</source>
        <translation>ce n’est pas un fichier WAV</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+20"/>
        <source>Formatangaben fehlen</source>
        <translation>la description du format manque</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>die Datei enthält keine Klangdaten</source>
        <translation>le fichier ne contient aucune donnée sonore</translation>
    </message>
</context>
</TS>
