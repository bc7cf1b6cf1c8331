#include "platform/runtime/Centring.h"

#include <QTest>
#include <QWidget>

// Screens are centred on the whole virtual desktop, truncating toward zero.
class CentringTest : public QObject
{
    Q_OBJECT
private slots:
    void placesWindowInTheMiddle_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1024x768, 808 wide") << QSize(1024, 768) << QSize(808, 601) << QPoint(108, 83);
        QTest::newRow("1024x768, start screen") << QSize(1024, 768) << QSize(807, 601) << QPoint(108, 83);
        QTest::newRow("1024x768, high score") << QSize(1024, 768) << QSize(810, 601) << QPoint(107, 83);
        QTest::newRow("800x600, 808 wide") << QSize(800, 600) << QSize(808, 601) << QPoint(-4, 0);
        QTest::newRow("800x600, start screen") << QSize(800, 600) << QSize(807, 601) << QPoint(-3, 0);
        QTest::newRow("800x600, high score") << QSize(800, 600) << QSize(810, 601) << QPoint(-5, 0);
        QTest::newRow("two monitors side by side") << QSize(2048, 768) << QSize(808, 601) << QPoint(620, 83);
    }
    void placesWindowInTheMiddle()
    {
        QFETCH(QSize, desktop);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredTopLeft(desktop, window), topLeft);
    }

    // A desktop size set for a test holds while it lives; nested ones give
    // back the size before them.
    void desktopOverridesNestAndEnd()
    {
        const QSize real = virtualDesktopSize();
        {
            DesktopSizeOverride large(QSize(2048, 768));
            {
                DesktopSizeOverride small(QSize(800, 600));
                QCOMPARE(virtualDesktopSize(), QSize(800, 600));
            }
            QCOMPARE(virtualDesktopSize(), QSize(2048, 768));
        }
        QCOMPARE(virtualDesktopSize(), real);
    }

    // A window is moved to the centre of the desktop by its own size.
    void centreOnDesktopMovesTheWindow()
    {
        DesktopSizeOverride desktop(QSize(1024, 768));
        QWidget window;
        window.resize(807, 601);
        centreOnDesktop(window);
        QCOMPARE(window.pos(), QPoint(108, 83));
    }
};

QTEST_MAIN(CentringTest)
#include "tst_centring.moc"
