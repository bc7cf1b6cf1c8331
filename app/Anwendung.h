#pragma once

#include <functional>
#include <memory>
#include <vector>

class FormWindow;

// The program's screens for one run: created in their fixed order, each in
// its global pointer, and destroyed in reverse order (the setup screen last
// but one, so the model objects it owns outlive the game screen).
class Anwendung
{
public:
    Anwendung();
    ~Anwendung();
    Anwendung(const Anwendung &) = delete;
    Anwendung &operator=(const Anwendung &) = delete;

    // The light Fusion look, so that the program looks alike on every desktop.
    static void einheitlichesAussehen();

    // Shows the start screen, the main window.
    void starten();

    // The screens in the order of their creation.
    std::vector<FormWindow *> screens() const;

private:
    template <typename Screen>
    void erzeuge(Screen *&global);
    void abbauen();

    struct Eintrag
    {
        std::unique_ptr<FormWindow> screen;
        std::function<void()> vergessen; // clears the global pointer
    };
    std::vector<Eintrag> m_screens;
};
