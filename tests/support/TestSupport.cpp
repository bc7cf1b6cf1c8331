/*
 * Helpers that divert error messages into lists, switch the working directory, build small clips
 * and close a screen through its native window. The recorder and the directory take effect on
 * construction and are undone on destruction, so their lifetimes must enclose the code under test.
 */
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

ErrorRecorder::ErrorRecorder()
{
    ErrorDisplay::installSink([this](const QString &caption, const QString &text) {
        captions.append(caption);
        texts.append(text);
    });
}

ErrorRecorder::~ErrorRecorder()
{
    // The sink captures this, so it has to be replaced before the lists go.
    ErrorDisplay::installSink({});
}

TemporaryWorkingDirectory::TemporaryWorkingDirectory()
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory()
{
    QDir::setCurrent(m_previous);
}

void TemporaryWorkingDirectory::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray makeTestClip(int frameCount, QSize size, int microsecondsPerFrame, AviEncoding encoding)
{
    QList<QImage> frames;
    for (int i = 0; i < frameCount; ++i) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(QColor(255, 0, 255));
        QPainter painter(&frame);
        // A two-pixel border keeps the background colour, and hues divide the circle evenly: four
        // frames get 0, 90, 180 and 270.
        painter.fillRect(QRect(QPoint(2, 2), size - QSize(4, 4)),
                         QColor::fromHsv(i * 360 / qMax(1, frameCount) % 360, 200, 200));
        painter.end();
        frames.append(frame);
    }
    return writeAvi(frames, microsecondsPerFrame, encoding);
}

bool closeFromOutside(QWidget *screen)
{
    QWindow *window = screen->window()->windowHandle();
    if (window == nullptr)
        return false;
    window->close();
    return !screen->isVisible();
}
