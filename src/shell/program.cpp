#include "shell/program.h"

#include <cmath>

#include "calculators/abc_calculator.h"
#include "calculators/c_from_azimuth.h"
#include "console/line_prompt.h"
#include "shell/rules_screen.h"
#include "tables/ab_table.h"
#include "tables/c_table.h"

namespace vestral {
namespace {

struct MenuEntry {
  const char* first;
  const char* second;  // nullptr: no latitudes and no degree signs
};

constexpr MenuEntry kMenu[] = {
    {"  1 = TABLE A, Lat =  0", " - 60"}, {"  2 = TABLE A, Lat = 60", " - 83"},
    {"  3 = TABLE B, Lat =  0", " - 60"}, {"  4 = TABLE B, Lat = 60", " - 83"},
    {"  5 = TABLE C, Lat =  0", " - 68"}, {"  6 = TABLE C, Lat = 68", " - 80"},
    {"  7 = ABC CALCULATOR", nullptr},    {"  8 = C FROM LATITUDE AND AZIMUTH", nullptr},
    {"  9 = HELP", nullptr},              {" 10 = EXIT", nullptr},
};

void TitleBlock(Console& con) {
  con.PrintLine("");
  con.PrintLine(" VESTRAL v1.8");
  con.PrintLine(" 15 SEPTEMBER 2004");
  con.PrintLine(" CHECK RESULTS AGAINST OFFICIAL TABLES");
  con.PrintLine("");
  con.PrintLine(" KESTRIN'S ABC AZIMUTH TABLES");
}

}  // namespace

int RoundChoice(double choice) {
  const double rounded = std::nearbyint(choice);  // halves to even
  if (!(rounded >= 0 && rounded <= 255)) return -1;
  return static_cast<int>(rounded);
}

bool MainMenu(State& s) {
  Console& con = s.con;
  con.PrintLine("");
  for (const MenuEntry& e : kMenu) {
    std::string line = e.first;
    if (e.second != nullptr) {
      line += kDegreeSign;
      line += e.second;
      line += kDegreeSign;
    }
    con.PrintLine(line);
  }
  con.PrintLine("");
  s.MenuChoice = PromptOneNumber(con, "ENTER CHOICE ");
  con.ClearScreen();
  s.Choice = RoundChoice(s.MenuChoice);
  switch (s.Choice) {
    case 1:
    case 2:
    case 3:
    case 4:
      ABTableScreen(s);
      break;
    case 5:
    case 6:
      CTableScreen(s);
      break;
    case 7:
      AbcCalculator(s);
      break;
    case 8:
      CFromAzimuth(s);
      break;
    case 9:
      RulesScreen(s);
      break;
    case 10:
      return false;
    default:  // no screen: the menu again
      break;
  }
  return true;
}

int RunProgram(Terminal& term) {
  State s(term);
  try {
    SetStartValues(s);
    s.con.ResetRegion();
    s.con.ClearScreen();
    TitleBlock(s.con);
    while (MainMenu(s)) {
    }
    s.con.Sync();
    return 0;
  } catch (const ProgramExit& e) {
    return e.status;
  }
}

}  // namespace vestral
