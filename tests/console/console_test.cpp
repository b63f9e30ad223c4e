#include "console/console.h"

#include <gtest/gtest.h>

#include "support/screen.h"

namespace vestral {
namespace {

using testing::Screen;

using ConsoleTest = testing::ConsoleFixture;

TEST_F(ConsoleTest, LineEndOnRegionBottomScrollsOnlyTheRegion) {
  for (int r = 1; r <= kRows; ++r) PrintText(con, "row " + std::to_string(r), r < kRows);
  SetRegion(con, 5, 21);
  con.row = 21;
  con.col = 7;
  EndLine(con);
  std::vector<std::string> expected;
  for (int r = 1; r <= 4; ++r) expected.push_back("row " + std::to_string(r));
  for (int r = 6; r <= 21; ++r) expected.push_back("row " + std::to_string(r));
  expected.push_back("");  // the region's new bottom row
  for (int r = 22; r <= 25; ++r) expected.push_back("row " + std::to_string(r));
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(con.row, 21);
  EXPECT_EQ(con.col, 1);
}

TEST_F(ConsoleTest, LastRowOfRegionWithoutLineEndDoesNotScroll) {
  SetRegion(con, 1, 4);
  PrintText(con, "a", true);
  PrintText(con, "b", true);
  PrintText(con, "c", true);
  PrintText(con, "d", false);
  PrintText(con, "e", false);
  EXPECT_EQ(Rows(), Screen({"a", "b", "c", "de"}));
}

TEST_F(ConsoleTest, TabToTheLeftOfTheCursorContinuesOnTheNextRow) {
  WriteChars(con, std::string(48, 'x'));  // cursor in column 49
  TabTo(con, 9);
  WriteChars(con, "y");
  EXPECT_EQ(Rows(), Screen({std::string(48, 'x'), "        y"}));
}

TEST_F(ConsoleTest, TabToTheCursorColumnWritesNothing) {
  WriteChars(con, "1234567");  // cursor in column 8
  TabTo(con, 8);
  EXPECT_EQ(con.col, 8);
  TabTo(con, 89);  // 89 is column 9
  EXPECT_EQ(con.col, 9);
  TabTo(con, 0);  // column 1: on the next row
  EXPECT_EQ(con.row, 2);
  EXPECT_EQ(con.col, 1);
}

TEST_F(ConsoleTest, EightyCharactersThenLineEndAdvanceOneRow) {
  PrintText(con, std::string(80, 'a'), true);
  WriteChars(con, "b");
  EXPECT_EQ(Rows(), Screen({std::string(80, 'a'), "b"}));
}

TEST_F(ConsoleTest, EightyFirstCharacterGoesToTheNextRow) {
  WriteChars(con, std::string(80, 'a'));
  EXPECT_EQ(con.col, 81);
  Sync(con);
  EXPECT_EQ(term.Shown().cursorCol, 80);  // the pending column shows in column 80
  WriteChars(con, "b");
  EXPECT_EQ(Rows(), Screen({std::string(80, 'a'), "b"}));
}

TEST_F(ConsoleTest, FitRuleMovesALongItemToTheNextRow) {
  WriteChars(con, std::string(75, '.'));
  PrintText(con, "123456", false);  // 6 characters, 5 columns left
  PrintText(con, "ab", false);
  EXPECT_EQ(Rows(), Screen({std::string(75, '.'), "123456ab"}));
}

TEST_F(ConsoleTest, ItemLongerThanALineWrapsAtColumn80) {
  PrintText(con, std::string(85, 'z'), false);
  EXPECT_EQ(Rows(), Screen({std::string(80, 'z'), "zzzzz"}));
}

TEST_F(ConsoleTest, LineEndOnRow25OutsideTheRegionScrollsTheRegion) {
  SetRegion(con, 1, 4);
  for (const char* t : {"a", "b", "c"}) PrintText(con, t, true);
  PrintText(con, "d", false);
  con.row = 25;
  con.col = 1;
  WriteChars(con, "foot");
  EndLine(con);
  EXPECT_EQ(Rows(), Screen({"b", "c", "d", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                            "", "", "", "", "", "", "", "foot"}));
  EXPECT_EQ(con.row, 4);
}

TEST_F(ConsoleTest, ClearScreenBlanksTheRegionAndRow25) {
  for (int r = 1; r <= kRows; ++r) PrintText(con, "x", r < kRows);
  SetRegion(con, 5, 10);
  ClearScreen(con);
  auto rows = Rows();
  for (int r = 1; r <= kRows; ++r) {
    const bool blank = (r >= 5 && r <= 10) || r == 25;
    EXPECT_EQ(rows[r - 1], blank ? "" : "x") << "row " << r;
  }
  EXPECT_EQ(con.row, 5);
  EXPECT_EQ(con.col, 1);
}

TEST_F(ConsoleTest, GlyphsShowAsDegreeSignAndDownArrow) {
  WriteChars(con, std::string("45") + kDegreeSign + kDownArrow);
  EXPECT_EQ(Rows()[0], "45°↓");
}

}  // namespace
}  // namespace vestral
