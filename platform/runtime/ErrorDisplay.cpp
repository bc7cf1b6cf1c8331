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
