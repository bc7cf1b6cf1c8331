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
    // Over the window it belongs to, through the window system alone: a
    // widget's parent would make its screens windows of their own.
    box.winId();
    if (QWidget *window = owner(); window && window->windowHandle()) {
        box.windowHandle()->setTransientParent(window->windowHandle());
        TaskbarEntry::leaveOut(*box.windowHandle());
    }
    box.exec();
}
