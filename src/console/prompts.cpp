#include "console/prompts.h"

#include <cmath>

#include "console/keyboard.h"
#include "console/line_prompt.h"
#include "console/output.h"

namespace vestral {

void DropWaitingKeys(Console& con) {
  while (!PollKey(con).empty()) {
  }
}

void PromptNumber(Console& con, double& value) {
  DropWaitingKeys(con);
  // Rounding must never turn a finite value into infinity.
  if (std::isfinite(value * 100000)) value = std::floor(value * 100000 + 0.5) / 100000;
  con.PrintText(" [");
  PrintFree(con, value, false);
  con.PrintText("] ");
  for (;;) {
    const std::string answer = PromptOneText(con, "");
    if (answer.empty()) return;
    const LeadingNumber n = ReadLeadingNumber(answer);
    if (!n.overflow) {
      value = n.value;
      return;
    }
    SayOverflow(con);
  }
}

void PromptText(Console& con, std::string& text) {
  PromptText(con, text, [](std::string&) { return true; });
}

void PromptText(Console& con, std::string& text, bool (*take)(std::string& answer)) {
  DropWaitingKeys(con);
  con.PrintText(" [ ");
  con.PrintText(text);
  con.PrintText(" ] ");
  for (;;) {
    std::string answer = PromptOneText(con, "");
    if (answer.empty()) return;
    if (take(answer)) {
      text = answer;
      return;
    }
    SayRedo(con);
  }
}

void WaitForEnter(Console& con) {
  DropWaitingKeys(con);
  PromptOneText(con, "PRESS ENTER TO CONTINUE ");
}

void Pause(Console& con) {
  con.Sync();
  constexpr double kDay = 86400;
  const double length = 0.2f;  // the 0.2 of the clock's single precision
  const float start = con.Term().TimeOfDay();
  for (;;) {
    const float now = con.Term().TimeOfDay();
    const double elapsed = (now < start ? now + kDay : now) - static_cast<double>(start);
    if (elapsed >= length) return;
    // Sleep out the rest and half a step of the clock's 1/100 s, so that the
    // reading has moved on when we look again.
    if (!con.Term().SleepFor(length - elapsed + 0.005)) BreakProgram(con);
  }
}

bool EscAfterRow(Console& con) {
  Pause(con);
  const std::string key = PollKey(con);
  return key.size() == 1 && key[0] == static_cast<char>(control::kEsc);
}

}  // namespace vestral
