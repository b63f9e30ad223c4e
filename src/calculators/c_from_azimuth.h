#pragma once

#include "shell/state.h"

namespace vestral {

// Menu choice 8: the C correction for a latitude and an azimuth.
void CFromAzimuth(State& s);

}  // namespace vestral
