#include "platform/runtime/ErrorDisplay.h"

#include "platform/runtime/ProgramIcon.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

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
    box.setWindowIcon(ProgramIcon::icon());
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.setWindowRole(box.objectName());
    return box.exec() == QMessageBox::Yes;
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
    box.setWindowIcon(ProgramIcon::icon());
    // Found by this name, as the screens are by theirs, whatever its caption.
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.setWindowRole(box.objectName());
    box.exec();
}
