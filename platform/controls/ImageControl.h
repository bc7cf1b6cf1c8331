#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

// Shows a picture unscaled at its top-left corner. With transparency on, the
// picture's background colour (its bottom-left pixel) is not drawn.
//
// A shared picture may have a form of twice its size, named as Qt names such
// files ("title@2x.bmp" beside "title.bmp"). Where the window's device pixel
// ratio is above 1 that form is shown in the picture's place; it is looked up
// only when first painted there, so at ratio 1 it costs nothing.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // Shows sharedPicture(fileName), and its form of twice the size where the
    // device pixel ratio is above 1.
    void setSharedPicture(const QString &fileName);
    // A picture decoded once per process and shared by every control that
    // shows it (the screens repeat the same title and footer pictures). The
    // program's own top-down bitmaps are not decoded at all but shown in place,
    // in the form for the language of QLocale() where they have one.
    // A name ending in "@2x" gives the picture a device pixel ratio of 2.
    static QImage sharedPicture(const QString &fileName);
    // Throws PlatformError naming the file when it is missing, no picture, or
    // a bitmap whose pixel data is shorter than its header says.
    void loadFromFile(const QString &fileName);
    // The picture at its own size, whichever form is shown.
    const QImage &picture() const { return m_picture; }

    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void prepare();
    QImage shownForm(const QImage &picture) const;
    const QImage &shownAt(qreal devicePixelRatio);

    QImage m_picture;
    QImage m_shown;
    QString m_fileName; // of a shared picture, whose larger form may be shown
    std::optional<QImage> m_shownLarger; // that form as shown, once looked up
    bool m_transparent = false;
};
