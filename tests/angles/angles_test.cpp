#include "angles/angles.h"

#include <gtest/gtest.h>

#include <cmath>


namespace vestral {
namespace {

TEST(AngleConstants, DegreesPerRadianIs180OverTheDoubleNearestPi) {
  EXPECT_EQ(kPi, 3.141592653589793);
  EXPECT_EQ(kDegPerRad, 57.29577951308232);
}

TEST(TrigHelpers, HalfTurnGivesLargeFiniteValuesNotDivisionByZero) {
  // tan and sin of the double nearest pi are tiny but not zero.
  const double halfTurn = 180 / kDegPerRad;
  EXPECT_TRUE(std::isfinite(Cot(halfTurn)));
  EXPECT_LT(Cot(halfTurn), -1e15);
  EXPECT_TRUE(std::isfinite(Csc(halfTurn)));
  EXPECT_GT(Csc(halfTurn), 1e15);
}

TEST(TrigHelpers, ArcCotIsArcTangentOfTheReciprocal) {
  EXPECT_DOUBLE_EQ(ArcCot(-1), -kPi / 4);  // not 3 pi / 4
  EXPECT_DOUBLE_EQ(ArcCot(1), kPi / 4);
  EXPECT_DOUBLE_EQ(ArcCot(std::sqrt(3.0)) * kDegPerRad, 30);
}

TEST(TrigHelpers, OrdinaryAngles) {
  EXPECT_DOUBLE_EQ(Cot(45 / kDegPerRad), 1);
  EXPECT_DOUBLE_EQ(Csc(30 / kDegPerRad), 2);
}

TEST(ReduceHourAngle, IntoZeroTo360WithEastForNegative) {
  const struct {
    double h;
    double reduced;
  } cases[] = {
      {0, 0},       {45.5, 45.5},  {360, 360},  {-1, 359},    {-30, 330},   {400, 40},
      {720, 0},     {-360, 0},     {-719, 1},   {360.5, 0.5}, {-0.25, 359.75},
      {-1e-20, 0},  // the remainder plus 360 rounds to 360, which is 0
      {1e308, 296},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    const double r = ReduceHourAngle(c.h);
    EXPECT_EQ(r, c.reduced);
    EXPECT_FALSE(std::signbit(r));
  }
  EXPECT_FALSE(std::signbit(ReduceHourAngle(-0.0)));
}

}  // namespace
}  // namespace vestral
