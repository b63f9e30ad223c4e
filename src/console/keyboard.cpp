#include "console/keyboard.h"

namespace vestral {
namespace {

// Takes every key waiting, the break key included: nothing typed ahead may
// answer the last wait.
void DiscardWaitingKeys(Console& con) {
  while (con.Term().PollKey()) {
  }
}

}  // namespace

void BreakProgram(Console& con) {
  DiscardWaitingKeys(con);
  // Plain output: the text goes to the cursor and scrolls the whole screen.
  con.UseWholeScreen();
  con.WriteChars("*Break*");
  if (con.Term().Interactive()) {
    con.EndLine();
    con.WriteChars("Hit any key to return to system");
    con.Sync();
    con.Term().SleepFor(0.5);
    DiscardWaitingKeys(con);
    con.Term().WaitKey();
    con.EndLine();
  }
  con.Sync();
  throw ProgramExit{0};
}

void CheckBreak(Console& con) {
  if (con.Term().BreakPending()) BreakProgram(con);
}

std::string PollKey(Console& con) {
  con.Sync();
  CheckBreak(con);
  std::optional<Key> key = con.Term().PollKey();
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
  con.Sync();
  CheckBreak(con);
  Key key = con.Term().WaitKey();
  if (key.kind == Key::kBreak) BreakProgram(con);
  return key;
}

}  // namespace vestral
