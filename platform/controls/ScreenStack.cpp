#include "platform/controls/ScreenStack.h"

#include "platform/controls/FormWindow.h"
#include "platform/controls/ImageControl.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

ScreenStack::ScreenStack(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

ScreenStack::~ScreenStack()
{
    qApp->removeEventFilter(this);
}

QWidget *ScreenStack::top() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (auto screen = m_shown.crbegin(); screen != m_shown.crend(); ++screen) {
        if (*screen && (*screen)->isVisible())
            return *screen;
    }
    return nullptr;
}

bool ScreenStack::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ZOrderChange: // raised by the program: shown again, as the next-player screen each turn
    case QEvent::Hide:
        if (auto *screen = qobject_cast<FormWindow *>(watched); screen && screen->isWindow()) {
            if (event->type() == QEvent::Hide)
                noteHidden(screen);
            else if (screen->isVisible())
                noteShown(screen);
        }
        return false;
    case QEvent::WindowActivate:
        // Queued: the activation of the covered screen is still being
        // delivered, and the keys that follow it wait behind the call.
        if (watched->isWidgetType() && isCovered(static_cast<QWidget *>(watched)) && !m_activationQueued) {
            m_activationQueued = true;
            QMetaObject::invokeMethod(this, &ScreenStack::passActivationOn, Qt::QueuedConnection);
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched->isWidgetType() && isCovered(static_cast<QWidget *>(watched)->window()))
            return passKeyOn(event);
        return false;
    default:
        return false;
    }
}

void ScreenStack::noteShown(FormWindow *screen)
{
    m_shown.removeAll(screen);
    for (FormWindow *covered : std::as_const(m_shown)) {
        if (covered && covered->isVisible()) {
            for (ImageControl *image : covered->findChildren<ImageControl *>())
                image->letGoOfPicture();
        }
    }
    m_shown.append(screen);
}

void ScreenStack::noteHidden(FormWindow *screen)
{
    m_shown.removeAll(screen);
}

// A screen of ours that is shown but lies under the top one.
bool ScreenStack::isCovered(const QWidget *window) const
{
    if (!window->isWindow() || !window->isVisible() || !qobject_cast<const FormWindow *>(window))
        return false;
    const QWidget *onTop = top();
    return onTop != nullptr && onTop != window;
}

void ScreenStack::passActivationOn()
{
    m_activationQueued = false;
    QWidget *onTop = top();
    const QWidget *active = QApplication::activeWindow();
    if (onTop == nullptr || active == nullptr || !isCovered(active))
        return;
    onTop->raise();
    onTop->activateWindow();
}

// Qt finds a key's shortcuts among those of the active window, and then
// hands the key to the focused control of the window the window system
// named; the active window is the top one first, so that its shortcuts (the
// game's arrow keys) answer, and the key goes to its focused control.
bool ScreenStack::passKeyOn(QEvent *event)
{
    QWidget *onTop = top();
    if (QApplication::activeWindow() != onTop) {
        onTop->raise();
        onTop->activateWindow();
        QApplication::setActiveWindow(onTop);
    }
    QWidget *receiver = onTop->focusWidget() ? onTop->focusWidget() : onTop;
    QCoreApplication::sendEvent(receiver, event);
    return true;
}
