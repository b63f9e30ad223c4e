#pragma once

#include "console/console.h"

namespace vestral {

// The argument of Tables A and B, 0 to 90, for an hour angle in degrees: 90,
// 180 and 270 open the range above them, 360 closes the last one. An hour angle
// outside 0 to 360 is first brought into [0, 360) (-30 gives 330, 400 gives 40).
double FoldHourAngle(double hourAngle);

// Menu choices 1 to 4: two columns of Table A or Table B for an hour angle.
void ABTableScreen(Console& con, int choice);

}  // namespace vestral
