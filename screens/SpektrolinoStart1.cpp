/*
 * Shows the title and the cards, and brings up the setup screen when Start is pressed. Spektrolino
 * must be set by then. Closing this window ends the event loop with exit code 0.
 */
#include "screens/SpektrolinoStart1.h"

#include "game/MediaFiles.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "screens/ScreenLayout.h"
#include "screens/Spektrolino1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

TSpektrolinoStart *SpektrolinoStart = nullptr;

TSpektrolinoStart::TSpektrolinoStart(QWidget *parent)
    : FormWindow(QSize(807, 601), QStringLiteral("SpektrolinoStart"), tr("SpektrolinoStart"), parent)
{
    Image1 = makeImage(this, {0, 0, 816, 300}, MediaFiles::titlePicture);
    Image2 = makeFooter(this);
    Panel1 = makePanel(this, {0, 300, 816, 255});
    // One pixel in on each side (814 = 816 - 2, 253 = 255 - 2) keeps the panel's edge uncovered.
    Image3 = makeImage(Panel1, {1, 1, 814, 253}, MediaFiles::cardsPicture);
    Ok = makeButton(Panel1, {720, 200, 75, 25}, tr("Start"), true);
    Ok->setFocus();

    connect(Ok, &QPushButton::clicked, this, guarded([this] { OkClick(Ok); }));
}

void TSpektrolinoStart::OkClick(QObject *)
{
    Spektrolino->showModeless();
}

void TSpektrolinoStart::closeEvent(QCloseEvent *event)
{
    // The base class goes first because it may ignore the event, and a refused close must not end
    // the program. The explicit exit matters while other windows are open, when Qt would not quit
    // by itself.
    FormWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::exit(0);
}
