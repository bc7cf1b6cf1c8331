#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QEventLoop;
class ScreenHost;

// A screen of the program: a borderless, fixed-size, white area with the base
// font and the program's icon, centred on the desktop when it is made.
// Closing it hides it; Enter presses its default button (or the button with
// the focus); Escape does nothing.
//
// The program's screens lie in one top-level window, a ScreenHost, each at
// its place on the desktop, the one shown last on top. A screen no host has
// taken (as in a test of one screen) is a top-level window of its own.
class FormWindow : public QWidget
{
    Q_OBJECT
public:
    // name: the screen's object name, by which the program's host window
    // names it to tests and scripts, whatever the language of its caption.
    FormWindow(QSize clientSize, const QString &name, const QString &caption, QWidget *parent = nullptr);
    ~FormWindow() override;

    // Where the screen stands on the desktop, as centring placed it.
    QPoint placeOnDesktop() const { return m_placeOnDesktop; }

    // Shows the screen without waiting and brings it to the front.
    void showModeless();
    // Opens the screen when another asks for it: a screen that reads what it
    // shows anew at each opening does so here; shown modeless.
    virtual void open() { showModeless(); }
    // Shows the screen modally and returns when it is closed: until then no
    // other screen takes input. The clock's notifications go on being
    // handled meanwhile (HandlerGuard::ModalScope).
    void showModal();
    bool isShownModally() const { return m_modalLoop != nullptr; }

    // The modal box or screen that takes the input now, if any.
    static QWidget *modalOnTop();

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ScreenHost;
    void pressDefaultButton();

    QPoint m_placeOnDesktop;
    ScreenHost *m_host = nullptr;
    QPointer<QWidget> m_lastFocus; // in a host: the control that had the focus last
    QEventLoop *m_modalLoop = nullptr;
};
