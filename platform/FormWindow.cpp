#include "platform/FormWindow.h"

#include "platform/Centring.h"
#include "platform/HandlerGuard.h"
#include "platform/PackedColour.h"

#include <QFont>
#include <QKeyEvent>

FormWindow::FormWindow(QSize clientSize, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setBackgroundColour(this, clWhite);
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    setFont(base);
    centreOnDesktop(*this);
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
