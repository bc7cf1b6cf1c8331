#pragma once

#include "platform/controls/PackedColour.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdint>

class AnimationControl;
class QLabel;
class QWidget;
class ShapeControl;

// One colour patch of the play field: its colour, the sign of its deviation
// from the base colour, its place, whether it was just pressed, and its three
// controls (shape, mode label, reveal animation) inside the play field.
class TTafel
{
    Q_DECLARE_TR_FUNCTIONS(TTafel)
public:
    // Creates the controls in spielfeld; throws when the reveal clip cannot be
    // opened, leaving nothing behind.
    explicit TTafel(QWidget *spielfeld);
    // Hides and unhooks the controls at once and lets the event loop delete
    // them: the patch may go while its own press is still being handled.
    ~TTafel();
    TTafel(const TTafel &) = delete;
    TTafel &operator=(const TTafel &) = delete;

    std::int32_t Rot = 0;
    std::int32_t Gruen = 0;
    std::int32_t Blau = 0;
    std::int32_t Links = 0;
    std::int32_t Oben = 0;
    std::int32_t Breite = 75;
    std::int32_t Hoehe = 75;
    std::int32_t Modus = 0;
    std::int32_t Gewaehlt = 0;
    PackedColour Farbe = 0;
    ShapeControl *Flaeche = nullptr;
    QLabel *Beschriftung = nullptr;
    AnimationControl *Animation = nullptr;

    void NeueGrundfarbe();
    void Abweichung(const TTafel &basis, std::int32_t modus);
    void ZeigeModus();
    void Positioniere();
    void FlaecheMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    QMetaObject::Connection m_druckVerbindung; // Flaeche's press to FlaecheMouseDown
};

extern TTafel *Tafeln[3];
