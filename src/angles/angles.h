// Angles are decimal degrees; the trigonometric functions take radians,
// converted through DegPerRad alone (degrees / DegPerRad, radians * DegPerRad).
#pragma once

#include "console/console.h"

namespace vestral {

inline constexpr double kPi = 3.141592653589793;

// An hour angle in degrees brought into 0 to 360: outside that range it is
// reduced modulo 360 into [0, 360) (-1 gives 359, 720 gives 0); 360 itself
// stays, and -0 is 0.
double ReduceHourAngle(double h);

double Cot(double x);     // 1 / tan(x)
double Csc(double x);     // 1 / sin(x)
double ArcCot(double x);  // atan(1 / x): -pi/2..pi/2, so ArcCot(-1) is -pi/4

// Each prints the absolute value of its argument, without a line end.
void PrintDegrees(Console& con, double a);  // "###" whole degrees, cut down, then the degree sign
void PrintMinutes(Console& con, double a);  // " ##" rounded minutes, no carry, then "'"
void PrintDegMin(Console& con, double a);   // "###" degrees, degree sign, two-digit minutes (carry), "'"

}  // namespace vestral
