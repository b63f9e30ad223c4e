// Keys as the screens see them, and the break key.
#pragma once

#include <string>

#include "console/console.h"

namespace vestral {

// Empty when no key waits, else one character, or character 0 and the scan
// code of an extended key. Never waits.
std::string PollKey(Console& con);
// Waits for the next key; the break key ends the program.
Key WaitForKey(Console& con);
// Ends the program when the break key was pressed since the last look.
void CheckBreak(Console& con);
// "*Break*" at the cursor, then on a person's console the last key wait; the
// program ends with status 0.
[[noreturn]] void BreakProgram(Console& con);

}  // namespace vestral
