/*
 * Carries a screen through showing, modal waiting, key handling and destruction, as a window of
 * its own or inside a ScreenHost. Showing and hiding both pass through setVisible, which ends a
 * waiting modal loop and has the host restack. showModal keeps its loop in m_modalLoop, and the
 * host reads that pointer to tell which screens are modal.
 */
#include "platform/controls/FormWindow.h"

#include "platform/controls/PackedColour.h"
#include "platform/controls/ScreenHost.h"
#include "platform/runtime/Centring.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/ProgramIcon.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

FormWindow::FormWindow(QSize clientSize, const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setWindowRole(name);
    setWindowTitle(caption);
    setWindowIcon(ProgramIcon::icon());
    setFixedSize(clientSize);
    setBackgroundColour(this, clWhite);
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    setFont(base);
    // Only the program's own end closes it; a screen closed on its own hides.
    setAttribute(Qt::WA_QuitOnClose, false);
    centreOnDesktop(*this);
    m_placeOnDesktop = pos();
}

FormWindow::~FormWindow()
{
    if (m_modalLoop)
        m_modalLoop->exit();
    if (m_host)
        m_host->release(*this);
}

void FormWindow::setVisible(bool visible)
{
    // Asked relative to the parent, because isVisible() is false for every screen while the host
    // itself is hidden.
    const bool change = visible != isVisibleTo(parentWidget());
    QWidget::setVisible(visible);
    if (!visible && m_modalLoop)
        m_modalLoop->exit();
    // Showing a screen already on show still restacks it, which brings it forward.
    if (m_host && (change || visible))
        m_host->restack(*this, visible);
}

void FormWindow::showModeless()
{
    show();
    if (!m_host) {
        raise();
        activateWindow();
    }
}

void FormWindow::showModal()
{
    HandlerGuard::ModalScope modal;
    QEventLoop loop;
    // Set before show(), so that the restack it triggers already places this screen as a modal
    // one.
    m_modalLoop = &loop;
    if (!m_host)
        setWindowModality(Qt::ApplicationModal);
    show();
    // A screen hidden again during show() has called exit() on a loop not yet running, which has
    // no effect; exec() would then wait on.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    if (!m_host)
        setWindowModality(Qt::NonModal);
    // With m_modalLoop cleared, the host places the screen anew as an ordinary one, or drops it if
    // hidden.
    if (m_host)
        m_host->restack(*this, isVisibleTo(parentWidget()));
}

QWidget *FormWindow::modalOnTop()
{
    // Qt knows modal windows only; a hosted screen never sets window modality, so the hosts are
    // asked next.
    if (QWidget *box = QApplication::activeModalWidget())
        return box;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *host = qobject_cast<ScreenHost *>(window)) {
            if (FormWindow *modal = host->modalScreen())
                return modal;
        }
    }
    return nullptr;
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            pressDefaultButton();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// As a dialog does: the button with the focus, else the default one.
void FormWindow::pressDefaultButton()
{
    if (auto *focused = qobject_cast<QPushButton *>(focusWidget());
        focused && isAncestorOf(focused) && focused->isEnabled() && focused->isVisible()) {
        focused->click();
        return;
    }
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->isDefault() && button->isVisible()) {
            // A disabled default button still ends the search, so Enter then presses nothing.
            if (button->isEnabled())
                button->click();
            return;
        }
    }
}
