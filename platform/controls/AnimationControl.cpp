#include "platform/controls/AnimationControl.h"

#include "platform/runtime/HandlerGuard.h"
#include "platform/runtime/PlatformError.h"

#include <QPainter>

#include <limits>

AnimationControl::AnimationControl(QWidget *parent)
    : QWidget(parent)
{
    // Transparent frames must show the parent: never fill our background.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationControl::advance);
}

void AnimationControl::setFileName(const QString &fileName)
{
    stop();
    closeClip();
    if (fileName.isEmpty())
        return;
    m_clip = SharedClip::open(fileName); // on error the control stays without a clip
    m_fileName = fileName;
    m_currentFrame = 1;
    resize(m_clip->frameSize());
    updateGeometry();
    update();
}

void AnimationControl::closeClip()
{
    m_clip.reset();
    m_fileName.clear();
    m_currentFrame = 0;
    update();
}

void AnimationControl::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    update();
}

void AnimationControl::play(int fromFrame, int toFrame, int repeat)
{
    if (frameCount() == 0)
        throw PlatformError(tr("Die Animation kann nicht abgespielt werden: es ist keine Datei geöffnet."));
    const int last = frameCount();
    const int from = qBound(1, fromFrame, last);
    const int to = qBound(1, toFrame, last);
    if (from > to)
        //: %1 is the clip's file, %2 and %3 the first and the last frame asked for
        throw PlatformError(tr("Die Animation \"%1\" kann die Bilder %2 bis %3 nicht abspielen.")
                                .arg(m_fileName, QString::number(fromFrame), QString::number(toFrame)));
    m_fromFrame = from;
    m_toFrame = to;
    m_stepCount = qint64(to - from + 1) * qMax(1, repeat);
    m_step = 0;
    m_currentFrame = from;
    m_playing = true;
    m_clock.start();
    scheduleNextFrame();
    update();
    emit started();
}

void AnimationControl::stop()
{
    if (!m_playing)
        return;
    m_timer.stop();
    m_playing = false;
    emit stopped();
}

// The next frame is due when the one on show has had its frame time,
// counted from the start of the play, so rounding to milliseconds never
// adds up over a long play.
void AnimationControl::scheduleNextFrame()
{
    const qint64 dueMicroseconds = (m_step + 1) * qint64(m_clip->microsecondsPerFrame());
    const qint64 elapsedMicroseconds = m_clock.nsecsElapsed() / 1000;
    const qint64 waitMilliseconds = qMax<qint64>(0, (dueMicroseconds - elapsedMicroseconds + 999) / 1000);
    m_timer.start(int(qMin<qint64>(waitMilliseconds, std::numeric_limits<int>::max())));
}

void AnimationControl::advance()
{
    if (!m_playing)
        return;
    const qint64 step = m_clock.nsecsElapsed() / 1000 / m_clip->microsecondsPerFrame();
    if (step >= m_stepCount) {
        finishNaturally();
        return;
    }
    if (step > m_step) {
        // Frames whose time has passed (a busy event loop) are skipped.
        m_step = step;
        m_currentFrame = m_fromFrame + int(step % (m_toFrame - m_fromFrame + 1));
        update(); // a hidden control keeps time but does not paint
    }
    scheduleNextFrame();
}

void AnimationControl::finishNaturally()
{
    m_timer.stop();
    m_playing = false;
    m_currentFrame = m_toFrame; // the last frame stays on show
    update();
    // Never inside another handler of ours; dropped if we are destroyed first.
    HandlerGuard::notify(this, [this] { emit stopped(); });
}

QSize AnimationControl::sizeHint() const
{
    return frameCount() == 0 ? QWidget::sizeHint() : m_clip->frameSize();
}

void AnimationControl::paintEvent(QPaintEvent *)
{
    if (m_currentFrame < 1 || m_currentFrame > frameCount())
        return;
    const QImage &frame = m_clip->frames().at(m_currentFrame - 1);
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(QRect(QPoint(0, 0), frame.size()), QColor::fromRgb(m_clip->backgroundColour()));
    painter.drawImage(QPoint(0, 0), frame);
}
