#pragma once

#include <QImage>
#include <QLocale>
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
//
// A shared picture is unpacked when it is first needed (painted, or asked
// for), so a screen built but never shown holds none of its pictures' memory.
// A screen covered by the next one lets go of them (letGoOfPicture); the
// window's own copy of what it painted goes on showing them.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // Shows sharedPicture(fileName), and its form of twice the size where the
    // device pixel ratio is above 1.
    void setSharedPicture(const QString &fileName);
    // A picture decoded once and shared by every control that shows it (the
    // screens repeat the same title and footer pictures), while one holds it.
    // The program's own top-down bitmaps are shown in place or unpacked (see
    // ResourceBitmap), in the form for the locale's language where they have
    // one. A name ending in "@2x" gives the picture a device pixel ratio of 2.
    static QImage sharedPicture(const QString &fileName, const QLocale &locale = QLocale());
    // Throws PlatformError naming the file when it is missing, no picture, or
    // a bitmap whose pixel data is shorter than its header says.
    void loadFromFile(const QString &fileName);
    // The picture at its own size, whichever form is shown.
    const QImage &picture() const;

    // Lets go of an unpacked shared picture until it is needed again.
    void letGoOfPicture();

    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void prepare();
    void decodeShared() const;
    static void forgetUnheldPictures();
    QImage shownForm(const QImage &picture) const;
    const QImage &shownAt(qreal devicePixelRatio);

    mutable QImage m_picture;
    mutable std::optional<QImage> m_shown; // m_picture as shown, once needed
    QString m_fileName;                    // of a shared picture, whose larger form may be shown
    QLocale m_locale;                      // whose form of the shared picture is shown
    mutable bool m_decoded = true;         // false while a shared picture waits to be unpacked
    std::optional<QImage> m_shownLarger;   // that form as shown, once looked up
    bool m_transparent = false;
};
