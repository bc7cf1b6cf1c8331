#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture unscaled at its top-left corner. With transparency on, the
// picture's background colour (its bottom-left pixel) is not drawn.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // A picture decoded once per process and shared by every control that
    // shows it (the screens repeat the same title and footer pictures). The
    // program's own top-down bitmaps are not decoded at all but shown in place.
    static QImage sharedPicture(const QString &fileName);
    // Throws PlatformError naming the file when it is missing, no picture, or
    // a bitmap whose pixel data is shorter than its header says.
    void loadFromFile(const QString &fileName);
    const QImage &picture() const { return m_picture; }

    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void prepare();

    QImage m_picture;
    QImage m_shown;
    bool m_transparent = false;
};
