#include "angles/angles.h"

#include <cmath>
#include <string>

#include "console/numbers.h"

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

namespace {

void WriteDegreeSign(Console& con) { con.WriteChars(std::string(1, kDegreeSign)); }

// The fraction of a degree in whole minutes, halves going up.
double RoundedMinutes(double a) { return std::floor((a - std::trunc(a)) * 60 + 0.5); }

}  // namespace

void PrintDegrees(Console& con, double a) {
  a = std::fabs(a);
  PrintPattern(con, "###", std::floor(a), false);
  WriteDegreeSign(con);
}

// No carry: a fraction of 59.5 minutes or more shows as 60'.
void PrintMinutes(Console& con, double a) {
  a = std::fabs(a);
  PrintPattern(con, " ##", RoundedMinutes(a), false);
  con.WriteChars("'");
}

void PrintDegMin(Console& con, double a) {
  a = std::fabs(a);
  double m = RoundedMinutes(a);
  if (m >= 60) {
    m = 0;
    a = a + 1;
  }
  PrintPattern(con, "###", std::floor(a), false);
  WriteDegreeSign(con);
  // "0#" puts the leading zero of minutes 0 to 9 in front of the one digit.
  PrintPattern(con, m >= 9.5 ? "##" : "0#", m, false);
  con.WriteChars("'");
}

}  // namespace vestral
