#include "angles/columns.h"

#include <cmath>
#include <limits>

#include "angles/ladder.h"

namespace vestral {

namespace {

constexpr double kBeyond = std::numeric_limits<double>::infinity();

// Below 23: each band's columns are the whole part of C plus multiples of the
// step, scanned over the fraction from 0 to 1.
constexpr LadderBand kFineLadder[] = {
    {0.6, 0.01, 0, 1}, {1.2, 0.02, 0, 1}, {2.4, 0.04, 0, 1}, {2.8, 0.05, 0, 1}, {5, 0.1, 0, 1},
    {10, 0.2, 0, 1},   {10.6, 0.3, 0, 1}, {11, 0.4, 0, 1},   {15, 0.5, 0, 1},   {23, 1, 0, 1},
};

// From 23 on: each band's columns run from its first to its last value.
constexpr LadderBand kCoarseLadder[] = {
    {27, 2, 23, 27},     {36, 3, 27, 36},      {40, 4, 36, 40},       {50, 5, 40, 50},
    {80, 10, 50, 80},    {100, 20, 80, 100},   {200, 50, 100, 200},   {400, 200, 200, 400},
    {800, 400, 400, 800}, {kBeyond, 800, 800, 1600},
};

// The latitude rows of Table C: 0, 5, 10, 14, 18, 20 ... 30, then every degree.
constexpr LadderBand kLatitudeRows[] = {
    {10, 5, 0, 10}, {18, 4, 10, 18}, {30, 2, 18, 30}, {kBeyond, 1, 30, 90},
};

// Six decimals, halves going up; the tables' columns are never finer than that.
double Round6(double x) { return std::floor(x * 1000000 + 0.5) / 1000000; }

// The other column lies one step away on the far side of the argument.
ColumnPair Bracket(double nearest, double step, bool upper) {
  return {nearest, upper ? nearest - step : nearest + step};
}

// The fine ladder's scan runs over the fraction with the midpoints rounded to
// six decimals. The running value is summed, not multiplied out: on a
// tabulated C its rounding error decides the side of the neighbour (0.06 pairs
// with 0.05, 0.05 with 0.06), and the tables were laid out that way.
ColumnPair FineColumns(double c) {
  const LadderBand& band = BandOf(kFineLadder, c);
  const double s = band.step;
  const double whole = std::trunc(c);
  const double f = c - whole;
  double offset = 0;
  bool upper = false;
  for (double r = band.first; r <= band.last; r = r + s) {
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

// Beyond 2400 no step holds C and the midpoint of the last pass (2000) stands,
// so both columns lie below C.
ColumnPair CoarseColumns(double c) {
  const LadderValue v = ScanLadder(kCoarseLadder, c);
  return Bracket(v.nearest, v.step, v.upper);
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

double SelectLatitudeRow(double latitude) {
  // Beyond the last row no step holds the latitude and the midpoint of the
  // last pass, 90.5, stands: 91.
  return ScanLadder(kLatitudeRows, latitude).nearest;
}

}  // namespace vestral
