#pragma once

#include "platform/controls/FormWindow.h"

#include <cstdint>

class BevelPanel;
class ImageControl;
class QLabel;
class QPushButton;

// The winner screen: congratulates the winner, shows the points, writes the
// result to the high score file and is shown modally.
class TGewonnen : public FormWindow
{
    Q_OBJECT
public:
    explicit TGewonnen(QWidget *parent = nullptr);

    ImageControl *Image1 = nullptr;
    ImageControl *v = nullptr;
    BevelPanel *Panel2 = nullptr;
    QPushButton *ok = nullptr;
    BevelPanel *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Uhrenverbrauch = nullptr;

    // index: 0-based number of the winner; returns when the screen is closed.
    void ZeigeSieger(std::int32_t index);
    void OkClick(QObject *sender);
};

extern TGewonnen *Gewonnen;
