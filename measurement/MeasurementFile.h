#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>

// The measurements file: every answered trial of a measurement, one line
// each (MeasurementCsv), after one header line. It lies beside the history
// file and follows its rules (HistoryFile): only a regular file, locks
// shared with other copies, a torn line ended before the next lines.
class MeasurementFile
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementFile)
public:
    static constexpr QLatin1StringView FileName{"spektrolino-measurements.csv"};

    static QString path();
    // Throws PlatformError when the lines cannot be written.
    static void append(const QString &path, const QByteArray &lines);
    // The same at path(), making the state directory first.
    static void appendToFile(const QByteArray &lines);
};
