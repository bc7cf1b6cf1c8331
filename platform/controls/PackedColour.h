#pragma once

#include <QColor>
#include <cstdint>

// A colour as the game stores it: red in the low byte, green in the middle
// byte, blue in the high byte. Values with the top bit set name system colours.
using PackedColour = std::uint32_t;

inline constexpr PackedColour clBtnFace = 0x8000000F; // face colour of buttons and panels
inline constexpr PackedColour clWhite = 0xFFFFFF;
inline constexpr PackedColour clBlack = 0x000000;
inline constexpr PackedColour clRed = 0x0000FF;
inline constexpr PackedColour clBlue = 0xFF0000;
inline constexpr PackedColour clTitleBlue = 16744448; // red 0, green 128, blue 255: every title strip

constexpr PackedColour packColour(int red, int green, int blue)
{
    return PackedColour(red & 0xFF) | PackedColour(green & 0xFF) << 8 | PackedColour(blue & 0xFF) << 16;
}

// Resolves system colours to the ones this program paints with.
QColor toQColor(PackedColour colour);

// Gives widget its background colour (panels, strips, the play field).
class QWidget;
void setBackgroundColour(QWidget *widget, PackedColour colour);
void setTextColour(QWidget *widget, PackedColour colour);
