#include "game/Farbabmiusterung1.h"

#include "game/MediaFiles.h"
#include "game/Tafel1.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/ShapeControl.h"
#include "platform/controls/TitleStrip.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/ProcessRandom.h"
#include "platform/sound/SoundPlayer.h"

#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

TFarbabmusterung *Farbabmusterung = nullptr;
ImageControl **Uhren = nullptr;
bool BossModus = false;
std::int32_t UhrAngehalten = 0;

TFarbabmusterung::TFarbabmusterung(QWidget *parent)
    : FormWindow(QSize(808, 601), QStringLiteral("Farbabmusterung"), tr("Farbabmusterung"), parent)
{
    baueLayout();
    baueTasten();
    ProcessRandom::seedFromClock();
}

TFarbabmusterung::~TFarbabmusterung()
{
    // A game still running at program end goes with the screen; its model
    // objects are released so that nothing points into the freed controls.
    if (SpielLaeuft())
        spielAbbrechen(false);
    if (Farbabmusterung == this)
        Farbabmusterung = nullptr;
}

void TFarbabmusterung::baueLayout()
{
    Image1 = new ImageControl(this);
    Image1->setGeometry(0, 0, 816, 48);
    Image1->setSharedPicture(MediaFiles::gameStripPicture);

    Image2 = new ImageControl(this);
    Image2->setGeometry(0, 553, 800, 48);
    Image2->setSharedPicture(MediaFiles::footerPicture);

    // An invisible hot spot over the footer that switches the answer display.
    Boss = new QLabel(this);
    Boss->setGeometry(32, 568, 33, 25);
    Boss->installEventFilter(this);

    Panel1 = new BevelPanel(this, QRect(0, 45, 816, 508));

    MediaPlayer = new SoundPlayer(this);

    GroupBox1 = makeGroupBox(Panel1, QRect(435, 371, 278, 127));
    Uhr = new AnimationControl(GroupBox1);
    Uhr->setGeometry(11, 18, 119, 99);
    connect(Uhr, &AnimationControl::started, this, guarded([this] { UhrStart(Uhr); }));
    connect(Uhr, &AnimationControl::stopped, this, guarded([this] { UhrStop(Uhr); }));

    const TitleStrip uhrTitel = makeTitleStrip(Panel1, QRect(435, 355, 278, 25), QRect(2, 7, 274, 16),
                                               tr(" Verbleibende Zeit"), true);
    GroupBox2 = uhrTitel.box;
    StaticText1 = uhrTitel.text;

    Testfeld = makeGroupBox(Panel1, QRect(15, 23, 407, 476));
    Testfeld->installEventFilter(this);
    setzeFeldfarbe(clBtnFace);

    const TitleStrip feldTitel = makeTitleStrip(Panel1, QRect(15, 10, 407, 25), QRect(2, 7, 403, 16), tr(" Spielfeld"),
                                                true);
    GroupBox3 = feldTitel.box;
    StaticText2 = feldTitel.text;

    Ende = new QPushButton(tr("Zurück"), this);
    Ende->setGeometry(720, 500, 75, 25);
    connect(Ende, &QPushButton::clicked, this, guarded([this] { EndeClick(Ende); }));
}

// The arrows are shortcuts of this window: they come before the focused
// control, so they answer instead of moving the focus off "Zurück", which
// keeps Space and Enter. They act only while this screen is the active one.
void TFarbabmusterung::baueTasten()
{
    for (const Qt::Key taste : {Qt::Key_Left, Qt::Key_Right}) {
        auto *kurzwahl = new QShortcut(QKeySequence(taste), this);
        kurzwahl->setContext(Qt::WindowShortcut);
        // A held mouse button presses once; so does a held key.
        kurzwahl->setAutoRepeat(false);
        connect(kurzwahl, &QShortcut::activated, this, guarded([this, taste] { FormKeyDown(this, taste); }));
    }
}

// A key answers as the mouse does: through the patch's own press handler.
void TFarbabmusterung::FormKeyDown(QObject *, int taste)
{
    if (!SpielLaeuft() || (taste != Qt::Key_Left && taste != Qt::Key_Right))
        return;
    TTafel *tafel = tafelAufDerSeite(taste == Qt::Key_Left);
    if (!tafel)
        return;
    const QPoint mitte = tafel->Flaeche->rect().center();
    tafel->FlaecheMouseDown(tafel->Flaeche, Qt::NoButton, Qt::NoModifier, mitte.x(), mitte.y());
}

// The patch of the pair on show that stands further left, or right, on the
// field; none while the pair is not on show.
TTafel *TFarbabmusterung::tafelAufDerSeite(bool links) const
{
    TTafel *erste = Tafeln[ErsteTafel];
    TTafel *zweite = Tafeln[ZweiteTafel];
    if (!erste || !zweite || erste->Flaeche->isHidden() || zweite->Flaeche->isHidden())
        return nullptr;
    const bool ersteLinks = erste->Flaeche->x() <= zweite->Flaeche->x();
    return links == ersteLinks ? erste : zweite;
}

void TFarbabmusterung::setzeFeldfarbe(PackedColour farbe)
{
    m_feldfarbe = farbe;
    setBackgroundColour(Testfeld, farbe);
}

// A click is a press and a release of the left button on the control itself.
// On the play field a press that reaches it from a control lying on it (a
// mode label, which has no handler of its own) is no click on the field.
bool TFarbabmusterung::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Testfeld && watched != Boss)
        return FormWindow::eventFilter(watched, event);

    const QEvent::Type art = event->type();
    if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonDblClick && art != QEvent::MouseButtonRelease)
        return FormWindow::eventFilter(watched, event);

    auto *maus = static_cast<QMouseEvent *>(event);
    auto *control = static_cast<QWidget *>(watched);
    const QPoint stelle = maus->position().toPoint();
    if (maus->button() != Qt::LeftButton)
        return false;

    if (art != QEvent::MouseButtonRelease) {
        const bool aufDemControl = control != Testfeld || !Testfeld->childAt(stelle);
        m_gedrueckt = aufDemControl ? watched : nullptr;
        return aufDemControl;
    }

    if (m_gedrueckt != watched)
        return false;
    m_gedrueckt = nullptr;
    if (control->rect().contains(stelle)) {
        if (watched == Testfeld)
            HandlerGuard::run([this] { TestfeldClick(Testfeld); });
        else
            HandlerGuard::run([this] { BossClick(Boss); });
    }
    return true;
}
