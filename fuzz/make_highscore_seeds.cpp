// Writes small valid high score files into the directory given, as the
// fuzzer's starting corpus: records as the game appends them.
#include "highscore/HighScoreDatei.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

bool schreiben(const QDir &verzeichnis, const char *name, const QByteArray &inhalt)
{
    QFile datei(verzeichnis.filePath(QString::fromLatin1(name)));
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QDir verzeichnis(QString::fromLocal8Bit(argv[1]));
    if (!verzeichnis.mkpath("."))
        return 1;

    const QByteArray einer = HighScoreDatei::satz(1234, QStringLiteral("Anna"));

    QByteArray einige;
    const std::vector<std::pair<std::int32_t, QString>> spiele = {
        {870, QStringLiteral("Jörg Müller")},  {-40, QStringLiteral("Ça va")},
        {870, QStringLiteral("Zweiter gleich")}, {0, QString()},
        {std::numeric_limits<std::int32_t>::max(), QString(120, QChar(u'ß'))},
        {std::numeric_limits<std::int32_t>::min(), QStringLiteral("€ und ‰")},
    };
    for (const auto &[punkte, name] : spiele)
        einige += HighScoreDatei::satz(punkte, name);

    // More games than the list holds, with ties at its end.
    QByteArray viele;
    for (int i = 0; i < 40; ++i)
        viele += HighScoreDatei::satz((i * 37) % 23 * 10, QStringLiteral("Spieler %1").arg(i));

    // A last record cut short, as a torn write would leave it.
    const QByteArray abgeschnitten = einige + einer.left(60);

    const bool geschrieben = schreiben(verzeichnis, "einer.hsc", einer) && schreiben(verzeichnis, "einige.hsc", einige)
                             && schreiben(verzeichnis, "viele.hsc", viele)
                             && schreiben(verzeichnis, "abgeschnitten.hsc", abgeschnitten);
    return geschrieben ? 0 : 1;
}
