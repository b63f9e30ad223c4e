// The line editor's keys: which operation of the answer line each key runs,
// and the two keys that leave the line, Enter and the break key.
#pragma once

#include "console/line_buffer.h"
#include "console/terminal.h"

namespace vestral {

// The control codes the editor knows, as Key::Char codes.
namespace control {
inline constexpr unsigned char kCtrlC = 3;  // the break key
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kTab = 9;
inline constexpr unsigned char kEnter = 13;
inline constexpr unsigned char kCtrlT = 20;
inline constexpr unsigned char kEsc = 27;
}  // namespace control

enum class KeyRole : unsigned char {
  kEdit,   // the line's operation ran (it may have done nothing)
  kEnter,  // ends the answer
  kBreak,  // ends the program
};

struct KeyEffect {
  KeyRole role = KeyRole::kEdit;
  LineEdit edit;
};

// Runs the key's operation on the line. Enter and the break key leave the line
// as it is; a printable character (32 and up, the code page 437 glyphs above
// 127 too) is put at the cursor; the function keys and Ctrl-T do nothing; any
// other key is refused.
KeyEffect ApplyKey(LineBuffer& line, Key key);

}  // namespace vestral
