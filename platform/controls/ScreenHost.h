#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class FormWindow;

// The program's one top-level window. Its screens lie in it as stacked
// children, each at its place on the desktop and of its own size, the one
// the program showed last on top, and a modal one above every screen shown
// after it. The window is as large as the screens together, and only the
// screens on show are part of it (a mask), so the desktop shows around a
// smaller screen as it would around a window of its own.
//
// Being one window, the game comes back from the taskbar, Alt-Tab, a
// minimise or "show desktop" as it was: what the window manager restores is
// the one window, with the screen on top and its keyboard focus. The window
// manager never stacks, places or focuses the screens one by one, so they
// stay stacked on compositors that place windows themselves too.
//
// A covered screen takes no keys: the keyboard focus stays in the screen on
// top (a screen's Tab order and its window shortcuts end at its edge, as a
// window's do), and a key that reaches a covered screen goes to the screen on
// top. Under a modal screen no screen takes presses either.
// A covered screen lets go of the pictures it unpacked
// (ImageControl::letGoOfPicture); they are unpacked again should it be
// painted anew.
//
// Closing the window (the window manager's close) closes the screen on top;
// the window closes, and so ends the program, only when no screen is left.
//
// On X11 the window names its screens, bottom to top, with their places
// inside it, in its property _SPEKTROLINO_SCREENS ("name x y width height"
// a line), by which tests and scripts find a screen whatever its caption.
// Its caption is that of the screen on top.
class ScreenHost : public QWidget
{
    Q_OBJECT
public:
    ScreenHost();
    ~ScreenHost() override;
    ScreenHost(const ScreenHost &) = delete;
    ScreenHost &operator=(const ScreenHost &) = delete;

    // Takes the screen in, hidden or shown, at its place on the desktop.
    void adopt(FormWindow &screen);

    // The screen that takes input: the modal one, else the one shown last.
    FormWindow *top() const;
    FormWindow *modalScreen() const;
    // The names of the screens on show, bottom to top.
    QStringList stack() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class FormWindow;
    void restack(FormWindow &screen, bool shown);
    void release(FormWindow &screen);

    void fitAroundScreens();
    void arrange();
    void showTopScreen();
    void focusTopScreen();
    void keepFocusOnTop(QWidget *now);
    void describeScreens();
    bool isInCoveredScreen(const QObject *receiver) const;
    static bool hasWindowShapes();

    QList<QPointer<FormWindow>> m_adopted;
    QList<QPointer<FormWindow>> m_shown; // bottom to top
    QRect m_area;                        // the screens' places together, on the desktop
    QString m_described;
};
