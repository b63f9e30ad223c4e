#pragma once

#include "shell/state.h"

namespace vestral {

// Menu choice 7: the ABC method by the tables and by formula.
void AbcCalculator(State& s);

}  // namespace vestral
