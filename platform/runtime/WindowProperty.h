#pragma once

#include <QByteArray>

#include <initializer_list>

class QWindow;

// Properties of a native window that Qt has no setting for, written through
// Qt's own connection to the X server, so that they are there before Qt's
// next request. Elsewhere than on X11 they are left out.
class WindowProperty
{
public:
    // A text (8-bit STRING) in the window's property of that name.
    static void setText(QWindow &window, const char *property, const QByteArray &text);
    // A list of atoms (type ATOM) in the window's property of that name; false
    // when it could not be written (no X11, an atom the server refused).
    static bool setAtoms(QWindow &window, const char *property, std::initializer_list<const char *> atoms);
};
