#pragma once

#include "calculators/defaults.h"
#include "console/console.h"

namespace vestral {

// Menu choice 8: the C correction for a latitude and an azimuth.
void CFromAzimuth(Console& con, CalculatorDefaults& s);

}  // namespace vestral
