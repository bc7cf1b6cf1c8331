#pragma once

#include "highscore/HighScoreRecord.h"
#include "platform/controls/FormWindow.h"

#include <QList>
#include <QString>
#include <cstdint>

class BevelPanel;
class ImageControl;
class QGroupBox;
class QLabel;
class QPushButton;
class StringGrid;

// The high score screen: the thirty best results of the high score file,
// highest first. It also appends the winners' results to that file.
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

    // The full path of the file, set by every Oeffnen; read and cleared from here.
    QString Dateiname;

    // Appends the result of a won game; uses none of the screen's state.
    void Eintragen(const QString &fileName, const QString &playerName, std::int32_t score);
    // Reads the file anew and shows the screen modeless.
    void Oeffnen(const QString &fileName);
    void Laden();
    void OkClick(QObject *sender);
    void LoeschenClick(QObject *sender);

private:
    void showEmptyList();
    void showEntries(const QList<EINTRAG> &entries);
};

extern THighScore *HighScore;
