#include "platform/controls/FormWindow.h"

#include "platform/controls/PackedColour.h"
#include "platform/runtime/Centring.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/ProgramIcon.h"
#include "platform/runtime/TaskbarEntry.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QList>
#include <QWindow>

FormWindow::FormWindow(QSize clientSize, const QString &name, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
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
    centreOnDesktop(*this);
}

void FormWindow::makeMainWindow()
{
    m_mainWindow = true;
    // setWindowFlags() hides the window; the main window is made hidden anyway.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void FormWindow::setVisible(bool visible)
{
    if (visible && !m_mainWindow && !isVisible())
        followMainWindow();
    QDialog::setVisible(visible);
}

// Before the window is mapped, so that the window manager knows it from the start.
void FormWindow::followMainWindow()
{
    create();
    TaskbarEntry::leaveOut(*windowHandle());
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *screen = qobject_cast<FormWindow *>(widget);
        if (screen == nullptr || !screen->m_mainWindow)
            continue;
        screen->create();
        windowHandle()->setTransientParent(screen->windowHandle());
        return;
    }
}

void FormWindow::showModeless()
{
    show();
    raise();
    activateWindow();
}

void FormWindow::showModal()
{
    HandlerGuard::ModalScope modal;
    exec();
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
