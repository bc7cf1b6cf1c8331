#pragma once

#include "platform/controls/FormWindow.h"

class BevelPanel;
class ImageControl;
class QCloseEvent;
class QPushButton;

// The start screen and main window: the title, the colour cards and "Start",
// which brings up the setup screen. It stays up for the whole run.
class TSpektrolinoStart : public FormWindow
{
    Q_OBJECT
public:
    explicit TSpektrolinoStart(QWidget *parent = nullptr);

    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    BevelPanel *Panel1 = nullptr;
    ImageControl *Image3 = nullptr;
    QPushButton *Ok = nullptr;

    void OkClick(QObject *sender);

protected:
    // The main window: closing it (the window manager may) ends the program.
    void closeEvent(QCloseEvent *event) override;
};

extern TSpektrolinoStart *SpektrolinoStart;
