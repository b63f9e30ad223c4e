#include "console/console.h"

#include <algorithm>
#include <cassert>

namespace vestral {

void Console::ScrollRegion() {
  auto& cells = screen_.cells;
  term_.ScrollUp(top_, bottom_, cells[top_ - 1]);
  for (int r = top_; r < bottom_; ++r) cells[r - 1] = cells[r];
  cells[bottom_ - 1].fill(' ');
}

void Console::WriteChar(unsigned char c) {
  if (col_ > kCols) EndLine();
  screen_.cells[row_ - 1][col_ - 1] = c;
  ++col_;
}

void Console::EndLine() {
  col_ = 1;
  if (row_ == bottom_) {
    ScrollRegion();
  } else if (row_ == kRows) {
    // Row 25 outside the region: the region scrolls and takes the cursor.
    ScrollRegion();
    row_ = bottom_;
  } else {
    ++row_;
  }
}

void Console::WriteChars(std::string_view text) {
  for (char c : text) WriteChar(static_cast<unsigned char>(c));
}

void Console::PrintText(std::string_view text) {
  const int left = kCols + 1 - col_;
  if (static_cast<int>(text.size()) > left && col_ != 1) EndLine();
  WriteChars(text);
}

void Console::PrintLine(std::string_view text) {
  PrintText(text);
  EndLine();
}

void Console::TabTo(int n) {
  const int target = n >= 1 ? ((n - 1) % kCols) + 1 : 1;
  if (col_ <= target) {
    while (col_ < target) WriteChar(' ');
  } else {
    EndLine();
    for (int i = 1; i < target; ++i) WriteChar(' ');
  }
}

void Console::SetRegion(int top, int bottom) {
  assert(top >= 1 && top <= bottom && bottom <= kRows && "no such print region");
  top_ = top;
  bottom_ = bottom;
  row_ = top;
  col_ = 1;
}

void Console::ClearScreen() {
  Sync();
  term_.ScreenCleared();
  for (int r = top_; r <= bottom_; ++r) screen_.cells[r - 1].fill(' ');
  screen_.cells[kRows - 1].fill(' ');
  row_ = top_;
  col_ = 1;
}

void Console::Sync() {
  screen_.cursorRow = row_;
  screen_.cursorCol = std::min(col_, kCols);
  term_.Show(screen_);
}

void Console::PutCell(int row, int col, unsigned char c) {
  assert(row >= 1 && row <= kRows && col >= 1 && col <= kCols && "no such cell");
  screen_.cells[row - 1][col - 1] = c;
}

void Console::MoveCursor(int row, int col) {
  assert(row >= 1 && row <= kRows && col >= 1 && col <= kCols + 1 && "no such cursor place");
  row_ = row;
  col_ = col;
}

void Console::UseWholeScreen() {
  top_ = 1;
  bottom_ = kRows;
}

}  // namespace vestral
