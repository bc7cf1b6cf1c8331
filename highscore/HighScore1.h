#pragma once

#include "platform/FormWindow.h"

#include <QString>
#include <cstdint>

class BevelPanel;
class ImageControl;
class QGroupBox;
class QLabel;
class QPushButton;
class StringGrid;

// One entry of the list read back from the high score file.
struct EINTRAG
{
    std::int32_t Punkte = 0;
    QString Name;
};

// The high score screen, and the file behind it (append, read, delete).
class THighScore : public FormWindow
{
    Q_OBJECT
public:
    explicit THighScore(QWidget *parent = nullptr);

    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    BevelPanel *Panel1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    StringGrid *Liste = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Loeschen = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *StaticText1 = nullptr;

    QString Dateiname;

    void Eintragen(const QString &dateiname, const QString &spielerName, std::int32_t punkte);
    void Oeffnen(const QString &dateiname);
    void Laden();
    void OkClick(QObject *sender);
    void LoeschenClick(QObject *sender);
};

extern THighScore *HighScore;
