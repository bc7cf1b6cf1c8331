#pragma once

#include <QCoreApplication>
#include <cstdint>

class QPushButton;
class QString;
class SoundDeviceQuery;

// The sound switch: finds out once whether the system can play sound, holds
// whether sound is on, and shows that state on the setup screen's sound button.
class THardware
{
    Q_DECLARE_TR_FUNCTIONS(THardware)
public:
    // tonButton is the setup screen's "Ton" button, whose caption and enabled
    // state this object writes.
    explicit THardware(QPushButton *tonButton);
    THardware(QPushButton *tonButton, const SoundDeviceQuery &geraete);

    std::uint8_t TonAn = 1;

    void Umschalten();

private:
    void zeigeBeschriftung(const QString &text);

    QPushButton *m_tonButton = nullptr;
};

extern THardware *Tonausgabe;
