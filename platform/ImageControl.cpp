#include "platform/ImageControl.h"

#include "platform/PlatformError.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>

ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    prepare();
}

QImage ImageControl::sharedPicture(const QString &fileName)
{
    static QHash<QString, QImage> decoded;
    auto found = decoded.constFind(fileName);
    if (found == decoded.constEnd())
        found = decoded.insert(fileName, QImage(fileName));
    return *found;
}

void ImageControl::loadFromFile(const QString &fileName)
{
    QImage picture;
    if (!QFileInfo(fileName).isFile() || !picture.load(fileName))
        throw PlatformError(QStringLiteral("Das Bild \"%1\" kann nicht geöffnet werden.").arg(fileName));
    setPicture(picture);
}

void ImageControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
    prepare();
}

QSize ImageControl::sizeHint() const
{
    return m_picture.isNull() ? QSize(0, 0) : m_picture.size();
}

void ImageControl::prepare()
{
    if (m_picture.isNull() || !m_transparent) {
        m_shown = m_picture;
    } else {
        m_shown = m_picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb background = m_shown.pixel(0, m_shown.height() - 1);
        for (int y = 0; y < m_shown.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_shown.scanLine(y));
            for (int x = 0; x < m_shown.width(); ++x) {
                if (line[x] == background)
                    line[x] = 0;
            }
        }
    }
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}
