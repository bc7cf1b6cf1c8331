#include "screens/NaechsterSpieler1.h"

#include "game/Farbabmiusterung1.h"
#include "game/MediaFiles.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "screens/ScreenLayout.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

TNaechsterSpieler *NaechsterSpieler = nullptr;

TNaechsterSpieler::TNaechsterSpieler(QWidget *parent)
    : FormWindow(QSize(808, 601), QStringLiteral("NaechsterSpieler"), tr("NaechsterSpieler"), parent)
{
    // The screen reads from right to left only where the system does.
    if (QLocale::system().textDirection() == Qt::RightToLeft)
        setLayoutDirection(Qt::RightToLeft);

    Image1 = makeImage(this, {0, 0, 816, 300}, MediaFiles::nextPlayerTitlePicture);
    Image2 = makeFooter(this);
    Spielername = makeLabel(this, {276, 258, 517, 30}, tr("Wer ist der Beste ?"), Qt::AlignLeading, true);
    setFontOf(Spielername, QStringLiteral("MS Sans Serif"), 24);
    setTextColour(Spielername, clBlack);
    // The panel starts 8 pixels left of the screen's edge, so the button sits at 712.
    Panel1 = makePanel(this, {-8, 300, 816, 255});
    Image3 = makeImage(Panel1, {1, 1, 814, 253}, MediaFiles::cardsPicture);
    ok = makeButton(Panel1, {720, 200, 75, 25}, tr("Ok"), true);

    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, guarded([this] { okClick(ok); }));
}

void TNaechsterSpieler::okClick(QObject *)
{
    close();
    // The players answer on the game screen behind with the arrow keys, and
    // not every window system hands the keyboard back to it by itself.
    if (Farbabmusterung && Farbabmusterung->SpielLaeuft() && Farbabmusterung->isVisible())
        Farbabmusterung->activateWindow();
}
