#include "console/keyboard.h"

namespace vestral {
namespace {

// Takes every key waiting, the break key included: nothing typed ahead may
// answer the last wait.
void DiscardWaitingKeys(Console& con) {
  while (con.term.PollKey()) {
  }
}

}  // namespace

void BreakProgram(Console& con) {
  DiscardWaitingKeys(con);
  // Plain output: the text goes to the cursor and scrolls the whole screen.
  con.top = 1;
  con.bottom = kRows;
  WriteChars(con, "*Break*");
  if (con.term.Interactive()) {
    EndLine(con);
    WriteChars(con, "Hit any key to return to system");
    Sync(con);
    con.term.SleepFor(0.5);
    DiscardWaitingKeys(con);
    con.term.WaitKey();
    EndLine(con);
  }
  Sync(con);
  throw ProgramExit{0};
}

void CheckBreak(Console& con) {
  if (con.term.BreakPending()) BreakProgram(con);
}

std::string PollKey(Console& con) {
  Sync(con);
  CheckBreak(con);
  std::optional<Key> key = con.term.PollKey();
  if (!key) return {};
  switch (key->kind) {
    case Key::kBreak:
      BreakProgram(con);
    case Key::kExtended:
      return std::string{'\0', static_cast<char>(key->code)};
    case Key::kChar:
      break;
  }
  return std::string(1, static_cast<char>(key->code));
}

Key WaitForKey(Console& con) {
  Sync(con);
  CheckBreak(con);
  Key key = con.term.WaitKey();
  if (key.kind == Key::kBreak) BreakProgram(con);
  return key;
}

}  // namespace vestral
