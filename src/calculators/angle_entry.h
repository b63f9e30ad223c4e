// The degrees-and-minutes entry that both calculators share.
#pragma once

#include <string_view>

#include "console/console.h"

namespace vestral {

// Asks for degrees, then minutes, each with its current value in brackets, and
// returns |degrees + minutes / 60|. Two answers that each fit a double can
// still sum beyond it; the minutes are then asked again after "Overflow" and
// "Redo from start", as the line prompt answers any number too large, so the
// angle is always finite (minutes of 0 always give one).
double AskDegreesMinutes(Console& con, std::string_view degreesPrompt, double& degrees,
                         std::string_view minutesPrompt, double& minutes);

}  // namespace vestral
