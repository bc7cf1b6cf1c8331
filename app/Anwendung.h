#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class FormWindow;
class QEvent;

// The program's screens for one run: created in their fixed order, each in
// its global pointer, and destroyed in reverse order (the setup screen last
// but one, so the model objects it owns outlive the game screen).
//
// Only the start screen is needed for the first frame. The other five are
// built right after it has painted, or before the first input reaches the
// program, whichever comes first: start-up then costs the player no more
// than one screen.
class Anwendung : public QObject
{
    Q_OBJECT
public:
    Anwendung(); // creates the start screen, the main window
    ~Anwendung() override;
    Anwendung(const Anwendung &) = delete;
    Anwendung &operator=(const Anwendung &) = delete;

    // The light Fusion look, so that the program looks alike on every desktop.
    static void einheitlichesAussehen();

    // Shows the start screen; the other screens follow its first frame.
    void starten();

    // Creates the five hidden screens in their order, unless done already.
    // Throws what a constructor throws, after taking down the ones it made.
    void restlicheErzeugen();

    // After the event loop: throws what went wrong while the hidden screens
    // were being built from inside the loop (which then ended the program).
    void fehlerWeitergeben();

    // The screens in the order of their creation.
    std::vector<FormWindow *> screens() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename Screen>
    void erzeuge(Screen *&global);
    void abbauen(std::size_t bisAuf);
    void aufgeschobenErzeugen();
    void nachAbbruchBeenden();
    static bool istEingabe(const QEvent *event);

    struct Eintrag
    {
        std::unique_ptr<FormWindow> screen;
        std::function<void()> vergessen; // clears the global pointer
    };
    std::vector<Eintrag> m_screens;
    bool m_wartetAufErstesBild = false;
    std::exception_ptr m_fehler;
};
