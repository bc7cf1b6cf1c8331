#include "platform/runtime/ErrorDisplay.h"

#include "platform/runtime/ProgramIcon.h"
#include "platform/runtime/TaskbarEntry.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWindow>

namespace {
ErrorDisplay::Sink &sink()
{
    static ErrorDisplay::Sink installed;
    return installed;
}

ErrorDisplay::QuestionSink &questionSink()
{
    static ErrorDisplay::QuestionSink installed;
    return installed;
}

// The window the box belongs to: it stays above it and out of the taskbar.
QWidget *owner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}
} // namespace

void ErrorDisplay::showMessage(const QString &message)
{
    show(QStringLiteral("Spektrolino"), message);
}

void ErrorDisplay::showHighscoreError()
{
    //: The high score file's message, English in German too
    show(QStringLiteral(" "), QCoreApplication::translate("ErrorDisplay", "Error Highscore"));
}

bool ErrorDisplay::ask(const QString &question)
{
    const QString caption = QStringLiteral("Spektrolino");
    if (questionSink())
        return questionSink()(caption, question);
    if (sink())
        return false;
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return showOverTheProgram(box) == QMessageBox::Yes;
}

void ErrorDisplay::installQuestionSink(QuestionSink newSink)
{
    questionSink() = std::move(newSink);
}

void ErrorDisplay::installSink(Sink newSink)
{
    sink() = std::move(newSink);
}

void ErrorDisplay::show(const QString &caption, const QString &text)
{
    if (sink()) {
        sink()(caption, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    showOverTheProgram(box);
}

int ErrorDisplay::showOverTheProgram(QMessageBox &box)
{
    box.setWindowIcon(ProgramIcon::icon());
    // Found by this name, as the screens are by theirs, whatever its caption.
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.setWindowRole(box.objectName());
    // Over the window it belongs to, through the window system alone: a
    // widget's parent would make its screens windows of their own.
    box.winId();
    if (QWidget *window = owner(); window && window->windowHandle()) {
        box.windowHandle()->setTransientParent(window->windowHandle());
        TaskbarEntry::leaveOut(*box.windowHandle());
    }
    return box.exec();
}
