/*
 * Hands finished lines and the header to HistoryFile, at a given path or at the standard one.
 */
#include "measurement/MeasurementFile.h"

#include "highscore/HighScoreLocation.h"
#include "measurement/MeasurementCsv.h"
#include "platform/runtime/PlatformError.h"
#include "results/HistoryFile.h"

QString MeasurementFile::path()
{
    return HighScoreLocation(FileName).path();
}

void MeasurementFile::append(const QString &path, const QByteArray &lines)
{
    HistoryFile::append(path, MeasurementCsv::Header, lines);
}

void MeasurementFile::appendToFile(const QByteArray &lines)
{
    const HighScoreLocation location(FileName);
    // Without the directory this throws before anything is appended, so the caller can keep its
    // lines and try again.
    if (!location.createStateDirectory()) {
        //: %1 is the measurements file's path
        throw PlatformError(tr("Die Messung lässt sich nicht in %1 schreiben.").arg(location.path()));
    }
    append(location.path(), lines);
}
