/*
 * Renders a ShapeControl off screen and checks its pixels, then sends it mouse presses and checks
 * the signal it emits. The paint test takes a grabbed image from a helper, finds the outline by
 * scanning inwards from both sides of the middle row, and compares single pixels with two fixed
 * colours. Both tests are data-driven: Qt Test runs the slot ending in _data first, then calls the
 * test once for each row it added. Each run builds its own widgets, so no state passes between
 * rows.
 */
#include "platform/controls/PackedColour.h"
#include "platform/controls/ShapeControl.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

constexpr PackedColour fill = packColour(200, 100, 50);
constexpr PackedColour background = packColour(30, 160, 90);

// The limit separates the black pen from both test colours while allowing for a blended edge: the
// fill fails on red (200) and green (100), the background on green (160) and blue (90, since the
// comparison is strict).
bool isDark(QRgb pixel)
{
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The shape painted on a parent of the background colour, as the play field shows it.
QImage paintShape(ShapeType shape, QSize size)
{
    QWidget parent;
    // Parent and control have the same size and origin, so image coordinates are also control
    // coordinates and can be compared directly with the expected outline.
    parent.resize(size);
    setBackgroundColour(&parent, background);
    // The parent owns the control and deletes it on return; the grabbed image is a separate copy
    // that outlives both.
    auto *control = new ShapeControl(&parent);
    control->setGeometry(QRect(QPoint(0, 0), size));
    control->setShape(shape);
    control->setBrushColour(fill);
    return parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel from the left (or the right) on row y that is not background.
int firstNonBackground(const QImage &image, int y, bool fromLeft)
{
    const QRgb backgroundPixel = toQColor(background).rgb();
    for (int i = 0; i < image.width(); ++i) {
        const int x = fromLeft ? i : image.width() - 1 - i;
        if (image.pixel(x, y) != backgroundPixel)
            return x;
    }
    return -1;
}

} // namespace

class ShapeControlTest : public QObject
{
    Q_OBJECT
private slots:
    void paintsEachOutline_data()
    {
        QTest::addColumn<ShapeType>("shape");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("outline"); // where the outline must stand
        QTest::addColumn<bool>("roundCorners");

        const QRect full(0, 0, 75, 75);
        const QRect wide(0, 0, 75, 40);
        // The square forms use the shorter side, 40, and centre it: (75 - 40) / 2 = 17.5, taken
        // here as 18, so the outline covers columns 18 to 57.
        const QRect centredSquare(18, 0, 40, 40);
        QTest::newRow("rectangle 75x75") << stRectangle << QSize(75, 75) << full << false;
        QTest::newRow("rectangle 75x40") << stRectangle << QSize(75, 40) << wide << false;
        QTest::newRow("square 75x75") << stSquare << QSize(75, 75) << full << false;
        QTest::newRow("square 75x40") << stSquare << QSize(75, 40) << centredSquare << false;
        QTest::newRow("round rect 75x75") << stRoundRect << QSize(75, 75) << full << true;
        QTest::newRow("round rect 75x40") << stRoundRect << QSize(75, 40) << wide << true;
        QTest::newRow("round square 75x75") << stRoundSquare << QSize(75, 75) << full << true;
        QTest::newRow("round square 75x40") << stRoundSquare << QSize(75, 40) << centredSquare << true;
        QTest::newRow("ellipse 75x75") << stEllipse << QSize(75, 75) << full << true;
        QTest::newRow("ellipse 75x40") << stEllipse << QSize(75, 40) << wide << true;
        QTest::newRow("circle 75x75") << stCircle << QSize(75, 75) << full << true;
        QTest::newRow("circle 75x40") << stCircle << QSize(75, 40) << centredSquare << true;
    }
    // The shape is filled with its colour, outlined in black inside its area,
    // and leaves the parent's colour outside the outline: beside the centred
    // square of the square forms and in the corners of the rounded ones.
    void paintsEachOutline()
    {
        QFETCH(ShapeType, shape);
        QFETCH(QSize, size);
        QFETCH(QRect, outline);
        QFETCH(bool, roundCorners);

        const QImage image = paintShape(shape, size);
        const QRgb backgroundPixel = toQColor(background).rgb();
        // This must come before the scans: a centre in the fill colour proves that the middle row
        // is not all background, so neither scan can return -1.
        QCOMPARE(image.pixel(outline.center()), toQColor(fill).rgb());

        const int middle = outline.center().y();
        const int left = firstNonBackground(image, middle, true);
        const int right = firstNonBackground(image, middle, false);
        // One pixel of tolerance absorbs the rounding of a centred outline; for left = 18, columns
        // 17 to 19 pass.
        QVERIFY2(qAbs(left - outline.left()) <= 1, qPrintable(QString::number(left)));
        QVERIFY2(qAbs(right - outline.right()) <= 1, qPrintable(QString::number(right)));
        QVERIFY(isDark(image.pixel(left, middle)));
        QVERIFY(isDark(image.pixel(right, middle)));
        // The pen stays inside the control.
        QVERIFY(isDark(image.pixel(outline.center().x(), 0)));
        // The top and bottom rows suit every case because each expected outline is as high as its
        // control, even where it is narrower.
        QVERIFY(isDark(image.pixel(outline.center().x(), size.height() - 1)));

        if (roundCorners) {
            QCOMPARE(image.pixel(outline.topLeft()), backgroundPixel);
            QCOMPARE(image.pixel(outline.bottomRight()), backgroundPixel);
        } else {
            QVERIFY(isDark(image.pixel(outline.topLeft())));
            QVERIFY(isDark(image.pixel(outline.bottomRight())));
        }
    }

    // A press of any button anywhere in the control is reported with its
    // button, modifiers and position, also beside a round outline.
    void reportsPressesOfEveryButton_data()
    {
        QTest::addColumn<ShapeType>("shape");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("left") << stRectangle << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(10, 20);
        QTest::newRow("right with shift")
            << stRoundRect << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(37, 37);
        // Like the circle's corner below, this point lies outside the curve: from the centre near
        // (37, 37) it is about 39 pixels away, while the radius is about 37.
        QTest::newRow("middle with control")
            << stEllipse << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(60, 5);
        QTest::newRow("corner of a circle") << stCircle << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(1, 1);
    }
    void reportsPressesOfEveryButton()
    {
        QFETCH(ShapeType, shape);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPoint, position);

        ShapeControl control;
        control.resize(75, 75);
        control.setShape(shape);
        // The spy has to be connected before the press, since it records only later emissions.
        QSignalSpy pressed(&control, &ShapeControl::mousePressed);
        QTest::mousePress(&control, button, modifiers, position);

        // A failed comparison leaves the test here, so the reads of the first emission below never
        // index an empty list.
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), button);
        QCOMPARE(pressed.at(0).at(1).value<Qt::KeyboardModifiers>(), modifiers);
        QCOMPARE(pressed.at(0).at(2).toPoint(), position);
    }
};

QTEST_MAIN(ShapeControlTest)
#include "tst_shapecontrol.moc"
