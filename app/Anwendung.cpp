#include "app/Anwendung.h"

#include "game/Farbabmiusterung1.h"
#include "highscore/HighScore1.h"
#include "platform/controls/FormWindow.h"
#include "platform/runtime/ProgramIcon.h"
#include "screens/Gewonnen1.h"
#include "screens/NaechsterSpieler1.h"
#include "screens/Spektrolino1.h"
#include "screens/SpektrolinoStart1.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <utility>

namespace {

constexpr std::size_t alleSechs = 6;

} // namespace

Anwendung::Anwendung()
{
    erzeuge(SpektrolinoStart);
}

Anwendung::~Anwendung()
{
    if (m_wartetAufErstesBild)
        qApp->removeEventFilter(this);
    abbauen(0);
}

template <typename Screen>
void Anwendung::erzeuge(Screen *&global)
{
    auto screen = std::make_unique<Screen>();
    global = screen.get();
    m_screens.push_back({std::move(screen), [&global] { global = nullptr; }});
}

void Anwendung::restlicheErzeugen()
{
    if (m_screens.size() == alleSechs)
        return;
    try {
        erzeuge(Spektrolino);
        erzeuge(Farbabmusterung);
        erzeuge(Gewonnen);
        erzeuge(HighScore);
        erzeuge(NaechsterSpieler);
    } catch (...) {
        abbauen(1); // the screens made so far, in reverse order
        throw;
    }
}

void Anwendung::abbauen(std::size_t bisAuf)
{
    while (m_screens.size() > bisAuf) {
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
    // Windows without an icon of their own carry the screens' icon, made once for all.
    QApplication::setWindowIcon(ProgramIcon::icon());
}

void Anwendung::starten()
{
    if (m_screens.size() < alleSechs && !m_wartetAufErstesBild) {
        m_wartetAufErstesBild = true;
        qApp->installEventFilter(this);
    }
    SpektrolinoStart->show();
}

bool Anwendung::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_wartetAufErstesBild)
        return false;
    if (event->type() == QEvent::Paint && watched == SpektrolinoStart) {
        // Queued, so that the frame reaches the display first.
        QMetaObject::invokeMethod(this, &Anwendung::aufgeschobenErzeugen, Qt::QueuedConnection);
        return false;
    }
    if (istEingabe(event)) {
        // The press must find the screens it may open.
        aufgeschobenErzeugen();
        return static_cast<bool>(m_fehler);
    }
    return false;
}

bool Anwendung::istEingabe(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

void Anwendung::aufgeschobenErzeugen()
{
    if (!m_wartetAufErstesBild)
        return;
    m_wartetAufErstesBild = false;
    qApp->removeEventFilter(this);
    try {
        restlicheErzeugen();
    } catch (...) {
        m_fehler = std::current_exception();
        nachAbbruchBeenden();
    }
}

// Start-up failed: the program ends as it would had the failure come before
// the event loop, and main() shows the error once the loop has returned.
void Anwendung::nachAbbruchBeenden()
{
    SpektrolinoStart->hide();
    QCoreApplication::exit(0);
}

void Anwendung::fehlerWeitergeben()
{
    if (m_fehler)
        std::rethrow_exception(std::exchange(m_fehler, nullptr));
}

std::vector<FormWindow *> Anwendung::screens() const
{
    std::vector<FormWindow *> result;
    for (const Eintrag &eintrag : m_screens)
        result.push_back(eintrag.screen.get());
    return result;
}
