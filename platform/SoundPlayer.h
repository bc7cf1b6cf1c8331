#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;

// Plays one sound file at a time without waiting. open() closes any sound
// still open first; close() with nothing open does nothing.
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
    void play();
    void close();

    bool isOpen() const { return m_open; }
    // The open sound is still being read in the background (tests wait for
    // it before they remove the file).
    bool isLoading() const;
    int openCount() const { return m_openCount; } // how often open() succeeded
    int playCount() const { return m_playCount; }

private:
    QString m_fileName;
    std::unique_ptr<QSoundEffect> m_effect;
    bool m_open = false;
    int m_openCount = 0;
    int m_playCount = 0;
};
