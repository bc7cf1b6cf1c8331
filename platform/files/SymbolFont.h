#pragma once

#include <QString>

// The fonts that draw symbols at the codes of letters (RTF's \fcharset2):
// lists take their bullets from them. Their characters are mapped to
// Unicode, so that any font shows them.
enum class SymbolFont { None, Symbol, Wingdings };

// The symbol font of a family name; None for any other font.
SymbolFont symbolFontNamed(const QString &family);

// The Unicode character for a code of such a font, as a byte or as the
// private-use character U+F0xx Word writes for it; U+FFFD for a code
// without a known meaning, c itself for other fonts.
char32_t symbolFontCharacter(SymbolFont font, char32_t c);
