// Code page 437, the console's character set, in Unicode.
#pragma once

#include <string>
#include <string_view>

namespace vestral {

// The glyph of a cell: 0 is a blank, 1..31 and 127 their graphic glyphs, so no
// control character ever comes out of a cell.
char32_t Cp437ToUnicode(unsigned char c);
std::string Cp437ToUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
// The code page 437 byte of a code point, or -1 when it has none.
int UnicodeToCp437(char32_t cp);

}  // namespace vestral
