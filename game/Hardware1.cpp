/*
 * Keeps the flag TonAn and the button's caption in step, starting with sound on unless the system
 * reports no output device.
 */
#include "game/Hardware1.h"

#include "platform/sound/SoundDevices.h"

#include <QPushButton>

THardware *Tonausgabe = nullptr;

namespace {
// The caption names what the button does next.
constexpr const char *TonAusText = QT_TRANSLATE_NOOP("THardware", "Ton aus");
constexpr const char *TonEinText = QT_TRANSLATE_NOOP("THardware", "Ton ein");
} // namespace

THardware::THardware(QPushButton *tonButton)
    : THardware(tonButton, SoundDeviceQuery::current())
{
}

THardware::THardware(QPushButton *tonButton, const SoundDeviceQuery &geraete)
    : m_tonButton(tonButton)
{
    TonAn = 1;
    zeigeBeschriftung(tr(TonAusText));
    const int wellen = geraete.waveOutputCount();
    const int midi = geraete.midiOutputCount();
    // One output of either kind is enough to leave sound on. With neither, the button is disabled
    // too, so a click cannot turn sound back on.
    if (wellen == 0 && midi == 0) {
        TonAn = 0;
        zeigeBeschriftung(tr(TonEinText));
        if (m_tonButton)
            m_tonButton->setEnabled(false);
    }
}

void THardware::Umschalten()
{
    if (TonAn == 1) {
        TonAn = 0;
        zeigeBeschriftung(tr(TonEinText));
    } else {
        TonAn = 1;
        zeigeBeschriftung(tr(TonAusText));
    }
}

void THardware::zeigeBeschriftung(const QString &text)
{
    // Without a button the flag still changes and only the caption is skipped.
    if (m_tonButton)
        m_tonButton->setText(text);
}
