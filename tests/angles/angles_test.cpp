#include "angles/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "term/memory_terminal.h"

namespace vestral {
namespace {

const double kDegPerRad = 180 / kPi;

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

struct AngleCase {
  double a;
  std::string degrees;
  std::string minutes;
  std::string degMin;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << "a " << c.a; }

class AnglePrintersTest : public testing::TestWithParam<AngleCase> {};

// The three printers one after another on one row: each starts where the one
// before it stopped and none ends the line.
TEST_P(AnglePrintersTest, WholeRow) {
  const AngleCase& c = GetParam();
  MemoryTerminal term;
  Console con(term);
  PrintDegrees(con, c.a);
  PrintMinutes(con, c.a);
  PrintDegMin(con, c.a);
  con.Sync();
  EXPECT_EQ(term.Row(1), c.degrees + c.minutes + c.degMin);
  EXPECT_EQ(con.Row(), 1);
  EXPECT_EQ(con.Col(), 16);  // 4 + 4 + 7 characters
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnglePrintersTest,
    testing::Values(
        AngleCase{45.5, " 45°", " 30'", " 45°30'"},
        AngleCase{5.0833333, "  5°", "  5'", "  5°05'"},
        AngleCase{-45.5, " 45°", " 30'", " 45°30'"},  // no sign
        AngleCase{10.9916667, " 10°", " 60'", " 11°00'"},  // 59.5': carry only with degrees
        AngleCase{89.999999999, " 89°", " 60'", " 90°00'"},
        AngleCase{0.016666667, "  0°", "  1'", "  0°01'"},
        AngleCase{359.999, "359°", " 60'", "360°00'"},
        AngleCase{0, "  0°", "  0'", "  0°00'"},
        AngleCase{12.15, " 12°", "  9'", " 12°09'"},   // last single-digit minute
        AngleCase{12.1625, " 12°", " 10'", " 12°10'"}, // 9.75' rounds to two digits
        AngleCase{-0.5, "  0°", " 30'", "  0°30'"}));

}  // namespace
}  // namespace vestral
