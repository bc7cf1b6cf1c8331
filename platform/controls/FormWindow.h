#pragma once

#include <QDialog>
#include <QSize>

// A screen of the program: a borderless, fixed-size, white top-level window
// with the base font and the program's icon, centred on the desktop.
// Closing it hides it; Enter presses its default button; Escape does nothing.
//
// One screen is the main window. The others are dialogs transient for it,
// which stay above it and skip the taskbar and pager: the desktop shows one
// entry for the whole program in its taskbar and window switcher.
class FormWindow : public QDialog
{
    Q_OBJECT
public:
    // name: the screen's object name and, on X11, its window role, by which
    // tests and scripts find it whatever the language of its caption.
    FormWindow(QSize clientSize, const QString &name, const QString &caption, QWidget *parent = nullptr);

    // Makes this screen the main window; call it in the constructor.
    void makeMainWindow();

    // Shows the screen without waiting and brings it to the front.
    void showModeless();
    // Shows the screen modally and returns when it is closed. The clock's
    // notifications go on being handled meanwhile (HandlerGuard::ModalScope).
    void showModal();

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followMainWindow();

    bool m_mainWindow = false;
};
