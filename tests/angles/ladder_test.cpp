#include "angles/ladder.h"

#include <gtest/gtest.h>

#include <limits>

namespace vestral {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Steps of 5 from 0 to 10 below 10, then steps of 1 from 10 to 20.
constexpr LadderBand kTwoBands[] = {{10, 5, 0, 10}, {kInf, 1, 10, 20}};

TEST(BandOf, LowerBoundsIncludedUpperBoundsExcluded) {
  constexpr LadderBand kBounded[] = {{10, 5, 0, 10}, {20, 1, 10, 20}};
  const struct {
    double x;
    double step;  // of the band chosen
  } cases[] = {
      {-1e300, 5}, {0, 5}, {9.999, 5}, {10, 1}, {19.999, 1},
      // At or beyond every bound, and NaN: the last band.
      {20, 1},     {1e300, 1}, {std::numeric_limits<double>::quiet_NaN(), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(BandOf(kBounded, c.x).step, c.step);
  }
}

TEST(ScanLadder, NearestValueOfTheBandHalfwayGoingUp) {
  const struct {
    double x;
    double nearest;
    double step;
    bool upper;
  } cases[] = {
      {0, 0, 5, false},      {2.49, 0, 5, false},  {2.5, 5, 5, true},      {7.49, 5, 5, false},
      {7.5, 10, 5, true},    {9.99, 10, 5, true},
      // The next band counts from its own first value.
      {10, 10, 1, false},    {10.5, 11, 1, true},  {19.49, 19, 1, false},  {20, 20, 1, false},
      {20.49, 20, 1, false}, {20.5, 21, 1, true},
      // Beyond the last step the midpoint of the last pass (20.5) stands.
      {21, 21, 1, true},     {1e300, 21, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const LadderValue v = ScanLadder(kTwoBands, c.x);
    EXPECT_EQ(v.nearest, c.nearest);
    EXPECT_EQ(v.step, c.step);
    EXPECT_EQ(v.upper, c.upper);
  }
}

// The scan runs from the band's first value, not from 0: a band of steps of
// 3 from 27 holds 27, 30, 33 and 36.
TEST(ScanLadder, ValuesCountFromTheBandsFirstValue) {
  constexpr LadderBand kFromTwentySeven[] = {{kInf, 3, 27, 36}};
  const struct {
    double x;
    double nearest;
  } cases[] = {{27, 27}, {28.49, 27}, {28.5, 30}, {35, 36}, {36, 36}, {37.49, 36}, {37.5, 39}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ScanLadder(kFromTwentySeven, c.x).nearest, c.nearest);
  }
}

}  // namespace
}  // namespace vestral
