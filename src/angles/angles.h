// Angles are decimal degrees; the trigonometric functions take radians,
// converted through kDegPerRad alone (degrees / kDegPerRad, radians *
// kDegPerRad). Arithmetic only: the console prints angles.
#pragma once

namespace vestral {

inline constexpr double kPi = 3.141592653589793;  // the double nearest pi
inline constexpr double kDegPerRad = 180 / kPi;  // 57.29577951308232

// An hour angle in degrees brought into 0 to 360: outside that range it is
// reduced modulo 360 into [0, 360) (-1 gives 359, 720 gives 0); 360 itself
// stays, and -0 is 0.
double ReduceHourAngle(double h);

double Cot(double x);     // 1 / tan(x)
double Csc(double x);     // 1 / sin(x)
double ArcCot(double x);  // atan(1 / x): -pi/2..pi/2, so ArcCot(-1) is -pi/4

}  // namespace vestral
