#pragma once

#include "platform/files/SharedClip.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

// Plays a frame range of an AVI clip a number of times over its parent.
// Setting the file name opens the clip at once and takes its frame size.
// Start event: inside play(). Stop event: inside stop() when the program
// stops it, or at the natural end, delivered through HandlerGuard::notify so
// it never runs inside another handler of ours.
class AnimationControl : public QWidget
{
    Q_OBJECT
public:
    explicit AnimationControl(QWidget *parent = nullptr);

    // Throws PlatformError naming the file when it cannot be opened; the
    // control then keeps no clip and its file name is empty. A running play
    // is stopped first (with its stop event). An empty name just closes the clip.
    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }

    // With transparency on, the clip's background colour is not drawn.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }

    // Frames are 1-based and inclusive, clamped to the clip; repeat >= 1
    // (smaller counts play once). Throws PlatformError without a clip or
    // when fromFrame lies after toFrame. Playing again while playing restarts
    // with the new range without a stop event.
    void play(int fromFrame, int toFrame, int repeat);
    void stop();

    bool isPlaying() const { return m_playing; }
    int frameCount() const { return m_clip ? int(m_clip->frames().size()) : 0; }
    int currentFrame() const { return m_currentFrame; } // 1-based, 0 without a clip
    QSize sizeHint() const override;

signals:
    void started();
    void stopped();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();
    void scheduleNextFrame();
    void finishNaturally();
    void closeClip();

    QString m_fileName;
    std::shared_ptr<const SharedClip> m_clip; // null without a clip
    QTimer m_timer;
    QElapsedTimer m_clock; // time since play() started, so the frames never drift
    bool m_transparent = false;
    bool m_playing = false;
    int m_fromFrame = 1;
    int m_toFrame = 1;
    qint64 m_stepCount = 0; // frames to show in the whole play, repeats included
    qint64 m_step = 0;      // 0-based index of the frame on show within the play
    int m_currentFrame = 0;
};
