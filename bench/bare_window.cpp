// The yardstick for the start-up and memory benchmarks: the least a Qt 6
// Widgets program does to show a window like the start screen (an empty,
// frameless, white 807 x 601 window, centred on the desktop).

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(807, 601);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    window.move((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);
    window.show();
    return app.exec();
}
