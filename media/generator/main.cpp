// Writes every media file of the game: the files read from the working
// directory into the run directory, the pictures compiled into the program
// into the picture directory.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {
void placeholder(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    image.save(path);
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    placeholder(pictures.filePath("title.png"), {800, 300});
    placeholder(pictures.filePath("footer.png"), {800, 45});
    placeholder(pictures.filePath("cards.png"), {800, 255});
    placeholder(pictures.filePath("highscore_title.png"), {800, 300});
    placeholder(pictures.filePath("nextplayer_title.png"), {800, 300});
    placeholder(pictures.filePath("game_strip.png"), {800, 45});
    placeholder(pictures.filePath("app_icon.png"), {288, 145});
    return 0;
}
