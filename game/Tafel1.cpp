/*
 * Builds one pressable colour patch and gives it either a random base colour or another patch's
 * colour shifted in one channel. Modus holds the direction of the shift, 0 for a base, and the
 * judging counts the chosen patch as right when its Modus is the greater. The base must be
 * coloured before the patch derived from it. A press runs from the shape through FlaecheMouseDown
 * into the game's Auswerten.
 */
#include "game/Tafel1.h"

#include "game/Farbabmiusterung1.h"
#include "game/HideAndDeleteLater.h"
#include "game/Konfiguration1.h"
#include "game/MediaFiles.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/ProcessRandom.h"

#include <QLabel>
#include <QPoint>

TTafel *Tafeln[3] = {};

TTafel::TTafel(QWidget *spielfeld)
{
    // The destructor does not run when a constructor throws, so the cleanup is done here. Controls
    // not yet made are still null, which delete accepts.
    try {
        Flaeche = new ShapeControl(spielfeld);
        Beschriftung = new QLabel(spielfeld);
        Breite = 75;
        Hoehe = 75;
        Oben = 30;
        m_druckVerbindung = QObject::connect(
            Flaeche, &ShapeControl::mousePressed, Flaeche,
            guarded([this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) {
                FlaecheMouseDown(Flaeche, button, shift, position.x(), position.y());
            }));
        Flaeche->setGeometry(0, Oben, Breite, Hoehe);
        Flaeche->setShape(Konfiguration->Tafelform);
        Flaeche->show();
        Beschriftung->move(0, Oben + Hoehe / 2);
        Beschriftung->setText(QStringLiteral(" "));
        Beschriftung->adjustSize();
        Beschriftung->show();

        Animation = new AnimationControl(spielfeld);
        Animation->hide();
        Animation->move(0, Oben);
        Animation->setFileName(MediaFiles::revealClip);
        Animation->setTransparent(true);
    } catch (...) {
        // No patch comes of it, so nothing it made may stay in the field.
        delete Animation;
        delete Beschriftung;
        delete Flaeche;
        throw;
    }
}

TTafel::~TTafel()
{
    // The shape outlives this object until the event loop deletes it, and its handler holds this
    // pointer, so the connection must go first.
    QObject::disconnect(m_druckVerbindung);
    if (Animation)
        Animation->stop();
    hideAndDeleteLater(Animation);
    hideAndDeleteLater(Flaeche);
    hideAndDeleteLater(Beschriftung);
}

void TTafel::NeueGrundfarbe()
{
    const auto kanal = [] {
        // With limits 0 and 255 and a step of 14, the draw is below 227 and the channel lies in 14
        // to 240. A shift by one step either way then stays within 0 to 255.
        const std::int32_t spanne = Konfiguration->FarbeMax - 2 * Konfiguration->Farbabstand;
        const std::int32_t zufall = spanne != 0 ? ProcessRandom::below(spanne) : 0;
        return zufall + Konfiguration->FarbeMin + Konfiguration->Farbabstand;
    };
    Rot = kanal();
    Gruen = kanal();
    Blau = kanal();
    Farbe = packColour(Rot, Gruen, Blau);
    Modus = 0;
    Flaeche->setBrushColour(Farbe);
    ZeigeModus();
}

void TTafel::Abweichung(const TTafel &basis, std::int32_t modus)
{
    Modus = modus;
    const bool gruen = ProcessRandom::below(2) == 1; // blue is never shifted
    // Starting from the base, one channel moves: with Modus -1 and a step of 14, a red of 100
    // becomes 86.
    Rot = basis.Rot;
    Gruen = basis.Gruen;
    Blau = basis.Blau;
    (gruen ? Gruen : Rot) += Modus * Konfiguration->Farbabstand;
    Farbe = packColour(Rot, Gruen, Blau);
    Flaeche->setBrushColour(Farbe);
    ZeigeModus();
}

void TTafel::ZeigeModus()
{
    //: The hidden answer display: the patch's sign, -1, 0 or 1, then six blanks
    Beschriftung->setText(tr("Modus %1      ").arg(Modus));
    Beschriftung->adjustSize();
}

void TTafel::Positioniere()
{
    Beschriftung->move(Links + Breite / 3, Oben);
    Flaeche->move(Links, Oben);
    Animation->move(Links, Oben);
    // repaint draws at once instead of waiting for the event loop.
    Flaeche->repaint();
    Beschriftung->repaint();
}

void TTafel::FlaecheMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    TFarbabmusterung *spiel = Farbabmusterung;
    if (!spiel || !spiel->SpielLaeuft())
        return;
    // Auswerten takes the first marked patch in Tafeln, so old marks must be cleared before this
    // one is set.
    spiel->AuswahlLoeschen();
    Gewaehlt = 1;
    // A win ends the game inside Auswerten and takes this patch with it:
    // nothing of it may be touched after this call.
    spiel->Auswerten();
}
