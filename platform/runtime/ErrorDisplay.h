#pragma once

#include <QString>

class QMessageBox;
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
    // Tests answer questions instead of a box; while only an error sink
    // stands in for the boxes, every question is answered No unseen.
    using QuestionSink = std::function<bool(const QString &caption, const QString &text)>;
    static void installQuestionSink(QuestionSink sink); // an empty sink: real boxes again

private:
    static void show(const QString &caption, const QString &text);
    // A box over the program's window, out of the taskbar; its answer.
    static int showOverTheProgram(QMessageBox &box);
};
