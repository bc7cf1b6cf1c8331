#pragma once

// Maps the Windows font names the screens use ("MS Sans Serif", "Arial") to
// fonts a Linux desktop has, and sets a uniform widget style.
void installFontSubstitutes();
