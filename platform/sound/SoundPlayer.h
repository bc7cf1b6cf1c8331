#pragma once

#include "platform/sound/SoundEngine.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <map>

// Plays one sound file at a time without waiting. open() closes any sound
// still open first; close() with nothing open does nothing. Each file is
// decoded once and kept while it stays the same on disk; the sounds go to the
// one voice of the sound engine, where a new sound cuts off the one before.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }

    // Throws PlatformError naming the file when it is missing or no sound we can play.
    void open();
    // Plays nothing, and says nothing, where there is no sound output.
    void play();
    void close();

    bool isOpen() const { return m_open; }
    int openCount() const { return m_openCount; } // how often open() succeeded
    int playCount() const { return m_playCount; }
    int decodeCount() const { return m_decodeCount; } // how often a file was read

private:
    struct Decoded
    {
        qint64 size = -1;
        QDateTime modified;
        PcmSound sound;
    };
    const PcmSound &decoded(const QString &fileName);

    QString m_fileName;
    std::map<QString, Decoded> m_decoded; // by absolute path
    PcmSound m_sound;
    bool m_open = false;
    int m_openCount = 0;
    int m_playCount = 0;
    int m_decodeCount = 0;
};
