// Writes small valid high score files into the directory given, as the
// fuzzer's starting corpus: records as the game appends them.
#include "fuzz/SeedCorpus.h"
#include "highscore/HighScoreRecord.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

int main(int argc, char *argv[])
{
    const SeedCorpus corpus(argc, argv);
    if (corpus.status() != 0)
        return corpus.status();

    const QByteArray one = HighScoreRecord::format(1234, QStringLiteral("Anna"));

    QByteArray some;
    const std::vector<std::pair<std::int32_t, QString>> wins = {
        {870, QStringLiteral("Jörg Müller")},
        {-40, QStringLiteral("Ça va")},
        {870, QStringLiteral("Zweiter gleich")},
        {0, QString()},
        {std::numeric_limits<std::int32_t>::max(), QString(120, QChar(u'ß'))},
        {std::numeric_limits<std::int32_t>::min(), QStringLiteral("€ und ‰")},
    };
    for (const auto &[score, name] : wins)
        some += HighScoreRecord::format(score, name);

    // More games than the list holds, with ties at its end.
    QByteArray many;
    for (int i = 0; i < 40; ++i)
        many += HighScoreRecord::format((i * 37) % 23 * 10, QStringLiteral("Spieler %1").arg(i));

    // A last record cut short, as a torn write would leave it.
    const QByteArray torn = some + one.left(60);

    const bool written = corpus.write(QStringLiteral("one.hsc"), one) && corpus.write(QStringLiteral("some.hsc"), some)
                         && corpus.write(QStringLiteral("many.hsc"), many)
                         && corpus.write(QStringLiteral("torn.hsc"), torn);
    return written ? 0 : 1;
}
