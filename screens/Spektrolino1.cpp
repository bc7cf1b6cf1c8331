#include "screens/Spektrolino1.h"

#include "game/Farbabmiusterung1.h"
#include "game/GradeTable.h"
#include "game/Hardware1.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "game/MediaFiles.h"
#include "highscore/HighScore1.h"
#include "highscore/HighScoreLocation.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/TitleStrip.h"
#include "platform/controls/Windows1252Validator.h"
#include "platform/files/RichTextReader.h"
#include "platform/runtime/HandlerGuard.h"
#include "screens/ScreenLayout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

#include <iterator>

TSpektrolino *Spektrolino = nullptr;

namespace {
constexpr int NamenLaenge = 20;

QLineEdit *nameEdit(QWidget *parent, QRect geometry, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setGeometry(geometry);
    edit->setMaxLength(NamenLaenge);
    // A name is kept in the high score file as Windows-1252: the field takes
    // only what that file can hold, so every screen shows what it keeps.
    edit->setValidator(new Windows1252Validator(edit));
    return edit;
}

// The grades in their order: the item index is the grade.
QStringList gradeNames()
{
    QStringList names;
    for (const GradeTable::Grade &grade : GradeTable::grades)
        names.append(QCoreApplication::translate("GradeTable", grade.name));
    return names;
}

RadioGroup *radioGroup(QWidget *parent, QRect geometry, const QStringList &items)
{
    auto *group = new RadioGroup(parent);
    group->setGeometry(geometry);
    group->setItems(items);
    group->setItemIndex(0);
    return group;
}
} // namespace

TSpektrolino::TSpektrolino(QWidget *parent)
    : FormWindow(QSize(808, 601), QStringLiteral("Spektrolino"), tr("Spektrolino"), parent)
{
    baueLayout();
    try {
        Levelstand = new TLevel;
        Konfiguration = new TKonfiguration;
        Tonausgabe = new THardware(Ton);
    } catch (...) {
        // No destructor runs for a half-built screen.
        modelleFreigeben();
        throw;
    }
}

TSpektrolino::~TSpektrolino()
{
    modelleFreigeben();
}

void TSpektrolino::modelleFreigeben()
{
    delete Levelstand;
    Levelstand = nullptr;
    delete Konfiguration;
    Konfiguration = nullptr;
    delete Tonausgabe;
    Tonausgabe = nullptr;
}

// Controls in the order of the layout: later ones lie above earlier ones.
void TSpektrolino::baueLayout()
{
    Image1 = makeImage(this, {0, 0, 816, 300}, MediaFiles::titlePicture);
    v = makeFooter(this);
    Panel3 = makePanel(this, {0, 300, 816, 255});
    baueAnleitung();
    baueSpielerwahl();
    baueTitel();
    baueKnoepfe();
    setzeTabReihenfolge();
    verbindeKnoepfe();
    Spieler1Name->setFocus();
}

void TSpektrolino::baueAnleitung()
{
    TextAnleitung = makeGroupBox(Panel3, {12, 12, 287, 213});
    TextAnleitung->hide();
    InhaltAnleitung = new QTextEdit(TextAnleitung);
    InhaltAnleitung->setGeometry(8, 27, 273, 166);
    InhaltAnleitung->setReadOnly(true);
    InhaltAnleitung->setFrameShape(QFrame::NoFrame);
    InhaltAnleitung->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    InhaltAnleitung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InhaltAnleitung->setTabChangesFocus(true);
    InhaltAnleitung->setFocusPolicy(Qt::StrongFocus);
    setBackgroundColour(InhaltAnleitung->viewport(), clBtnFace);
    //: Shown in the instructions box until the instructions are read: the box's name
    InhaltAnleitung->setPlainText(tr("InhaltAnleitung"));
    // Enter in the instructions is the reader's, not the Ok button's.
    InhaltAnleitung->installEventFilter(this);
}

void TSpektrolino::baueSpielerwahl()
{
    GroupBox1 = makeGroupBox(Panel3, {320, 119, 237, 106});
    setFontOf(GroupBox1, QStringLiteral("MS Sans Serif"), 13);
    Label2 = makeLabel(GroupBox1, {8, 25, 53, 16}, tr("Spieler 1"));
    Label3 = makeLabel(GroupBox1, {8, 63, 53, 16}, tr("Spieler 2"));
    //: A player's name until the player types one; kept in the high score
    //: file, which holds Windows-1252 letters only
    const QString name1 = tr("Spieler 1", "default name");
    //: A player's name until the player types one; kept in the high score
    //: file, which holds Windows-1252 letters only
    const QString name2 = tr("Spieler 2", "default name");
    Spieler1Name = nameEdit(GroupBox1, {88, 25, 129, 24}, name1);
    Spieler2Name = nameEdit(GroupBox1, {88, 61, 129, 24}, name2);

    Schwierigkeitsstufe = radioGroup(Panel3, {575, 21, 128, 204}, gradeNames());
    Ende = makeButton(Panel3, {720, 160, 75, 25}, tr("Ende"));
    Button1 = makeButton(Panel3, {720, 200, 75, 25}, tr("Ok"), true);
    KAnzahlSpieler = radioGroup(Panel3, {320, 16, 237, 90}, {tr("1 Spieler"), tr("2 Spieler")});
    //: The player count's name for screen readers; its title strip names it on screen
    KAnzahlSpieler->setAccessibleName(tr("Anzahl Spieler"));
    setFontOf(KAnzahlSpieler, QStringLiteral("MS Sans Serif"), 13);
}

// The strips' texts are placed where bottom alignment puts them inside a
// box's border, so they keep the designed geometry as given.
void TSpektrolino::baueTitel()
{
    TitleStrip titel = makeTitleStrip(Panel3, {12, 5, 287, 26}, {2, 7, 283, 17}, tr(" Spielanleitung"));
    TitelAnleitung = titel.box;
    StaticText4 = titel.text;
    TitelAnleitung->hide();
    titel = makeTitleStrip(Panel3, {320, 5, 237, 27}, {2, 8, 233, 17}, tr(" Anzahl Spieler"));
    GroupBox2 = titel.box;
    StaticText1 = titel.text;
    titel = makeTitleStrip(Panel3, {575, 5, 128, 27}, {2, 8, 124, 17}, tr(" Schwierigkeitsstufe"));
    GroupBox4 = titel.box;
    StaticText3 = titel.text;
    titel = makeTitleStrip(Panel3, {320, 109, 237, 27}, {2, 8, 233, 17}, tr(" Geben Sie den Namen der Spieler ein"));
    GroupBox3 = titel.box;
    StaticText2 = titel.text;
}

void TSpektrolino::baueKnoepfe()
{
    Anleitung = makeButton(Panel3, {720, 119, 75, 25}, tr("Anleitung"));

    Logo = makeGroupBox(Panel3, {12, 228, 784, 25});
    Logo->hide();
    Label1 = makeLabel(Logo, {2, 7, 780, 16},
                       tr(" Spektrolino  ·  ein Farbspiel  ·  Programm, Bilder und Klänge: das Spektrolino-Team"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFontOf(Label1, QStringLiteral("Arial"), 12);
    setBackgroundColour(Label1, clTitleBlue);
    setTextColour(Label1, clWhite);

    Ton = makeButton(Panel3, {720, 79, 75, 25}, QString()); // the sound switch writes it
    BHighScore = makeButton(Panel3, {720, 38, 75, 25}, tr("Highscoreliste"));
    //: Opens the results screen: what the games measured
    const QString auswertung = tr("Auswertung");
    BAuswertung = makeButton(Panel3, {720, 5, 75, 25}, auswertung);
}

void TSpektrolino::setzeTabReihenfolge()
{
    QWidget *const reihenfolge[] = {Spieler1Name, Spieler2Name,   Schwierigkeitsstufe, Ende,
                                    Button1,      KAnzahlSpieler, InhaltAnleitung,     Anleitung,
                                    Ton,          BHighScore,     BAuswertung};
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

void TSpektrolino::verbindeKnoepfe()
{
    connect(Ende, &QPushButton::clicked, this, guarded([this] { EndeClick(Ende); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this] { OkClick(Button1); }));
    connect(Anleitung, &QPushButton::clicked, this, guarded([this] { AnleitungClick(Anleitung); }));
    connect(Ton, &QPushButton::clicked, this, guarded([this] { TonClick(Ton); }));
    connect(BHighScore, &QPushButton::clicked, this, guarded([this] { BHighScoreClick(BHighScore); }));
    connect(BAuswertung, &QPushButton::clicked, this, guarded([this] { BAuswertungClick(BAuswertung); }));
}

// exit(), not quit(): quit() first offers every window a close, and any
// window could refuse; "Ende" always ends the program.
void TSpektrolino::EndeClick(QObject *)
{
    QCoreApplication::exit(0);
}

void TSpektrolino::OkClick(QObject *)
{
    Konfiguration->SpielerName[0] = Spieler1Name->text();
    Konfiguration->SpielerName[1] = Spieler2Name->text();
    Konfiguration->AnzahlSpieler = KAnzahlSpieler->itemIndex() + 1;
    Konfiguration->Schwierigkeitsstufe = Schwierigkeitsstufe->itemIndex();
    Konfiguration->WendeVorgabeAn(Konfiguration->Schwierigkeitsstufe);
    Farbabmusterung->Spielstart();
}

void TSpektrolino::AnleitungClick(QObject *)
{
    if (TextAnleitung->isVisibleTo(this)) {
        TextAnleitung->hide();
        TitelAnleitung->hide();
        Logo->hide();
        return;
    }
    TextAnleitung->show();
    TitelAnleitung->show();
    loadRichText(*InhaltAnleitung->document(), MediaFiles::instructionsFor(QLocale()));
    Logo->show();
}

void TSpektrolino::TonClick(QObject *)
{
    Tonausgabe->Umschalten();
}

void TSpektrolino::BHighScoreClick(QObject *)
{
    HighScore->Oeffnen(HighScoreLocation::FileName);
}

void TSpektrolino::BAuswertungClick(QObject *)
{
    emit auswertungGewuenscht();
}

bool TSpektrolino::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == InhaltAnleitung && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return FormWindow::eventFilter(watched, event);
}
