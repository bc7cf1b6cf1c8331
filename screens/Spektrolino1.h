#pragma once

#include "platform/controls/FormWindow.h"

class BevelPanel;
class ImageControl;
class RadioGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The setup screen: names, player count, difficulty grade, sound, the
// instructions, the high score list, the results; starts games and ends the
// program.
// It owns the settings, the level tracker and the sound switch for the run.
class TSpektrolino : public FormWindow
{
    Q_OBJECT
public:
    explicit TSpektrolino(QWidget *parent = nullptr);
    ~TSpektrolino() override;

    ImageControl *Image1 = nullptr;
    ImageControl *v = nullptr;
    BevelPanel *Panel3 = nullptr;
    QGroupBox *TextAnleitung = nullptr;
    QTextEdit *InhaltAnleitung = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Spieler1Name = nullptr;
    QLineEdit *Spieler2Name = nullptr;
    RadioGroup *Schwierigkeitsstufe = nullptr;
    QPushButton *Ende = nullptr;
    QPushButton *Button1 = nullptr;
    RadioGroup *KAnzahlSpieler = nullptr;
    QGroupBox *TitelAnleitung = nullptr;
    QLabel *StaticText4 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *StaticText1 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QLabel *StaticText3 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *Anleitung = nullptr;
    QGroupBox *Logo = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Ton = nullptr;
    QPushButton *BHighScore = nullptr;
    QPushButton *BAuswertung = nullptr; // added last: above the column of buttons, last in the keyboard order

    void EndeClick(QObject *sender);
    void OkClick(QObject *sender);
    void AnleitungClick(QObject *sender);
    void TonClick(QObject *sender);
    void BHighScoreClick(QObject *sender);
    void BAuswertungClick(QObject *sender);

signals:
    // "Auswertung" was pressed; the screen set opens the results screen.
    void auswertungGewuenscht();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void baueLayout();
    void baueAnleitung();
    void baueSpielerwahl();
    void baueTitel();
    void baueKnoepfe();
    void setzeTabReihenfolge();
    void verbindeKnoepfe();
    static void modelleFreigeben();
};

extern TSpektrolino *Spektrolino;
