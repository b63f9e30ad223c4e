// Ladders of tabulated values whose spacing widens with the argument, kept as
// tables of bands: the C columns of Table C and its latitude rows.
#pragma once

#include <span>

namespace vestral {

struct LadderBand {
  double below;  // holds the arguments below this that no earlier band holds
  double step;
  double first;  // the band's values run from first to last in steps, both
  double last;   // ends included
};

// The first band whose bound lies above x; the last band when none does (an
// x at or beyond every bound, or NaN). The ladder must not be empty.
const LadderBand& BandOf(std::span<const LadderBand> ladder, double x);

struct LadderValue {
  double nearest = 0;  // the band's value nearest to x
  double step = 0;     // the band's step
  bool upper = false;  // nearest lies above x, or on it after a halfway x
};

// The value of x's band nearest to x: the band is scanned from its first
// value for the step holding x, and x at or above the step's midpoint takes
// the upper end. Beyond the last value no step holds x and the midpoint of
// the last one scanned stands, so the result is last + step at most.
LadderValue ScanLadder(std::span<const LadderBand> ladder, double x);

}  // namespace vestral
