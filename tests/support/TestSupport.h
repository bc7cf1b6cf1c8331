#pragma once

#include "media/writers/AviWriter.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/sound/SoundDevices.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;

// Records what the error display would show instead of opening message boxes.
class ErrorRecorder
{
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder &) = delete;
    ErrorRecorder &operator=(const ErrorRecorder &) = delete;

    QStringList captions;
    QStringList texts;
};

// A sound device count of our choosing.
class FakeSoundDevices : public SoundDeviceQuery
{
public:
    FakeSoundDevices(int wave, int midi)
        : m_wave(wave)
        , m_midi(midi)
    {
    }
    int waveOutputCount() const override { return m_wave; }
    int midiOutputCount() const override { return m_midi; }

private:
    int m_wave;
    int m_midi;
};

// Makes a temporary directory the working directory while it lives, and
// restores the previous one afterwards.
class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory();
    ~TemporaryWorkingDirectory();
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory &) = delete;
    TemporaryWorkingDirectory &operator=(const TemporaryWorkingDirectory &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A small clip of frameCount frames of size, one colour per frame on a
// background colour, for tests that need a clip to play quickly.
QByteArray makeTestClip(int frameCount, QSize size, int microsecondsPerFrame,
                        AviEncoding encoding = AviEncoding::Dib24);

// Closes a screen as the window manager does (its close on the keyboard or
// in the taskbar): through the program's window, which closes the screen on
// top, not a button of ours. Returns whether the screen closed; a screen
// never shown has no window.
bool closeFromOutside(QWidget *screen);
