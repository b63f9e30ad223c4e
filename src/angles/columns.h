// The tabulated hour-angle and C columns that bracket an argument.
#pragma once

namespace vestral {

struct ColumnPair {
  double nearest = 0;    // the tabulated value nearest to the argument
  double neighbour = 0;  // one step away on the other side of the argument
};

// h in 0..90: quarter degrees below 15, halves below 30, whole degrees from 30.
ColumnPair ChooseHourAngleColumns(double h);

// The ladder of Table C, fine below 23 and coarse from 23 on. A negative C is
// selected as its absolute value.
ColumnPair ChooseCColumns(double c);

}  // namespace vestral
