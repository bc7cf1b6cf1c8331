#pragma once

#include "platform/AviClip.h"

#include <QTimer>
#include <QWidget>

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
    // control then keeps no clip.
    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }

    // With transparency on, the clip's background colour is not drawn.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }

    // Frames are 1-based and inclusive; repeat >= 1.
    void play(int fromFrame, int toFrame, int repeat);
    void stop();

    bool isPlaying() const { return m_playing; }
    int frameCount() const { return m_clip.frames.size(); }
    int currentFrame() const { return m_currentFrame; } // 1-based, 0 without a clip
    QSize sizeHint() const override;

signals:
    void started();
    void stopped();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();
    void finishNaturally();

    QString m_fileName;
    AviClip m_clip;
    QList<QImage> m_maskedFrames; // frames with the background made transparent
    QTimer m_timer;
    bool m_transparent = false;
    bool m_playing = false;
    int m_fromFrame = 1;
    int m_toFrame = 1;
    int m_repeatsLeft = 0;
    int m_currentFrame = 0;
};
