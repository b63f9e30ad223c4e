#include "console/console.h"

#include <algorithm>

namespace vestral {
namespace {

void ScrollRegion(Console& con) {
  auto& cells = con.screen.cells;
  con.term.ScrollUp(con.top, con.bottom, cells[con.top - 1]);
  for (int r = con.top; r < con.bottom; ++r) cells[r - 1] = cells[r];
  cells[con.bottom - 1].fill(' ');
}

void WriteChar(Console& con, unsigned char ch) {
  if (con.col > kCols) EndLine(con);
  con.screen.cells[con.row - 1][con.col - 1] = ch;
  ++con.col;
}

}  // namespace

void EndLine(Console& con) {
  con.col = 1;
  if (con.row == con.bottom) {
    ScrollRegion(con);
  } else if (con.row == kRows) {
    // Row 25 outside the region: the region scrolls and takes the cursor.
    ScrollRegion(con);
    con.row = con.bottom;
  } else {
    ++con.row;
  }
}

void WriteChars(Console& con, std::string_view text) {
  for (char c : text) WriteChar(con, static_cast<unsigned char>(c));
}

void PrintText(Console& con, std::string_view text, bool lineEnd) {
  const int left = kCols + 1 - con.col;
  if (static_cast<int>(text.size()) > left && con.col != 1) EndLine(con);
  WriteChars(con, text);
  if (lineEnd) EndLine(con);
}

void TabTo(Console& con, int n) {
  const int target = n >= 1 ? ((n - 1) % kCols) + 1 : 1;
  if (con.col <= target) {
    while (con.col < target) WriteChar(con, ' ');
  } else {
    EndLine(con);
    for (int i = 1; i < target; ++i) WriteChar(con, ' ');
  }
}

void SetRegion(Console& con, int top, int bottom) {
  con.top = top;
  con.bottom = bottom;
  con.row = top;
  con.col = 1;
}

void ResetRegion(Console& con) { SetRegion(con, 1, kRows); }

void ClearScreen(Console& con) {
  Sync(con);
  con.term.ScreenCleared();
  for (int r = con.top; r <= con.bottom; ++r) con.screen.cells[r - 1].fill(' ');
  con.screen.cells[kRows - 1].fill(' ');
  con.row = con.top;
  con.col = 1;
}

void Sync(Console& con) {
  con.screen.cursorRow = con.row;
  con.screen.cursorCol = std::min(con.col, kCols);
  con.term.Show(con.screen);
}

void Beep(Console& con) { con.term.Beep(); }

void MoveCursor(Console& con, int row, int col) {
  con.row = row;
  con.col = col;
}

}  // namespace vestral
