// Keys typed while a table runs, on both table screens: each row takes one
// key, only a lone ESC stops the table, and keys still waiting when it ends
// do not answer the closing wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tables/ab_table.h"
#include "tables/c_table.h"
#include "tables/table_screen.h"

namespace vestral {
namespace {

using testing::Screen;
using testing::TableRun;

// A table screen's fixed rows around its body region, and the body's rows in
// the order they are listed.
struct TableLayout {
  std::vector<std::string> heading;  // rows 1 to 4
  std::vector<std::string> body;
  int bodyRows;                      // the height of the body's region
  std::vector<std::string> footer;   // the rows below the body's region
};

// Table B, hour angle 45 deg 30 min.
const TableLayout kTableB = {
    {"         45°       46° HA   HOUR ANGLE =  45°30'", "          0'        0'", " DEC    315°      314° HA",
     "  °       0'        0'↓"},
    {"  0     0.00      0.00", "  1     0.02      0.02", "  2     0.05      0.05", "  3     0.07      0.07",
     "  4     0.10      0.10", "  5     0.12      0.12", "  6     0.15      0.15", "  7     0.17      0.17",
     "  8     0.20      0.20", "  9     0.22      0.22", " 10     0.25      0.25", " 11     0.27      0.27",
     " 12     0.30      0.30", " 13     0.33      0.32", " 14     0.35      0.35", " 15     0.38      0.37",
     " 16     0.41      0.40", " 17     0.43      0.43", " 18     0.46      0.45", " 19     0.49      0.48",
     " 20     0.51      0.51"},
    17,
    {" DEC    135°      134° HA", "  °       0'        0'", "        225°      226° HA", "          0'        0'"},
};

// Table C, correction 1.3, latitudes 68 to 80.
const TableLayout kTableC = {
    {"A & B CORRECTION = 1.30", "A+-B=  1.28   1.32", " LAT     Z      Z", "  °      °      °↓"},
    {" 68    64.4   63.7", " 69    65.4   64.7", " 70    66.4   65.7"},
    21,
    {},
};

// The screen at the closing wait after `rows` rows: the prompt on the line
// below the last row, and once the region is full the rows scrolled up so
// that the last ones stand above the prompt on its bottom row.
std::vector<std::string> AfterRows(const TableLayout& layout, int rows) {
  std::vector<std::string> region(layout.body.begin(), layout.body.begin() + rows);
  const int kept = std::min(rows, layout.bodyRows - 1);
  region.erase(region.begin(), region.end() - kept);
  region.push_back("PRESS ENTER TO CONTINUE ?");
  region.resize(layout.bodyRows);
  std::vector<std::string> screen = layout.heading;
  screen.insert(screen.end(), region.begin(), region.end());
  screen.insert(screen.end(), layout.footer.begin(), layout.footer.end());
  return Screen(screen);
}

TEST(TableScreens, EscStopsTheTableAndLeftoverKeysDoNotEndTheWait) {
  const struct {
    void (*screen)(Console&, int);
    int choice;
    const char* answer;
    const TableLayout* layout;
    const char* typed;
    int rowsShown;
  } cases[] = {
      {ABTableScreen, 3, "45,30", &kTableB, "\x1b", 1},
      {ABTableScreen, 3, "45,30", &kTableB, "ab\x1b", 3},
      {ABTableScreen, 3, "45,30", &kTableB, "\x1b[D\x1b", 2},  // an extended key is never ESC
      {ABTableScreen, 3, "45,30", &kTableB, "\x1b\x1b", 1},    // the second ESC is dropped by the wait
      {ABTableScreen, 3, "45,30", &kTableB, "\x1b\r\r", 1},    // typed-ahead Enters do not end the wait
      {ABTableScreen, 3, "45,30", &kTableB, "abcdefghijklmnopqrst\x1b", 21},
      {CTableScreen, 6, "1.3", &kTableC, "\x1b", 1},
      {CTableScreen, 6, "1.3", &kTableC, "x\x1b", 2},
      {CTableScreen, 6, "1.3", &kTableC, "\x1b[A\x1b", 2},  // an extended key is never ESC
      {CTableScreen, 6, "1.3", &kTableC, "\x1b\r", 1},      // the typed-ahead Enter is dropped by the wait
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "choice " << c.choice << ", " << c.rowsShown << " rows");
    TableRun t;
    t.Run(c.screen, c.choice, c.answer, c.typed);
    EXPECT_EQ(t.WaitScreen(), AfterRows(*c.layout, c.rowsShown));
    // One pause per row shown.
    EXPECT_LT(t.term.Elapsed(), (c.rowsShown + 1) * 0.2);
    // The scripted Enter answered the wait: nothing is left over.
    t.ExpectLeftClean();
  }
}

}  // namespace
}  // namespace vestral
