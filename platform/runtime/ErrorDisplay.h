#pragma once

#include <QString>
#include <functional>

// Shows errors to the player in a message box and lets the program go on.
class ErrorDisplay
{
public:
    // The application's default display: caption "Spektrolino", the message, OK.
    static void showMessage(const QString &message);
    // The high score file's box: text "Error Highscore", caption " ", one OK button.
    static void showHighscoreError();
    // A question in a box of the same kind, with Yes and No (No the
    // default); true for Yes.
    static bool ask(const QString &question);

    // Tests record what would be shown instead of opening a modal box.
    using Sink = std::function<void(const QString &caption, const QString &text)>;
    static void installSink(Sink sink); // an empty sink: real boxes again
    // The answer a sink gives to ask(); No until a test says otherwise.
    static void installAnswer(bool yes);

private:
    static void show(const QString &caption, const QString &text);
};
