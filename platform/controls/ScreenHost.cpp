#include "platform/controls/ScreenHost.h"

#include "platform/controls/FormWindow.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/ProgramIcon.h"
#include "platform/runtime/WindowProperty.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QRegion>

ScreenHost::ScreenHost()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ScreenHost"));
    setWindowRole(objectName());
    setWindowIcon(ProgramIcon::icon());
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { keepFocusOnTop(now); });
}

ScreenHost::~ScreenHost()
{
    qApp->removeEventFilter(this);
    // Screens still here are their owners' to destroy.
    for (const QPointer<FormWindow> &screen : std::as_const(m_adopted)) {
        if (screen) {
            screen->m_host = nullptr;
            screen->setParent(nullptr);
        }
    }
}

void ScreenHost::adopt(FormWindow &screen)
{
    const bool shown = screen.isVisible();
    QWidget *focus = screen.focusWidget();
    screen.m_host = this;
    m_adopted.append(&screen);
    // A screen of a window: its Tab order and its window shortcuts end at its edge.
    screen.setParent(this, Qt::SubWindow);
    screen.m_lastFocus = focus;
    fitAroundScreens();
    screen.move(screen.placeOnDesktop() - m_area.topLeft());
    // Hidden explicitly, or the window would show it along with itself.
    screen.setVisible(shown);
}

void ScreenHost::release(FormWindow &screen)
{
    m_adopted.removeAll(&screen);
    if (m_shown.removeAll(&screen) > 0)
        arrange();
}

FormWindow *ScreenHost::top() const
{
    if (FormWindow *modal = modalScreen())
        return modal;
    return m_shown.isEmpty() ? nullptr : m_shown.last().data();
}

FormWindow *ScreenHost::modalScreen() const
{
    for (auto screen = m_shown.crbegin(); screen != m_shown.crend(); ++screen) {
        if (*screen && (*screen)->isShownModally())
            return *screen;
    }
    return nullptr;
}

QStringList ScreenHost::stack() const
{
    QStringList names;
    for (const QPointer<FormWindow> &screen : m_shown)
        names.append(screen->objectName());
    return names;
}

// Above every screen on show, but below a modal one that was there first.
void ScreenHost::restack(FormWindow &screen, bool shown)
{
    m_shown.removeAll(&screen);
    m_shown.removeAll(nullptr);
    if (shown && !screen.isHidden()) {
        qsizetype at = m_shown.size();
        while (!screen.isShownModally() && at > 0 && m_shown[at - 1]->isShownModally())
            --at;
        m_shown.insert(at, &screen);
    }
    arrange();
}

// The window spans the places of all its screens; each screen stands at its
// place on the desktop within it. Where the window manager put the window
// elsewhere, the screens keep their places relative to each other.
void ScreenHost::fitAroundScreens()
{
    QRect area;
    for (const QPointer<FormWindow> &screen : std::as_const(m_adopted)) {
        if (screen)
            area |= QRect(screen->placeOnDesktop(), screen->size());
    }
    if (area == m_area)
        return;
    const QPoint shift = area.topLeft() - m_area.topLeft();
    const bool placedBefore = m_area.isValid() && isVisible();
    m_area = area;
    setFixedSize(area.size());
    move(placedBefore ? pos() + shift : area.topLeft());
    for (const QPointer<FormWindow> &screen : std::as_const(m_adopted)) {
        if (screen)
            screen->move(screen->placeOnDesktop() - area.topLeft());
    }
}

void ScreenHost::arrange()
{
    QRegion onShow;
    for (const QPointer<FormWindow> &screen : std::as_const(m_shown)) {
        screen->raise();
        onShow += screen->geometry();
    }
    for (qsizetype i = 0; i + 1 < m_shown.size(); ++i) {
        if (m_shown[i] != top()) {
            for (ImageControl *image : m_shown[i]->findChildren<ImageControl *>())
                image->letGoOfPicture();
        }
    }
    if (hasWindowShapes()) {
        if (onShow == QRegion(rect()))
            clearMask();
        else if (!onShow.isEmpty())
            setMask(onShow);
    }
    showTopScreen();
}

// A window's shape is X11's (and Wayland's input region); other platforms,
// such as the tests' offscreen one, have none.
bool ScreenHost::hasWindowShapes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

void ScreenHost::showTopScreen()
{
    FormWindow *onTop = top();
    if (onTop == nullptr) {
        hide();
        return;
    }
    setWindowTitle(onTop->windowTitle());
    if (!isVisible())
        show();
    focusTopScreen();
    describeScreens();
}

// The control of the screen on top that had the focus last, else its first
// control that takes it.
void ScreenHost::focusTopScreen()
{
    FormWindow *onTop = top();
    if (onTop == nullptr)
        return;
    QWidget *focused = focusWidget();
    if (focused && (focused == onTop || onTop->isAncestorOf(focused)))
        return;
    QWidget *target = onTop->m_lastFocus;
    const auto canTake = [onTop](const QWidget *widget) {
        return widget && onTop->isAncestorOf(widget) && widget->isVisibleTo(onTop) && widget->isEnabled()
               && widget->focusPolicy() != Qt::NoFocus;
    };
    if (!canTake(target)) {
        target = nullptr;
        for (QWidget *next = onTop->nextInFocusChain(); next != onTop; next = next->nextInFocusChain()) {
            if (canTake(next) && (next->focusPolicy() & Qt::TabFocus)) {
                target = next;
                break;
            }
        }
    }
    (target ? target : onTop)->setFocus(Qt::OtherFocusReason);
}

void ScreenHost::keepFocusOnTop(QWidget *now)
{
    if (now == nullptr || now->window() != this)
        return;
    for (QWidget *widget = now; widget != nullptr && widget != this; widget = widget->parentWidget()) {
        if (auto *screen = qobject_cast<FormWindow *>(widget); screen && screen->m_host == this) {
            // A screen going away hands the focus on inside itself first.
            if (screen->isHidden())
                return;
            if (screen == top())
                screen->m_lastFocus = now;
            else
                QMetaObject::invokeMethod(this, &ScreenHost::focusTopScreen, Qt::QueuedConnection);
            return;
        }
    }
}

void ScreenHost::describeScreens()
{
    QString described;
    for (const QPointer<FormWindow> &screen : std::as_const(m_shown)) {
        const QRect place = screen->geometry();
        described += QStringLiteral("%1 %2 %3 %4 %5\n")
                         .arg(screen->objectName())
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height());
    }
    if (described == m_described || windowHandle() == nullptr)
        return;
    m_described = described;
    WindowProperty::setText(*windowHandle(), "_SPEKTROLINO_SCREENS", described.toUtf8());
}

bool ScreenHost::isInCoveredScreen(const QObject *receiver) const
{
    if (!receiver->isWidgetType())
        return false;
    for (auto *widget = static_cast<const QWidget *>(receiver); widget != nullptr; widget = widget->parentWidget()) {
        if (auto *screen = qobject_cast<const FormWindow *>(widget); screen && screen->m_host == this)
            return screen != top() && m_shown.contains(const_cast<FormWindow *>(screen));
    }
    return false;
}

bool ScreenHost::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        // Presses reach a covered screen only where it shows, which the
        // screens' sizes leave no room for; under a modal screen none.
        return modalScreen() != nullptr && isInCoveredScreen(watched);
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isInCoveredScreen(watched)) {
            // Where the player looks: the screen on top.
            focusTopScreen();
            if (QWidget *receiver = top()->focusWidget(); receiver && receiver != watched)
                QCoreApplication::sendEvent(receiver, event);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void ScreenHost::closeEvent(QCloseEvent *event)
{
    if (FormWindow *onTop = top())
        onTop->close();
    if (top() == nullptr)
        event->accept();
    else
        event->ignore();
}
