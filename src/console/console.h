// The console screen model: 25 x 80 cells, a cursor with the pending column 81,
// and the print region whose rows alone scroll. Every screen writes through
// these operations; the model pushes itself to the terminal before any wait.
#pragma once

#include <string_view>

#include "console/terminal.h"

namespace vestral {

inline constexpr char kDegreeSign = '\xF8';  // code page 437 glyph 248
inline constexpr char kDownArrow = '\x19';   // code page 437 glyph 25

struct Console {
  explicit Console(Terminal& t) : term(t) {}

  Terminal& term;
  Frame screen;     // cells; cursorRow/cursorCol of the frame are set on Sync
  int row = 1;      // 1..25
  int col = 1;      // 1..81; 81 is the pending state after column 80
  int top = 1;      // print region
  int bottom = kRows;
};

// Writes characters at the cursor with wrap and scroll, no fit rule.
void WriteChars(Console& con, std::string_view text);
void PrintText(Console& con, std::string_view text, bool lineEnd);
void TabTo(Console& con, int n);
void EndLine(Console& con);
void SetRegion(Console& con, int top, int bottom);
void ResetRegion(Console& con);
void ClearScreen(Console& con);

// Puts the model on the display. Called before every wait, poll and pause, and
// at exit, so what was written is seen before the program waits.
void Sync(Console& con);
void Beep(Console& con);

// Moves the cursor without writing (the line editor's echo).
void MoveCursor(Console& con, int row, int col);

}  // namespace vestral
