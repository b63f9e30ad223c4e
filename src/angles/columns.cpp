#include "angles/columns.h"

#include <cmath>
#include <limits>

namespace vestral {

namespace {

// Six decimals, halves going up; the tables' columns are never finer than that.
double Round6(double x) { return std::floor(x * 1000000 + 0.5) / 1000000; }

// The other column lies one step away on the far side of the argument.
ColumnPair Bracket(double nearest, double step, bool upper) {
  return {nearest, upper ? nearest - step : nearest + step};
}

struct CoarseBand {
  double step;
  double first;
  double last;
};

CoarseBand CoarseBandOf(double c) {
  if (c < 27) return {2, 23, 27};
  if (c < 36) return {3, 27, 36};
  if (c < 40) return {4, 36, 40};
  if (c < 50) return {5, 40, 50};
  if (c < 80) return {10, 50, 80};
  if (c < 100) return {20, 80, 100};
  if (c < 200) return {50, 100, 200};
  if (c < 400) return {200, 200, 400};
  if (c < 800) return {400, 400, 800};
  return {800, 800, 1600};
}

double FineStepOf(double c) {
  if (c < 0.6) return 0.01;
  if (c < 1.2) return 0.02;
  if (c < 2.4) return 0.04;
  if (c < 2.8) return 0.05;
  if (c < 5) return 0.1;
  if (c < 10) return 0.2;
  if (c < 10.6) return 0.3;
  if (c < 11) return 0.4;
  if (c < 15) return 0.5;
  return 1;
}

// Below 23: the columns are the whole part of C plus multiples of the band's
// step. The running value is summed, not multiplied out: on a tabulated C its
// rounding error decides the side of the neighbour (0.06 pairs with 0.05, 0.05
// with 0.06), and the tables were laid out that way.
ColumnPair FineColumns(double c) {
  const double s = FineStepOf(c);
  const double whole = std::trunc(c);
  const double f = c - whole;
  double offset = 0;
  bool upper = false;
  for (double r = 0; r <= 1; r = r + s) {
    if (r > f) break;
    const double mid = Round6(s / 2 + r);
    if (f >= mid) {
      offset = r + s;
      upper = true;
    } else {
      offset = r;
      upper = false;
    }
  }
  return Bracket(whole + Round6(offset), s, upper);
}

// From 23 on: scan the band from its first to its last value for the interval
// holding C. Beyond 2400 no interval holds it and the midpoint of the last pass
// (2000) stands, so both columns lie below C.
ColumnPair CoarseColumns(double c) {
  const CoarseBand band = CoarseBandOf(c);
  const double s = band.step;
  double mid = band.first + s / 2;
  for (double x = band.first; x <= band.last; x = x + s) {
    mid = x + s / 2;
    if (x <= c && c < x + s) break;
  }
  if (c >= mid) return Bracket(mid + s / 2, s, true);
  return Bracket(mid - s / 2, s, false);
}

}  // namespace

ColumnPair ChooseHourAngleColumns(double h) {
  // The spacing follows the argument's range, not the column it lands on.
  const double step = h < 15 ? 0.25 : h < 30 ? 0.5 : 1;
  const double whole = std::trunc(h);
  const double f = h - whole;
  // The largest multiple of the step not above the fraction. A negative (or
  // NaN) fraction finds none and keeps 0, the lower column; no caller passes
  // such an argument.
  double t = 0;
  for (double next = step; next <= 1 && next <= f; next = next + step) t = next;
  const double mid = Round6(t + step / 2);
  const bool upper = f >= mid;  // the halfway case goes up
  const double nearest = whole + Round6(upper ? t + step : t);
  return Bracket(nearest, step, upper);
}

ColumnPair ChooseCColumns(double c) {
  // A negative correction is looked up by its size: the ladder is symmetric in
  // use and the fine-ladder scan would otherwise find no column for it.
  c = std::fabs(c);
  // NaN is taken as beyond the last band, like an infinite C: 2400 and 1600,
  // finite and the same on every call.
  if (std::isnan(c)) c = std::numeric_limits<double>::infinity();
  return c < 23 ? FineColumns(c) : CoarseColumns(c);
}

}  // namespace vestral
