#include "shell/rules_screen.h"

#include <gtest/gtest.h>

#include "shell/program.h"
#include "support/screen.h"

namespace vestral {
namespace {

using testing::RowsOf;
using testing::Screen;

TEST(RulesScreen, RowForRowThenBackToTheMenu) {
  MemoryTerminal term;
  term.Type("9\r");
  term.Type("\r10\r");
  EXPECT_EQ(RunProgram(term), 0);
  ASSERT_EQ(term.ClearedScreens().size(), 3u);
  EXPECT_EQ(RowsOf(term.ClearedScreens()[1]),
            Screen({"",
                    " RULES FOR A AND B TABLE:",
                    "   A - NAMED OPPOSITE TO LATITUDE, EXCEPT",
                    "       WHEN HOUR ANGLE IS BETWEEN 90 AND 270 DEG",
                    "   B - ALWAYS NAMED THE SAME AS DECLINATION",
                    "",
                    " RULES TO FIND C CORRECTION:",
                    "   A&B - A&B SAME NAMES, THEN SUM (ADD)",
                    "         A&B DIFFERENT NAMES, THEN DIFFERENCE (SUB.)",
                    "   C   - C CORRECTION IS NAMED THE SAME AS THE GREATER OF A OR B",
                    "   Z   - AZIMUTH TAKES COMBINED NAMES OF C CORRECTION AND HOUR ANGLE",
                    "",
                    "PRESS ENTER TO CONTINUE ?"}));
  // After Enter the menu starts on a blank screen at row 1.
  EXPECT_EQ(MemoryTerminal::RowText(term.ClearedScreens()[2], 2), "  1 = TABLE A, Lat =  0° - 60°");
}

TEST(RulesScreen, KeysTypedBeforeTheScreenDoNotEndIt) {
  MemoryTerminal term;
  State s(term);
  term.TypeAt(0, "\rxyz\r");  // already waiting when the screen starts
  term.Type("\r");
  RulesScreen(s.con);
  ASSERT_EQ(term.ClearedScreens().size(), 1u);
  EXPECT_EQ(MemoryTerminal::RowText(term.ClearedScreens()[0], 13), "PRESS ENTER TO CONTINUE ?");
  EXPECT_EQ(term.PendingKeys(), 0);
}

}  // namespace
}  // namespace vestral
