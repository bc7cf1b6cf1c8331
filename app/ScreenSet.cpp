#include "app/ScreenSet.h"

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

constexpr std::size_t allSix = 6;

} // namespace

ScreenSet::ScreenSet()
{
    create(SpektrolinoStart);
}

ScreenSet::~ScreenSet()
{
    if (m_waitingForFirstFrame)
        qApp->removeEventFilter(this);
    destroyDownTo(0);
}

template <typename Screen>
void ScreenSet::create(Screen *&global)
{
    auto screen = std::make_unique<Screen>();
    global = screen.get();
    m_screens.push_back({std::move(screen), [&global] { global = nullptr; }});
}

void ScreenSet::createHiddenScreens()
{
    if (m_screens.size() == allSix)
        return;
    try {
        create(Spektrolino);
        create(Farbabmusterung);
        create(Gewonnen);
        create(HighScore);
        create(NaechsterSpieler);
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
    if (m_screens.size() < allSix && !m_waitingForFirstFrame) {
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
        createHiddenScreens();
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
