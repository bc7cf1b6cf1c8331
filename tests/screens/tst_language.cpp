/*
 * Builds the whole program once for each test row, with a chosen interface language installed, and
 * compares or measures what its screens show. Texts are gathered either control by control in a
 * fixed order, to match against complete expected lists, or by walking the widget tree, to look
 * for German leftovers and for texts that overflow. The screens are reached through global
 * pointers such as Spektrolino and Farbabmusterung, and the tests drive them by calling their
 * click handlers directly. The installed language is shared by the whole process, so the order of
 * installing it and building a Program matters, and it is set back to German after each test row.
 */
#include "app/ScreenSet.h"
#include "game/Farbabmiusterung1.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "highscore/HighScore1.h"
#include "platform/controls/FormWindow.h"
#include "platform/controls/RadioGroup.h"
#include "platform/files/Windows1252.h"
#include "platform/runtime/FontSubstitutes.h"
#include "platform/runtime/UiLanguage.h"
#include "screens/Gewonnen1.h"
#include "screens/NaechsterSpieler1.h"
#include "screens/Spektrolino1.h"
#include "screens/SpektrolinoStart1.h"
#include "tests/support/ScreensFixtures.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QXmlStreamReader>

using screensfixture::Program;

// The program speaks the player's language from its first screen on: German
// where the player's languages are German or C, French where they are
// French, English where they are English or none the build has. Every
// screen's caption and texts follow, and so do the texts a game
// writes: the players' panels, the next player's sentence, the hidden mode
// label and the sound button. The windows keep their names in every language.
class LanguageTest : public QObject
{
    Q_OBJECT

private:
    // The texts on show after start-up, in a two-player game after a turn
    // change, and after the sound button was pressed once.
    static QStringList textsOnShow(const Program &program)
    {
        // The order in which texts are appended is the order of the expected lists in
        // screensSpeakThePlayersLanguage_data. A control added, dropped or moved here needs the
        // same change in all three lists, or every later entry is compared with the wrong text.
        QStringList texts;
        // These captions fill the first eight places of each expected list, from the start screen
        // to "Messung" or its translation.
        for (const FormWindow *screen : program.screenSet->screens()) // in the order of start-up
            texts << screen->windowTitle();
        texts << SpektrolinoStart->Ok->text();
        const TSpektrolino &setup = *Spektrolino;
        // Label2 and Label3 are followed by the two name fields, which hold the same default
        // names. That is why "Player 1", "Player 2" stands twice in a row in the expected lists.
        // The two item lists add two and five entries.
        texts << setup.StaticText1->text() << setup.StaticText2->text() << setup.StaticText3->text()
              << setup.StaticText4->text() << setup.KAnzahlSpieler->items() << setup.Label2->text()
              << setup.Label3->text() << setup.Spieler1Name->text() << setup.Spieler2Name->text()
              << setup.Schwierigkeitsstufe->items() << setup.BHighScore->text() << setup.BAuswertung->text()
              << setup.Ton->text() << setup.Anleitung->text() << setup.Ende->text() << setup.Button1->text()
              << setup.Label1->text();
        texts << Farbabmusterung->StaticText1->text() << Farbabmusterung->StaticText2->text()
              << Farbabmusterung->Ende->text();
        texts << Gewonnen->Label1->text() << Gewonnen->Label3->text() << Gewonnen->Label2->text()
              << Gewonnen->ok->text();
        texts << HighScore->Label1->text() << HighScore->Label2->text() << HighScore->Label3->text()
              << HighScore->StaticText1->text() << HighScore->Loeschen->text() << HighScore->Ok->text();
        texts << NaechsterSpieler->ok->text();

        // Indexes count from zero, so 1 chooses "2 players". With a second player, the turn change
        // below has someone to hand over to, and the sentence names "Player 2".
        Spektrolino->KAnzahlSpieler->setItemIndex(1);
        Spektrolino->OkClick(Spektrolino->Button1);
        Farbabmusterung->Spielerwechsel();
        // The sentence is read only after Spielerwechsel, because it names the player whose turn
        // has just come.
        texts << NaechsterSpieler->Spielername->text();
        const TSpieler &player = *Spielerliste[0];
        texts << player.LevelText[0]->text() << player.LevelText[9]->text() << player.FehlerText->text()
              << player.PunkteText->text();
        // The mode number is masked so that the lists need not know it: a label with 3 or -3 in it
        // gives "#" in that place. The pattern takes one digit at a time, so a two-digit number
        // would become "##" and no longer match the expected text.
        texts << Tafeln[0]->Beschriftung->text().replace(QRegularExpression("-?\\d"), "#");
        // The game is ended before the sound button is tried, so the last text is read back on the
        // setup screen, outside a game.
        Farbabmusterung->EndeClick(Farbabmusterung->Ende);

        // The button names what a press will do. It was read above as "Sound off", and after this
        // one press it has to read "Sound on".
        Spektrolino->TonClick(Spektrolino->Ton);
        texts << Spektrolino->Ton->text();
        return texts;
    }

    // Where the text of a control does not fit it, with the width it needs
    // and the width it has (a label that wraps: the height).
    static QString misfit(const QWidget *control)
    {
        // The control's own font is measured, since sizes differ between controls and an
        // application-wide font would give wrong widths.
        const QFontMetrics metrics(control->font());
        // An empty string means that the text fits, and an exact fit counts as fitting. The
        // message names the window by its object name, which stays the same in every language, so
        // a failure can be traced whatever the caption says.
        const auto report = [control](const QString &text, int needs, int has) {
            return needs <= has ? QString()
                                : QStringLiteral("%1 %2 \"%3\": needs %4, has %5")
                                      .arg(control->window()->objectName(),
                                           QString::fromLatin1(control->metaObject()->className()), text)
                                      .arg(needs)
                                      .arg(has);
        };
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            // A label without text has nothing to cut off, and is passed over before its size is
            // looked at.
            if (label->text().isEmpty())
                return {};
            // A wrapping label breaks a long text into more lines instead of running over its
            // side, so its height decides. The next player's sentence has 517 by 30 pixels and a
            // 24 pixel font: one line fits, while a second would need more than 30.
            if (label->wordWrap())
                return report(label->text(), label->heightForWidth(label->contentsRect().width()), label->height());
            return report(label->text(), metrics.horizontalAdvance(label->text()), label->contentsRect().width());
        }
        // A radio button also has to hold its round mark and the gap beside it. The size hint
        // includes both, where the width of the text alone would pass items that are in fact cut
        // off.
        if (const auto *radio = qobject_cast<const QRadioButton *>(control))
            return report(radio->text(), radio->sizeHint().width(), radio->width());
        if (const auto *button = qobject_cast<const QPushButton *>(control)) {
            QStyleOptionButton option;
            // The style works out the contents area from the option's rectangle and state, so the
            // option has to be filled from the button first. What comes back is the room inside
            // the button's frame, which is less than its full width.
            option.initFrom(button);
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            return report(button->text(), metrics.horizontalAdvance(button->text()), contents.width());
        }
        // Other kinds of widget, such as line edits and panels, are not measured and count as
        // fitting.
        return {};
    }

    // The search goes through nested children and does not ask whether a control is visible, so
    // screens that are not open at the moment are measured too.
    static QStringList misfits(const Program &program)
    {
        QStringList found;
        for (const FormWindow *screen : program.screenSet->screens()) {
            for (const QWidget *control : screen->findChildren<QWidget *>()) {
                if (const QString problem = misfit(control); !problem.isEmpty())
                    found << problem;
            }
        }
        return found;
    }

    // Every text any control of the screens shows, found by walking them.
    static QStringList allTexts(const Program &program)
    {
        QStringList texts;
        for (const FormWindow *screen : program.screenSet->screens()) {
            texts << screen->windowTitle();
            for (const QWidget *control : screen->findChildren<QWidget *>()) {
                // Each kind of control keeps its text under a different property, hence the chain
                // of casts. QAbstractButton covers push buttons and radio buttons alike. A widget
                // of none of these kinds adds nothing, so a new kind of text control needs a
                // branch here to be searched.
                if (const auto *label = qobject_cast<const QLabel *>(control))
                    texts << label->text();
                else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
                    texts << button->text();
                else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
                    texts << edit->text();
                else if (const auto *box = qobject_cast<const QGroupBox *>(control))
                    texts << box->title();
                else if (const auto *textEdit = qobject_cast<const QTextEdit *>(control))
                    texts << textEdit->toPlainText();
            }
        }
        return texts;
    }

    // Anything that is not a letter separates words, umlauts and accents being letters: "1
    // Spieler" gives "Spieler", and "l’équipe" gives "l" and "équipe". Empty parts are skipped
    // because many texts begin with a space. Upper and lower case stay distinct.
    static QStringList wordsOf(const QString &text)
    {
        return text.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
    }

    // The words of the German texts that no translation uses, from the
    // translation file itself: "Spieler", "Reihe", "Zurück" …, not
    // "Spektrolino" or "Level".
    static QSet<QString> germanOnlyWords(const QString &tsFile)
    {
        QFile file(tsFile);
        // An unreadable file gives an empty set. The caller checks for two known words, so this
        // fails the test there instead of letting every screen pass.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QSet<QString> german;
        QSet<QString> translated;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            // End tags, white space and comments are stepped over. The loop also ends when the XML
            // is malformed, since the reader then reports that it is at its end.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The name of the element decides which set its words go to. Elements such as the
            // enclosing context give no set, and reading goes on into their children.
            QSet<QString> *words = xml.name() == u"source"        ? &german
                                   : xml.name() == u"translation" ? &translated
                                                                  : nullptr;
            if (!words)
                continue;
            // A count's translation holds its plural forms as elements of their own.
            for (const QString &word : wordsOf(xml.readElementText(QXmlStreamReader::IncludeChildElements)))
                words->insert(word);
        }
        // A word spelled alike in both languages cannot show that a text was left untranslated.
        // "Name" stands in the German heading and in the English one too, so it is dropped for
        // English.
        return german.subtract(translated);
    }

    // A language the build lacks, by construction: the first of these it has
    // no translation for.
    static QString missingLanguage()
    {
        // German is put in by hand because it is the language of the source texts and has no
        // translation of its own.
        QStringList ours{QString(UiLanguage::german)};
        // Only the part before an underscore counts: a translation named "pt_BR" would rule out
        // "pt" as a missing language.
        for (const QString &name : UiLanguage::translated())
            ours.append(name.section(u'_', 0, 0));
        // The first free candidate is taken, so adding an Italian translation moves the test on to
        // "nl" without a change here. The result is empty only when the build has translations for
        // all eight.
        for (const char *candidate : {"it", "nl", "pl", "sv", "es", "pt", "fi", "da"}) {
            if (!ours.contains(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        }
        return {};
    }

    // Collects the object names of the windows that exist, hidden ones included, and not their
    // captions. They are sorted because Qt returns its widgets in no set order. A window created
    // twice would appear twice and spoil the comparison.
    static QStringList screenNames()
    {
        QStringList names;
        for (const QWidget *screen : QApplication::allWidgets()) {
            if (qobject_cast<const FormWindow *>(screen))
                names << screen->objectName();
        }
        names.sort();
        return names;
    }

private slots:
    void initTestCase() { installFontSubstitutes(); } // the program's fonts, for the heading's measure
    // Qt Test calls this after every data row, also after a failed one. Without it a row's
    // language would carry over into the next test, and headingLinesUpWithTheColumns counts on
    // building its first Program in German.
    void cleanup() { UiLanguage::install(UiLanguage::german); }

    // Each row gives the language list a player's settings would yield, the locale the program
    // must then run under, and the complete texts in the order of textsOnShow.
    void screensSpeakThePlayersLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected");
        const QStringList english{
            "Spektrolino",
            "Spektrolino",
            "Colour matching",
            "Winner",
            "#",
            "Next player",
            "Results",
            "Measurement",
            "Start",
            " Number of players",
            " Enter the players' names",
            " Difficulty",
            " Instructions",
            "1 player",
            "2 players",
            "Player 1",
            "Player 2",
            "Player 1",
            "Player 2",
            "Very easy",
            "Easy",
            "Medium",
            "Hard",
            "Very hard",
            "High scores",
            "Results",
            "Sound off",
            "Instructions",
            "Quit",
            "OK",
            " Spektrolino  ·  a colour game  ·  program, pictures and sounds: the Spektrolino team",
            " Time left",
            " Play field",
            "Back",
            "Congratulations ",
            "You have won",
            "Points scored",
            "OK",
            "High",
            "Score",
            "Who is the best?",
            " Points                      Name",
            "Clear",
            "OK",
            "OK",
            "It's Player 2's turn ",
            "Level 1:",
            "Level 10:",
            "Errors ",
            "Points",
            "Mode #      ",
            "Sound on"};
        const QStringList german{"SpektrolinoStart",
                                 "Spektrolino",
                                 "Farbabmusterung",
                                 "Gewonnen",
                                 "#",
                                 "NaechsterSpieler",
                                 "Auswertung",
                                 "Messung",
                                 "Start",
                                 " Anzahl Spieler",
                                 " Geben Sie den Namen der Spieler ein",
                                 " Schwierigkeitsstufe",
                                 " Spielanleitung",
                                 "1 Spieler",
                                 "2 Spieler",
                                 "Spieler 1",
                                 "Spieler 2",
                                 "Spieler 1",
                                 "Spieler 2",
                                 "Sehr leicht",
                                 "Leicht",
                                 "Mittel",
                                 "Schwer",
                                 "Sehr schwer",
                                 "Highscoreliste",
                                 "Auswertung",
                                 "Ton aus",
                                 "Anleitung",
                                 "Ende",
                                 "Ok",
                                 " Spektrolino  ·  ein Farbspiel  ·  Programm, Bilder und Klänge: das Spektrolino-Team",
                                 " Verbleibende Zeit",
                                 " Spielfeld",
                                 "Zurück",
                                 "Herzlichen Glückwunsch ",
                                 "Sie haben gewonnen",
                                 "Anzahl Punkte",
                                 "Ok",
                                 "High",
                                 "Score",
                                 "Wer ist der Beste ?",
                                 " Punkte                     Name",
                                 "Löschen",
                                 "Ok",
                                 "Ok",
                                 "Spieler 2 ist an der Reihe ",
                                 "Level 1:",
                                 "Level 10:",
                                 "Fehler ",
                                 "Punkte",
                                 "Modus #      ",
                                 "Ton ein"};
        // Written as an escape because it looks just like an ordinary space in an editor. An
        // ordinary space in its place would make the comparison fail.
        const QString n = QStringLiteral("\u00a0"); // French puts it before a colon or a question mark
        const QStringList french{"Spektrolino",
                                 "Spektrolino",
                                 "Comparaison des couleurs",
                                 "Victoire",
                                 "#",
                                 "Joueur suivant",
                                 "Résultats",
                                 "Mesure",
                                 "Jouer",
                                 " Nombre de joueurs",
                                 " Saisissez le nom des joueurs",
                                 " Difficulté",
                                 " Règles du jeu",
                                 "1 joueur",
                                 "2 joueurs",
                                 "Joueur 1",
                                 "Joueur 2",
                                 "Joueur 1",
                                 "Joueur 2",
                                 "Très facile",
                                 "Facile",
                                 "Moyen",
                                 "Difficile",
                                 "Très difficile",
                                 "Palmarès",
                                 "Résultats",
                                 "Couper le son",
                                 "Règles",
                                 "Quitter",
                                 "OK",
                                 " Spektrolino  ·  un jeu de couleurs  ·  programme, images et sons" + n
                                     + ": l’équipe Spektrolino",
                                 " Temps restant",
                                 " Aire de jeu",
                                 "Retour",
                                 "Félicitations ",
                                 "Vous avez gagné",
                                 "Vos points",
                                 "OK",
                                 "Top",
                                 "scores",
                                 "Qui est le meilleur" + n + "?",
                                 " Points                      Nom",
                                 "Effacer",
                                 "OK",
                                 "OK",
                                 "Joueur 2, à vous de jouer ",
                                 "Niveau 1" + n + ":",
                                 "Niveau 10" + n + ":",
                                 "Erreurs ",
                                 "Points",
                                 "Mode #      ",
                                 "Activer le son"};
        // The locale follows the language chosen, not the player's region, so every row that ends
        // in German expects Germany, even the one under en_US.
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        const QLocale germany(QLocale::German, QLocale::Germany);
        const QLocale france(QLocale::French, QLocale::France);
        const QString missing = missingLanguage();
        QTest::newRow("LANGUAGE=en") << QStringList{"en", "en-Latn-US", "en-US"} << american << english;
        QTest::newRow("LANG=fr_FR") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << france << french;
        // The first language in the list that the build has wins, although German stands further
        // back.
        QTest::newRow("LANGUAGE=fr:de") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "de"} << france << french;
        // With "it" as the missing language the list is "it-IT", "it". Neither matches, and the
        // program falls back to English. The region is merely the language in capitals, as the row
        // needs an unknown tag and not a real country.
        QTest::addRow("LANG=%s, a language the build lacks", qPrintable(missing))
            << QStringList{missing + "-" + missing.toUpper(), missing} << american << english;
        // "C" names no language, yet it must lead to German and not to the English fallback of the
        // row above.
        QTest::newRow("LANG=C") << QStringList{"C"} << germany << german;
        QTest::newRow("LANGUAGE=de under en_US") << QStringList{"de", "de-Latn-DE", "de-DE"} << germany << german;
    }
    void screensSpeakThePlayersLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        // The list comes from the row and not from the machine, so the result does not depend on
        // where the test runs. The language is installed before the Program is built, so that the
        // screens come up with it already in place.
        UiLanguage::install(UiLanguage::choose(uiLanguages, UiLanguage::translated()));
        QCOMPARE(QLocale(), locale);
        Program program(Program::Options{.wave = 1});
        QCOMPARE(textsOnShow(program), expected);
        // Both lists are sorted, so only the set of names counts and not the order of creation.
        // The same names are expected in every row, which shows that translating the captions
        // leaves the object names alone.
        QStringList names = ScreenSet::names();
        names.sort();
        QCOMPARE(screenNames(), names);
    }

    // No control of any screen shows a German word in another language of
    // the build, in every state the texts change in: found by walking the
    // controls, against the German texts of the language's translation file.
    void noGermanWordOnAScreenOfAnotherLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // German has no row, since its own words would all be reported.
        for (const QString &language : UiLanguage::translated())
            QTest::newRow(qPrintable(language)) << language;
    }
    void noGermanWordOnAScreenOfAnotherLanguage()
    {
        QFETCH(QString, language);
        const QSet<QString> german = germanOnlyWords(
            QStringLiteral(SPEKTROLINO_SOURCE_DIR "/translations/spektrolino_%1.ts").arg(language));
        // Guards against a test that passes for lack of words: with an empty or wrongly read set,
        // nothing below could ever be found.
        QVERIFY(german.contains(QStringLiteral("Spieler")) && german.contains(QStringLiteral("Reihe")));
        UiLanguage::install(language);
        Program program(Program::Options{.wave = 1});
        // A walk sees only what the controls hold at that moment. The texts are therefore gathered
        // three times: after start-up, in a two-player game after a turn change, and after the
        // game has ended and the sound button has changed its text.
        QStringList texts = allTexts(program);
        Spektrolino->KAnzahlSpieler->setItemIndex(1);
        Spektrolino->OkClick(Spektrolino->Button1);
        Farbabmusterung->Spielerwechsel();
        texts << allTexts(program);
        Farbabmusterung->EndeClick(Farbabmusterung->Ende);
        Spektrolino->TonClick(Spektrolino->Ton);
        texts << allTexts(program);
        QStringList found;
        // The constant view keeps the loop from detaching, and so copying, the shared list.
        for (const QString &text : std::as_const(texts)) {
            for (const QString &word : wordsOf(text)) {
                if (german.contains(word))
                    found << QStringLiteral("%1 in \"%2\"").arg(word, text);
            }
        }
        // Most controls keep their text through all three walks, so one leftover would otherwise
        // be reported up to three times.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Every language's texts fit the controls laid out for German, in the
    // program's fonts: buttons, labels, title strips, radio items, the
    // players' panels and the next player's sentence with the default names.
    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("language");
        // German gets its row by hand because the list of translations does not contain it. It is
        // measured as well, because the fonts in use also decide whether the original texts fit.
        QTest::newRow("de") << QString(UiLanguage::german);
        for (const QString &language : UiLanguage::translated())
            QTest::newRow(qPrintable(language)) << language;
    }
    void textsFitTheirControls()
    {
        QFETCH(QString, language);
        UiLanguage::install(language);
        Program program(Program::Options{.wave = 1});
        // Measured once before a game starts, while the sound button still carries its first text.
        QStringList found = misfits(program);
        Spektrolino->KAnzahlSpieler->setItemIndex(1);
        Spektrolino->OkClick(Spektrolino->Button1);
        Farbabmusterung->Spielerwechsel();
        // The sound button is pressed while the game is still running, so the one measurement that
        // follows covers the game's texts and the button's second text together.
        Spektrolino->TonClick(Spektrolino->Ton);
        found << misfits(program);
        Farbabmusterung->EndeClick(Farbabmusterung->Ende);
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Every language's default player names go into the high score file as
    // they stand: printable Windows-1252, as the name fields take them.
    void defaultNamesAreWindows1252_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : UiLanguage::translated())
            QTest::newRow(qPrintable(language)) << language;
    }
    void defaultNamesAreWindows1252()
    {
        QFETCH(QString, language);
        UiLanguage::install(language);
        Program program;
        for (const QLineEdit *name : {Spektrolino->Spieler1Name, Spektrolino->Spieler2Name}) {
            // An empty name would pass the round trip below without proving anything.
            QVERIFY(!name->text().isEmpty());
            // A letter that Windows-1252 lacks, such as a Cyrillic one, cannot come back unchanged
            // from the conversion to bytes and back, so a name using it fails here.
            QCOMPARE(fromWindows1252(toWindows1252(name->text())), name->text());
            // Qt does not hold text set by the program to the field's validator, only what the
            // user types. The default names therefore have to be checked against the field's rules
            // explicitly.
            QVERIFY(name->hasAcceptableInput());
        }
    }

    // The high score list's heading: in every language the second word
    // starts within a pixel of where it does in German, above the names'
    // column.
    void headingLinesUpWithTheColumns_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : UiLanguage::translated())
            QTest::newRow(qPrintable(language)) << language;
    }
    void headingLinesUpWithTheColumns()
    {
        QFETCH(QString, language);
        // Here the Program is built before the language is installed, the reverse of the other
        // tests, because the German heading is read from the screen as the measure for the others.
        Program program;
        // Fractional widths are needed, since rounding to whole pixels could hide or feign a
        // difference close to the limit of one pixel.
        const QFontMetricsF metrics(HighScore->StaticText1->font());
        const QString germanHeading = HighScore->StaticText1->text();
        UiLanguage::install(language);
        // Looks the heading up in the language just installed, without building the screens again.
        // The source text is the key, so it has to match the one in the translation letter for
        // letter, its run of spaces included.
        const QString heading = THighScore::tr(" Punkte                     Name");
        // A failed lookup returns the German source text, which would line up with itself
        // perfectly. This check keeps such a miss from passing.
        QVERIFY(heading != germanHeading);
        const auto nameColumn = [&](const QString &text) {
            // The text up to and including its last space is measured, and its width is where the
            // last word begins. For the German heading that is " Punkte" with all the spaces
            // before "Name". The part above the names' column must therefore stay a single word in
            // every language, or the start of its last word would be measured.
            return metrics.horizontalAdvance(text.left(text.lastIndexOf(' ') + 1));
        };
        const qreal translated = nameColumn(heading);
        const qreal german = nameColumn(germanHeading);
        // The difference counts in both directions, and a full pixel already fails. The number of
        // spaces in a translated heading is what brings its second word into place.
        QVERIFY2(qAbs(translated - german) < 1.0,
                 qPrintable(QStringLiteral("%1 against %2").arg(translated).arg(german)));
    }
};

// The test class is declared in a source file and not in a header, so the code moc generates for
// it has to be included below, after the class is complete.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
