#pragma once

#include "console/console.h"

namespace vestral {

// Menu choice 9: how A, B, C and the azimuth are named.
void RulesScreen(Console& con);

}  // namespace vestral
