#include "app/ScreenSet.h"

#include "game/Farbabmiusterung1.h"
#include "highscore/HighScore1.h"
#include "measurement/MeasurementScreen.h"
#include "platform/controls/FormWindow.h"
#include "platform/runtime/ProgramIcon.h"
#include "results/ResultsScreen.h"
#include "screens/Gewonnen1.h"
#include "screens/NaechsterSpieler1.h"
#include "screens/Spektrolino1.h"
#include "screens/SpektrolinoStart1.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <iterator>
#include <type_traits>
#include <utility>

// The screens in the order of their creation, the start screen first: it is
// the main window. The results screen shows what the game screen recorded,
// so it comes after it.
const ScreenSet::Kind ScreenSet::kinds[] = {
    {"SpektrolinoStart", &ScreenSet::create<SpektrolinoStart>, false},
    {"Spektrolino", &ScreenSet::createSetupScreen, false},
    {"Farbabmusterung", &ScreenSet::create<Farbabmusterung>, false},
    {"Gewonnen", &ScreenSet::create<Gewonnen>, false},
    {"HighScore", &ScreenSet::create<HighScore>, false},
    {"NaechsterSpieler", &ScreenSet::create<NaechsterSpieler>, false},
    {"Auswertung", &ScreenSet::createResults, true},
    {"Messung", &ScreenSet::createMeasurement, true},
};

ScreenSet::ScreenSet()
{
    const auto createStartScreen = kinds[0].create;
    (this->*createStartScreen)();
}

QStringList ScreenSet::names()
{
    QStringList result;
    for (const Kind &kind : kinds)
        result.append(QString::fromLatin1(kind.name));
    return result;
}

std::size_t ScreenSet::count()
{
    return std::size(kinds);
}

std::size_t ScreenSet::countAtStart()
{
    std::size_t built = 0;
    while (built < count() && !kinds[built].onFirstUse)
        ++built;
    return built;
}

ScreenSet::~ScreenSet()
{
    if (m_waitingForFirstFrame)
        qApp->removeEventFilter(this);
    destroyDownTo(0);
}

// A screen of the game's own, in its global pointer.
template <auto &global>
void ScreenSet::create()
{
    using Screen = std::remove_pointer_t<std::remove_reference_t<decltype(global)>>;
    auto screen = std::make_unique<Screen>();
    global = screen.get();
    keep(std::move(screen), [] { global = nullptr; });
}

void ScreenSet::keep(std::unique_ptr<FormWindow> screen, std::function<void()> clearGlobal)
{
    m_host.adopt(*screen);
    m_screens.push_back({std::move(screen), std::move(clearGlobal)});
}

// The setup screen asks for the results screen through the screen set,
// which builds it the first time.
void ScreenSet::createSetupScreen()
{
    create<Spektrolino>();
    connect(Spektrolino, &TSpektrolino::auswertungGewuenscht, this, [this] { open(QStringLiteral("Auswertung")); });
}

// The results screen has no global pointer; it reads what the game screen
// recorded.
void ScreenSet::createResults()
{
    auto results = std::make_unique<ResultsScreen>(Farbabmusterung->Aufzeichnung());
    connect(results.get(), &ResultsScreen::measurementWanted, this, [this] { open(QStringLiteral("Messung")); });
    keep(std::move(results), [] {});
}

// The measurement beside the game, opened from the results screen.
void ScreenSet::createMeasurement()
{
    keep(std::make_unique<MeasurementScreen>(), [] {});
}

// Inside the handler of the screen that asks for it: a screen built on first
// use is built then (a screen that cannot be built is reported as any
// failure of a handler, and the screens built stay), and opened.
void ScreenSet::open(const QString &name)
{
    for (std::size_t i = m_screens.size(); i < count() && screen(name) == nullptr; ++i) {
        const auto create = kinds[i].create;
        (this->*create)();
    }
    if (FormWindow *found = screen(name))
        found->open();
}

void ScreenSet::keepGameUnderWay()
{
    if (Farbabmusterung)
        Farbabmusterung->aufzeichnungAbgebrochenSichern();
}

void ScreenSet::createHiddenScreens()
{
    createUpTo(count());
}

void ScreenSet::createUpTo(std::size_t end)
{
    if (m_screens.size() >= end)
        return;
    try {
        for (std::size_t i = m_screens.size(); i < end; ++i) {
            const auto create = kinds[i].create;
            (this->*create)();
        }
    } catch (...) {
        destroyDownTo(1); // the screens made so far, in reverse order
        throw;
    }
}

void ScreenSet::destroyDownTo(std::size_t count)
{
    while (m_screens.size() > count) {
        m_screens.back().screen.reset();
        m_screens.back().clearGlobal();
        m_screens.pop_back();
    }
}

void ScreenSet::applyUniformLook()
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

void ScreenSet::start()
{
    if (m_screens.size() < countAtStart() && !m_waitingForFirstFrame) {
        m_waitingForFirstFrame = true;
        qApp->installEventFilter(this);
    }
    SpektrolinoStart->show();
}

bool ScreenSet::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_waitingForFirstFrame)
        return false;
    if (event->type() == QEvent::Paint && watched == SpektrolinoStart) {
        // Queued, so that the frame reaches the display first.
        QMetaObject::invokeMethod(this, &ScreenSet::createHiddenScreensAfterFirstFrame, Qt::QueuedConnection);
        return false;
    }
    if (isInput(event)) {
        // The press must find the screens it may open.
        createHiddenScreensAfterFirstFrame();
        return static_cast<bool>(m_startUpError);
    }
    return false;
}

bool ScreenSet::isInput(const QEvent *event)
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

void ScreenSet::createHiddenScreensAfterFirstFrame()
{
    if (!m_waitingForFirstFrame)
        return;
    m_waitingForFirstFrame = false;
    qApp->removeEventFilter(this);
    try {
        createUpTo(countAtStart());
    } catch (...) {
        m_startUpError = std::current_exception();
        endAfterFailure();
    }
}

// Start-up failed: the program ends as it would had the failure come before
// the event loop, and main() shows the error once the loop has returned.
void ScreenSet::endAfterFailure()
{
    SpektrolinoStart->hide();
    QCoreApplication::exit(0);
}

void ScreenSet::rethrowStartUpError()
{
    if (m_startUpError)
        std::rethrow_exception(std::exchange(m_startUpError, nullptr));
}

std::vector<FormWindow *> ScreenSet::screens() const
{
    std::vector<FormWindow *> result;
    for (const Entry &entry : m_screens)
        result.push_back(entry.screen.get());
    return result;
}

FormWindow *ScreenSet::screen(const QString &name) const
{
    for (const Entry &entry : m_screens) {
        if (entry.screen->objectName() == name)
            return entry.screen.get();
    }
    return nullptr;
}
