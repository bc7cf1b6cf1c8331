#pragma once

#include "platform/FormWindow.h"

#include <cstdint>

class AnimationControl;
class ImageControl;
class SoundPlayer;
class QGroupBox;
class QLabel;
class QPushButton;
class BevelPanel;

// The game screen: the play field with its patches, the player panels, the
// clock with its icons, the back button and the sound player.
class TFarbabmusterung : public FormWindow
{
    Q_OBJECT
public:
    explicit TFarbabmusterung(QWidget *parent = nullptr);
    ~TFarbabmusterung() override;

    QPushButton *Ende = nullptr;
    ImageControl *Image1 = nullptr;
    BevelPanel *Panel1 = nullptr;
    SoundPlayer *MediaPlayer = nullptr;
    ImageControl *Image2 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *StaticText1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    AnimationControl *Uhr = nullptr;
    QLabel *Boss = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QLabel *StaticText2 = nullptr;
    QGroupBox *Testfeld = nullptr;

    std::int32_t ErsteTafel = 0;
    std::int32_t ZweiteTafel = 1;
    std::int32_t AktiverSpieler = 0;
    std::int32_t VerbrauchteUhren = 0;

    // Colour pairs
    void NeueFarben();
    void NeuesPaar();
    void Platzieren(int erste, int zweite);
    void BossClick(QObject *sender);

    // Judging
    void AuswahlLoeschen();
    void Auswerten();
    void TestfeldClick(QObject *sender);

    // Lifecycle, clock and turns
    void Spielstart();
    void Spielende();
    void EndeClick(QObject *sender);
    void Spielerwechsel();
    void UhrStart(QObject *sender);
    void UhrStop(QObject *sender);
    void UhrenAnzeigen();

    bool SpielLaeuft() const; // between Spielstart and Spielende
};

extern TFarbabmusterung *Farbabmusterung;
extern ImageControl **Uhren; // 12 clock icons while a game runs
extern bool BossModus;
extern std::int32_t UhrAngehalten;
