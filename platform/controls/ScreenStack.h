#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class FormWindow;
class QEvent;
class QWidget;

// The program's screens as they lie on each other: the one shown last of
// those still visible is on top, and a modal box above all. A covered screen
// never keeps the keyboard. When the window system activates it (a click on
// the taskbar entry, which is the start screen's, Alt-Tab, or the focus
// passed on after another program closed), the activation passes to the
// screen on top; a key that reaches a covered screen before that goes to the
// screen on top instead, through its shortcuts first, as if typed there.
//
// Nor does a covered screen keep the pictures it unpacked: the screen shown
// over it lets go of them (ImageControl::letGoOfPicture), and they are
// unpacked again should the screen be painted anew.
//
// Watches the whole application from construction to destruction.
class ScreenStack : public QObject
{
    Q_OBJECT
public:
    explicit ScreenStack(QObject *parent = nullptr);
    ~ScreenStack() override;
    ScreenStack(const ScreenStack &) = delete;
    ScreenStack &operator=(const ScreenStack &) = delete;

    // Where the keyboard belongs: the modal box, else the screen on top;
    // null while no screen is shown.
    QWidget *top() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteShown(FormWindow *screen);
    void noteHidden(FormWindow *screen);
    bool isCovered(const QWidget *window) const;
    void passActivationOn();
    bool passKeyOn(QEvent *event);

    QList<QPointer<FormWindow>> m_shown; // in the order shown, the last on top
    bool m_activationQueued = false;
};
