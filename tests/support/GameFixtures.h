#pragma once

#include "app/ScreenSet.h"
#include "game/Farbabmiusterung1.h"
#include "game/Hardware1.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "game/MediaFiles.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "highscore/HighScore1.h"
#include "media/writers/BmpWriter.h"
#include "media/writers/WavWriter.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/Pause.h"
#include "platform/sound/SoundDevices.h"
#include "screens/Gewonnen1.h"
#include "screens/NaechsterSpieler1.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

// The game's media as small, fast files in the working directory.
namespace gamemedia {

inline constexpr int RevealFrames = 13;
inline const QSize RevealSize(75, 75);
inline const QSize ClockSize(100, 90);
inline const QSize IconSize(30, 30);

// One frame of this length makes a clock unit that never ends by itself
// during a test (tests end units with endClockUnit).
inline constexpr int SlowFrameMicroseconds = 10'000'000;
inline constexpr int FastFrameMicroseconds = 1000;

inline void writeRevealClip(const TemporaryWorkingDirectory &dir)
{
    dir.write(MediaFiles::revealClip, makeTestClip(RevealFrames, RevealSize, 1000));
}

inline void writeClock(const TemporaryWorkingDirectory &dir, int microsecondsPerFrame)
{
    dir.write(MediaFiles::clockClip, makeTestClip(MediaFiles::clockFrames, ClockSize, microsecondsPerFrame));
    QImage icon(IconSize, QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    painter.setBrush(Qt::darkBlue);
    painter.drawEllipse(icon.rect().adjusted(2, 2, -3, -3));
    painter.end();
    dir.write(MediaFiles::clockPicture, writeBmp24(icon));
}

inline void writeSounds(const TemporaryWorkingDirectory &dir)
{
    QList<qint16> samples;
    for (int i = 0; i < 400; ++i)
        samples.append(qint16((i % 16 < 8) ? 3000 : -3000));
    const QByteArray wav = writeWav(samples, 8000);
    for (const char *name : MediaFiles::cues)
        dir.write(QString::fromLatin1(name), wav);
}

} // namespace gamemedia

// Everything a game needs, as the program has it once start-up is done: the
// program's screens from ScreenSet (with the model objects the setup screen
// owns) and fast media in a temporary working directory that TEMP names too.
class GameFixture
{
public:
    struct Options
    {
        int players = 1;
        int grade = 0;
        bool sound = false;
        int clockMicrosecondsPerFrame = gamemedia::SlowFrameMicroseconds;
        bool media = true;
    };

    GameFixture()
        : GameFixture(Options{})
    {
    }
    explicit GameFixture(const Options &options)
    {
        if (qEnvironmentVariableIsSet("TEMP"))
            m_previousTemp = qgetenv("TEMP");
        qputenv("TEMP", QFile::encodeName(dir.path()));
        if (options.media) {
            gamemedia::writeRevealClip(dir);
            gamemedia::writeClock(dir, options.clockMicrosecondsPerFrame);
            gamemedia::writeSounds(dir);
        }

        // The sound switch asks for the outputs once, when the setup screen is built.
        SoundDeviceQuery::install(&devices);
        screens = std::make_unique<ScreenSet>();
        screens->createHiddenScreens();
        SoundDeviceQuery::install(nullptr);

        Konfiguration->SpielerName[0] = QStringLiteral("Anna");
        Konfiguration->SpielerName[1] = QStringLiteral("Bernd");
        Konfiguration->AnzahlSpieler = options.players;
        Konfiguration->Schwierigkeitsstufe = options.grade;
        Konfiguration->WendeVorgabeAn(options.grade);
        Tonausgabe->TonAn = options.sound ? 1 : 0;
    }

    ~GameFixture()
    {
        if (Farbabmusterung && Farbabmusterung->SpielLaeuft()) {
            UhrAngehalten = 1;
            Farbabmusterung->Uhr->stop();
            Farbabmusterung->Spielende();
        }
        screens.reset();
        if (m_previousTemp)
            qputenv("TEMP", *m_previousTemp);
        else
            qunsetenv("TEMP");
    }

    GameFixture(const GameFixture &) = delete;
    GameFixture &operator=(const GameFixture &) = delete;

    TFarbabmusterung *screen() const { return Farbabmusterung; }

    // As the setup screen's Ok starts a game: through the handler guard.
    void start() const
    {
        HandlerGuard::run([] { Farbabmusterung->Spielstart(); });
    }

    TSpieler &player(int index) const { return *Spielerliste[index]; }
    TSpieler &activePlayer() const { return *Spielerliste[Farbabmusterung->AktiverSpieler - 1]; }
    TTafel &first() const { return *Tafeln[Farbabmusterung->ErsteTafel]; }
    TTafel &second() const { return *Tafeln[Farbabmusterung->ZweiteTafel]; }
    TTafel &brighter() const { return first().Modus > second().Modus ? first() : second(); }
    TTafel &darker() const { return first().Modus > second().Modus ? second() : first(); }

    // A press of the left button on a patch, as the player makes it.
    static void press(TTafel &patch) { QTest::mouseClick(patch.Flaeche, Qt::LeftButton); }
    void pressBrighter() const { press(brighter()); }
    void pressDarker() const { press(darker()); }

    // The arrow key that answers with this patch of the pair on show.
    Qt::Key arrowFor(const TTafel &patch) const
    {
        const TTafel &other = &patch == &first() ? second() : first();
        return patch.Flaeche->x() < other.Flaeche->x() ? Qt::Key_Left : Qt::Key_Right;
    }

    // A key as the window system delivers it: to the window that has the
    // keyboard, if any.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWindow *window = QGuiApplication::focusWindow())
            QTest::keyClick(window, key, modifiers);
    }

    // A click on the play field beside the patches: the patches never reach
    // the left 30 pixels of the field.
    void clickField() const { QTest::mouseClick(Farbabmusterung->Testfeld, Qt::LeftButton, {}, QPoint(5, 240)); }

    // The end of the clock's current time unit, delivered as the clock
    // delivers it: through the handler guard, after any running handler.
    static void endClockUnit()
    {
        HandlerGuard::notify(Farbabmusterung->Uhr, [] { Farbabmusterung->Uhr->stop(); });
    }

    // Lets the event loop delete what the game handed to it.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TemporaryWorkingDirectory dir;
    ErrorRecorder errors;
    Pause::Shorten pause{0};
    FakeSoundDevices devices{1, 0};
    std::unique_ptr<ScreenSet> screens;

private:
    std::optional<QByteArray> m_previousTemp;
};

// Closes the winner screen from its own modal loop with its Ok button, after
// running atShow (which may check what holds while the screen is up).
class WinnerScreenCloser : public QObject
{
public:
    explicit WinnerScreenCloser(std::function<void()> atShow = {})
        : m_atShow(std::move(atShow))
    {
        Gewonnen->installEventFilter(this);
    }
    ~WinnerScreenCloser() override
    {
        if (Gewonnen)
            Gewonnen->removeEventFilter(this);
    }

    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == Gewonnen && event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, this, [this] {
                if (m_atShow)
                    m_atShow();
                Gewonnen->ok->click();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_atShow;
};
