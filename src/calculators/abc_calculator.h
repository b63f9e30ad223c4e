#pragma once

#include "calculators/defaults.h"
#include "console/console.h"

namespace vestral {

// Menu choice 7: the ABC method by the tables and by formula.
void AbcCalculator(Console& con, CalculatorDefaults& s);

}  // namespace vestral
