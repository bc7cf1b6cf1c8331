// The floor the start-up benchmark holds the game to: the bare window
// (bare_window.cpp) with one line of text in the start screen's font, "MS
// Sans Serif" at 11 pixels through the program's own font substitutes. A
// program that draws text loads its fonts before the first frame; the bare
// window draws none.

#include "platform/runtime/FontSubstitutes.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(807, 601);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
    QLabel text(QStringLiteral("Start"), &window);
    text.setGeometry(720, 500, 75, 25);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    window.move((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);
    window.show();
    return app.exec();
}
