// The tabulated hour-angle and C columns that bracket an argument, and the
// Table C latitude row nearest to a latitude.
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

// The Table C latitude row nearest to a latitude: 0, 5, 10, 14, 18, 20, 22 ...
// 30, 31, 32 ... 90, halfway going up; 90.5 and above give 91.
double SelectLatitudeRow(double latitude);

}  // namespace vestral
