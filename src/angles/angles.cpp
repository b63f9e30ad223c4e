#include "angles/angles.h"

#include <cmath>

namespace vestral {

double ReduceHourAngle(double h) {
  if (h < 0 || h > 360) {
    h = std::fmod(h, 360);
    if (h < 0) h += 360;
    if (h >= 360) h = 0;  // a tiny negative remainder plus 360 rounds to 360
  }
  return h == 0 ? 0 : h;
}

double Cot(double x) { return 1 / std::tan(x); }

double Csc(double x) { return 1 / std::sin(x); }

// The arc tangent of the reciprocal, so a negative argument gives a negative
// angle rather than the 0..pi arc cotangent.
double ArcCot(double x) { return std::atan(1 / x); }

}  // namespace vestral
