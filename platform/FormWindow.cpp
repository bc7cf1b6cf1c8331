#include "platform/FormWindow.h"

#include "platform/Centring.h"
#include "platform/HandlerGuard.h"
#include "platform/PackedColour.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QList>
#include <QWindow>

FormWindow::FormWindow(QSize clientSize, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setFixedSize(clientSize);
    setBackgroundColour(this, clWhite);
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    setFont(base);
    centreOnDesktop(*this);
}

const QIcon &FormWindow::programIcon()
{
    // One icon for all screens: each size is read once, when first needed.
    // The window system gets every size at the first frame; 256 pixels would
    // cost as long to decode as the others together, for no taskbar's use.
    // On a display scaled by 2 it wants each size at twice the size: 96 and
    // 256 join them there (twice 16, 32 and 64 are among them). They are sizes
    // of their own, not "@2x" forms: Qt 6.4 mixes those up with the sizes they
    // double and then shows the 48 pixels scaled down from 96.
    static const QIcon icon = [] {
        QIcon sizes;
        QList<int> wanted = {16, 32, 48, 64, 128};
        if (qApp->devicePixelRatio() > 1)
            wanted << 96 << 256;
        for (const int size : wanted)
            sizes.addFile(QStringLiteral(":/icons/spektrolino_%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}

void FormWindow::makeMainWindow()
{
    m_mainWindow = true;
    // setWindowFlags() hides the window; the main window is made hidden anyway.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void FormWindow::setVisible(bool visible)
{
    if (visible && !m_mainWindow)
        followMainWindow();
    QDialog::setVisible(visible);
}

// Before the window is mapped, so that the window manager knows it from the start.
void FormWindow::followMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *screen = qobject_cast<FormWindow *>(widget);
        if (screen == nullptr || !screen->m_mainWindow)
            continue;
        create();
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
