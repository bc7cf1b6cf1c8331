#pragma once

#include "platform/controls/FormWindow.h"

class BevelPanel;
class ImageControl;
class QLabel;
class QPushButton;

// Announces, in a game of two, whose turn it is now. Spielerwechsel writes
// the text of Spielername and shows the screen without waiting.
class TNaechsterSpieler : public FormWindow
{
    Q_OBJECT
public:
    explicit TNaechsterSpieler(QWidget *parent = nullptr);

    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    QLabel *Spielername = nullptr;
    BevelPanel *Panel1 = nullptr;
    ImageControl *Image3 = nullptr;
    QPushButton *ok = nullptr;

    void okClick(QObject *sender);
};

extern TNaechsterSpieler *NaechsterSpieler;
