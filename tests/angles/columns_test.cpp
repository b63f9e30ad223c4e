#include "angles/columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vestral {
namespace {

struct ColumnCase {
  double arg;
  double nearest;
  double neighbour;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << "arg " << c.arg; }

class HourAngleColumnsTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(HourAngleColumnsTest, NearestAndNeighbour) {
  const ColumnCase& c = GetParam();
  const ColumnPair p = ChooseHourAngleColumns(c.arg);
  EXPECT_DOUBLE_EQ(p.nearest, c.nearest);
  EXPECT_DOUBLE_EQ(p.neighbour, c.neighbour);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HourAngleColumnsTest,
    testing::Values(
        ColumnCase{0, 0, 0.25}, ColumnCase{0.1, 0, 0.25},
        ColumnCase{0.125, 0.25, 0},  // halfway goes up
        ColumnCase{7.3, 7.25, 7.5},
        ColumnCase{14.9, 15, 14.75},  // quarter grid although the column is 15
        ColumnCase{15, 15, 15.5}, ColumnCase{15.25, 15.5, 15}, ColumnCase{29.8, 30, 29.5},
        ColumnCase{30, 30, 31}, ColumnCase{45.5, 46, 45}, ColumnCase{89.4, 89, 90},
        ColumnCase{89.6, 90, 89}, ColumnCase{90, 90, 91},
        ColumnCase{14.99, 15, 14.75}, ColumnCase{0.875, 1, 0.75}));

// Over the whole argument range the two columns bracket the argument and the
// nearer one is reported as nearest.
TEST(HourAngleColumns, BracketsEveryArgument) {
  for (int i = 0; i <= 90000; ++i) {
    const double h = i / 1000.0;
    const ColumnPair p = ChooseHourAngleColumns(h);
    const double lo = std::min(p.nearest, p.neighbour);
    const double hi = std::max(p.nearest, p.neighbour);
    ASSERT_LE(lo, h) << h;
    ASSERT_GT(hi, h) << h;
    ASSERT_LE(std::fabs(h - p.nearest), std::fabs(h - p.neighbour) + 1e-9) << h;
  }
}

class CColumnsTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(CColumnsTest, NearestAndNeighbour) {
  const ColumnCase& c = GetParam();
  const ColumnPair p = ChooseCColumns(c.arg);
  EXPECT_DOUBLE_EQ(p.nearest, c.nearest);
  EXPECT_DOUBLE_EQ(p.neighbour, c.neighbour);
}

const std::vector<ColumnCase> kCCases = {
    {0, 0, 0.01},
    {0.004, 0, 0.01},
    {0.005, 0.01, 0},     // exact half step goes to the larger value
    {0.05, 0.05, 0.06},   // on a column: the summed running value puts the neighbour above
    {0.06, 0.06, 0.05},   // ... and here below
    {0.295, 0.3, 0.29},   // tie
    {0.3, 0.3, 0.29},
    {0.6, 0.6, 0.58},     // first value of the 0.02 band
    {0.995, 1.0, 0.98},   // nearest is the next whole number
    {1.15, 1.14, 1.16},   // fraction held just below the midpoint
    {1.3, 1.32, 1.28},    // 0.04 band counted from 1
    {2.45, 2.45, 2.5},
    {2.8, 2.8, 2.7},      // neighbour one step of the band C is in
    {3.14, 3.1, 3.2},
    {10.6, 10.4, 10.8},   // 0.4 band counted from 10
    {10.7, 10.8, 10.4},
    {10.95, 10.8, 11.2},  // 11.0 is not a column of the 0.4 band
    {11.2, 11.0, 11.5},
    {14.75, 15.0, 14.5},
    {22.5, 23, 22},
    {23, 23, 25},         // first coarse value
    {24, 25, 23},         // tie
    {35, 36, 33},
    {90, 100, 80},
    {125, 150, 100},
    {300, 400, 200},
    {1199, 800, 1600},
    {1200, 1600, 800},
    {1999, 1600, 2400},
    {2000, 2400, 1600},
    {5000, 2400, 1600},   // beyond the last band both lie below
};

INSTANTIATE_TEST_SUITE_P(Table, CColumnsTest, testing::ValuesIn(kCCases));

TEST(CColumns, NegativeIsSelectedAsItsSize) {
  for (const ColumnCase& c : kCCases) {
    SCOPED_TRACE(-c.arg);
    const ColumnPair pos = ChooseCColumns(c.arg);
    const ColumnPair neg = ChooseCColumns(-c.arg);
    EXPECT_EQ(neg.nearest, pos.nearest);
    EXPECT_EQ(neg.neighbour, pos.neighbour);
  }
}

// Nothing from one selection reaches the next: a negative C in between, or an
// hour-angle selection, leaves the repeated result unchanged.
TEST(CColumns, ResultDependsOnTheInputAlone) {
  const std::vector<std::pair<double, double>> sequences = {
      {0.06, -0.3}, {0.3, -0.005}, {-0.5, 0.995}, {5000, 0.004}, {1.15, 22.5}};
  for (const auto& [first, other] : sequences) {
    SCOPED_TRACE(::testing::Message() << first << " after " << other);
    const ColumnPair before = ChooseCColumns(first);
    ChooseCColumns(other);
    ChooseHourAngleColumns(45.5);
    const ColumnPair again = ChooseCColumns(first);
    EXPECT_EQ(again.nearest, before.nearest);
    EXPECT_EQ(again.neighbour, before.neighbour);
  }
}

TEST(CColumns, NonFiniteInputIsBeyondTheLastBand) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double c : {kInf, -kInf, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(c);
    const ColumnPair p = ChooseCColumns(c);
    EXPECT_EQ(p.nearest, 2400);
    EXPECT_EQ(p.neighbour, 1600);
  }
}

// Below 2400 the two columns bracket C, and the nearest is not the farther one.
// The tolerance admits the half-step ties that the midpoint's rounding decides.
TEST(CColumns, BracketsEveryArgumentBelow2400) {
  auto check = [](double c) {
    const ColumnPair p = ChooseCColumns(c);
    const double lo = std::min(p.nearest, p.neighbour);
    const double hi = std::max(p.nearest, p.neighbour);
    ASSERT_LE(lo, c + 1e-9) << c;
    ASSERT_GE(hi, c - 1e-9) << c;
    ASSERT_LT(lo, hi) << c;
    ASSERT_LE(std::fabs(c - p.nearest), std::fabs(c - p.neighbour) + 1e-9) << c;
  };
  for (int i = 0; i < 30000; ++i) check(i / 1000.0);
  for (int i = 46; i < 4800; ++i) check(i / 2.0);
}

TEST(SelectLatitudeRow, NearestRowOfTableC) {
  const struct {
    double latitude;
    double row;
  } cases[] = {
      {0, 0},       {2.49, 0},   {2.5, 5},   {7.49, 5},   {7.5, 10},   {9.99, 10},  {10, 10},
      {11.9833, 10}, {12, 14},   {15.99, 14}, {16, 18},   {17.99, 18}, {18, 18},    {18.99, 18},
      {19, 20},     {23, 24},    {28.99, 28}, {29, 30},   {29.99, 30}, {30, 30},    {30.49, 30},
      {30.5, 31},   {45.2, 45},  {89.49, 89}, {89.5, 90}, {90, 90},    {90.49, 90}, {90.5, 91},
      {91, 91},     {1e300, 91},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latitude);
    EXPECT_EQ(SelectLatitudeRow(c.latitude), c.row);
  }
}

}  // namespace
}  // namespace vestral
