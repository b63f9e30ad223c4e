#pragma once

#include "shell/state.h"

namespace vestral {

// Menu choice 9: how A, B, C and the azimuth are named.
void RulesScreen(State& s);

}  // namespace vestral
