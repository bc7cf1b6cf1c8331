#pragma once

#include <QByteArray>
#include <QString>

// One generated file: its name and its exact bytes.
struct MediaFile
{
    QString name;
    QByteArray bytes;
};
