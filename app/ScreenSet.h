#pragma once

#include "platform/controls/ScreenHost.h"

#include <QObject>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class FormWindow;
class QEvent;

// The program's screens for one run: created in their fixed order, the
// game's own each in its global pointer, and destroyed in reverse order (the
// setup screen last but one of the game's, so the model objects it owns
// outlive the game screen).
//
// They lie in the program's one window, stacked (ScreenHost).
//
// Its table is the one list of the screens: a screen is added there, and
// tests, benchmarks and scripts take the screens, their number and names
// from here.
//
// Only the start screen is needed for the first frame. The others are
// built right after it has painted, or before the first input reaches the
// program, whichever comes first: start-up then costs the player no more
// than one screen. The results screen, last, is built when it is first
// asked for: a running game does not carry it.
class ScreenSet : public QObject
{
    Q_OBJECT
public:
    ScreenSet(); // creates the start screen, the main window
    ~ScreenSet() override;
    ScreenSet(const ScreenSet &) = delete;
    ScreenSet &operator=(const ScreenSet &) = delete;

    // The light Fusion look, so that the program looks alike on every desktop.
    static void applyUniformLook();

    // The screens' names in the order of their creation: each screen's object
    // name and X window role, the same in every language.
    static QStringList names();
    static std::size_t count();
    // How many of them start-up builds: all but those built on first use.
    static std::size_t countAtStart();

    // Shows the start screen; the other screens follow its first frame.
    void start();

    // Creates every hidden screen in its order, unless done already, those
    // built on first use too. Throws what a constructor throws, after taking
    // down the ones it made.
    void createHiddenScreens();

    // After the event loop: throws what went wrong while the hidden screens
    // were being built from inside the loop (which then ended the program).
    void rethrowStartUpError();

    // The screens in the order of their creation.
    std::vector<FormWindow *> screens() const;
    // The screen of that name, once created.
    FormWindow *screen(const QString &name) const;
    // Opens the screen of that name, building it first where it is built on
    // first use.
    void open(const QString &name);

    // For a program ended from outside: the pairs of a game under way go
    // into the history file, marked cut short.
    void keepGameUnderWay();

    // The window the screens lie in.
    ScreenHost &host() { return m_host; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Kind
    {
        const char *name;
        void (ScreenSet::*create)();
        bool onFirstUse; // built when first asked for, not at start-up; these come last
    };
    static const Kind kinds[];

    template <auto &global>
    void create();
    void createSetupScreen();
    void createResults();
    void createMeasurement();
    void createUpTo(std::size_t end);
    void destroyDownTo(std::size_t count);
    void keep(std::unique_ptr<FormWindow> screen, std::function<void()> clearGlobal);
    void createHiddenScreensAfterFirstFrame();
    void endAfterFailure();
    static bool isInput(const QEvent *event);

    struct Entry
    {
        std::unique_ptr<FormWindow> screen;
        std::function<void()> clearGlobal; // sets the screen's global pointer to null
    };
    ScreenHost m_host; // before the screens: it outlives them
    std::vector<Entry> m_screens;
    bool m_waitingForFirstFrame = false;
    std::exception_ptr m_startUpError;
};
