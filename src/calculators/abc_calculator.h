#pragma once

#include "calculators/defaults.h"
#include "console/console.h"

namespace vestral {

// Menu choice 7: the ABC method by the tables and by formula.
void AbcCalculator(Console& con, CalculatorDefaults& s);

// The Table C latitude row nearest to a latitude: 0, 5, 10, 14, 18, 20, 22 ...
// 30, 31, 32 ... 90, halfway going up; 90.5 and above give 91.
double SelectLatitudeRow(double latitude);

}  // namespace vestral
