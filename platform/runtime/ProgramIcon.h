#pragma once

class QIcon;

// The program's icon, worn by every window of the program and its message boxes.
class ProgramIcon
{
public:
    // At the sizes a window system shows, up to 128 pixels, and on displays
    // scaled by 2 also at twice those sizes.
    static const QIcon &icon();
};
