#pragma once

#include <QDialog>
#include <QSize>

// A screen of the program: a borderless, fixed-size, white top-level window
// with the base font, centred on the virtual desktop. Closing it hides it;
// Enter presses its default button; Escape does nothing.
class FormWindow : public QDialog
{
    Q_OBJECT
public:
    FormWindow(QSize clientSize, const QString &caption, QWidget *parent = nullptr);

    // Shows the screen without waiting and brings it to the front.
    void showModeless();
    // Shows the screen modally and returns when it is closed. The clock's
    // notifications go on being handled meanwhile (HandlerGuard::ModalScope).
    void showModal();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
