// Program start, the main menu and its dispatch.
#pragma once

#include "console/terminal.h"
#include "shell/state.h"

namespace vestral {

// The whole run: start values, title block, then the menu until the exit
// choice or the break key. Returns the exit status.
int RunProgram(Terminal& term);

// The menu without the title block, once: returns false for the exit choice.
bool MainMenu(State& s);

// The whole number a menu answer selects, halves to even; -1 for an answer
// that rounds outside 0 to 255.
int RoundChoice(double choice);

}  // namespace vestral
