/*
 * Keeps the playing state of an animation widget: play() stores the frame range and repeat count,
 * and stop() ends the run.
 */
#include "platform/AnimationControl.h"

#include <QPainter>

// Placeholder until the player lands.
AnimationControl::AnimationControl(QWidget *parent) : QWidget(parent) {}
void AnimationControl::setFileName(const QString &fileName)
{
    m_clip = AviClip::read(fileName);
    m_fileName = fileName;
}
void AnimationControl::setTransparent(bool transparent) { m_transparent = transparent; }
void AnimationControl::play(int fromFrame, int toFrame, int repeat)
{
    m_fromFrame = fromFrame;
    m_toFrame = toFrame;
    m_repeatsLeft = repeat;
    m_playing = true;
    emit started();
}
void AnimationControl::stop()
{
    // Stopping an idle control emits nothing.
    if (!m_playing)
        return;
    // Cleared before the signal, so that a slot already sees isPlaying() as false and may call
    // play() again.
    m_playing = false;
    emit stopped();
}
QSize AnimationControl::sizeHint() const { return m_clip.frameSize; }
void AnimationControl::paintEvent(QPaintEvent *) {}
void AnimationControl::advance() {}
void AnimationControl::finishNaturally() {}
