#include "app/Anwendung.h"

#include "game/Farbabmiusterung1.h"
#include "highscore/HighScore1.h"
#include "screens/Gewonnen1.h"
#include "screens/NaechsterSpieler1.h"
#include "screens/Spektrolino1.h"
#include "screens/SpektrolinoStart1.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QStyle>

Anwendung::Anwendung()
{
    try {
        erzeuge(SpektrolinoStart);
        erzeuge(Spektrolino);
        erzeuge(Farbabmusterung);
        erzeuge(Gewonnen);
        erzeuge(HighScore);
        erzeuge(NaechsterSpieler);
    } catch (...) {
        abbauen(); // the screens made so far, in reverse order
        throw;
    }
}

Anwendung::~Anwendung()
{
    abbauen();
}

template <typename Screen>
void Anwendung::erzeuge(Screen *&global)
{
    auto screen = std::make_unique<Screen>();
    global = screen.get();
    m_screens.push_back({std::move(screen), [&global] { global = nullptr; }});
}

void Anwendung::abbauen()
{
    while (!m_screens.empty()) {
        m_screens.back().screen.reset();
        m_screens.back().vergessen();
        m_screens.pop_back();
    }
}

void Anwendung::einheitlichesAussehen()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Derived from the button face of the screens' panels: black text, white
    // edit fields, greyed text on disabled controls.
    QPalette palette(QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.png")));
}

void Anwendung::starten()
{
    SpektrolinoStart->show();
}

std::vector<FormWindow *> Anwendung::screens() const
{
    std::vector<FormWindow *> result;
    for (const Eintrag &eintrag : m_screens)
        result.push_back(eintrag.screen.get());
    return result;
}
