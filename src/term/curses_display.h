// The program's screen drawn on the user's terminal with ncursesw: the one
// part of the program that talks to ncurses and terminfo.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/terminal.h"
#include "term/keys.h"

struct screen;  // ncurses' SCREEN, kept out of the files that include this one

namespace vestral {

// Looked at before anything is sent or changed, so that a terminal type the
// program cannot use is left as it was found. Throws ProgramExit{1}, after
// telling why, for an unknown type or one that cannot position the cursor.
void CheckTerminalType();
// Tells that ncurses cannot use the terminal type and throws ProgramExit{1}.
[[noreturn]] void RefuseTerminalType();

// Only the character type, for the glyphs: numbers must keep printing with a
// decimal point.
void UseUtf8Locale();

struct WindowSize {
  int rows = 0;
  int cols = 0;
};

// The size of the terminal of standard output; one that reports none (a
// fresh pty, a serial line) is taken at its word from the environment, or
// else as the console's own size.
WindowSize MeasureWindow();

// The frame drawn last, kept to send only the cells that change, and the
// cursor shape shown.
class CursesDisplay {
 public:
  CursesDisplay() = default;
  CursesDisplay(const CursesDisplay&) = delete;
  CursesDisplay& operator=(const CursesDisplay&) = delete;

  // Takes the terminal of standard input and output over, on its normal
  // screen; false when ncurses cannot use it.
  bool Open();
  // Gives the terminal back, cursor shown; the shell's prompt then starts
  // at promptRow when one is given (the bottom row scrolls for one below it).
  void Close(std::optional<int> promptRow);
  bool IsOpen() const { return screen_ != nullptr; }

  // The keys as the terminal's own entry spells them, then the built-in table.
  std::vector<KeySequence> KeySequences() const;
  // The bytes that show the cursor again, for the crash net.
  std::string ShowCursorBytes() const;

  // Tells ncurses the window's size; true when it differs from the last.
  bool Resize(WindowSize size);
  // The request for a larger window in place of the screen.
  void ShowNotice(WindowSize size);
  // Brings the terminal up to the frame: the cells that differ from the last
  // drawn, or every cell from a blank terminal when `whole`.
  void Draw(const Frame& wanted, bool whole);
  // Rows top..bottom of the drawn frame move up by one, through the
  // terminal's scroll region when the frame is on the terminal.
  void ScrollUp(int top, int bottom);
  void Beep();

  // Ctrl-Z: the shell's modes while stopped; the next draw takes the
  // terminal back, with the cursor shape sent again after Resumed.
  void Suspend();
  void Resumed();
  // Continued after a stop that was not ours: the program's modes again.
  void ResetModes();

 private:
  screen* screen_ = nullptr;
  Frame drawn_;  // what the window holds, scrolls included
  bool drawnValid_ = false;
  int cursorShape_ = -1;
};

}  // namespace vestral
