// The fixed screens as the navigator sees them, written out once for tests of
// every kind: the menu (with the title block on its first showing) and the
// rules screen.
#pragma once

#include <string>
#include <vector>

namespace vestral::testing {

// The 25 rows of the menu with the answer typed so far; with the title block
// on its first showing.
inline std::vector<std::string> MenuScreen(const std::string& answer, bool title) {
  std::vector<std::string> rows;
  if (title) {
    rows = {"", " VESTRAL v1.8", " 15 SEPTEMBER 2004", " CHECK RESULTS AGAINST OFFICIAL TABLES",
            "", " KESTRIN'S ABC AZIMUTH TABLES"};
  }
  for (const char* line : {"", "  1 = TABLE A, Lat =  0° - 60°", "  2 = TABLE A, Lat = 60° - 83°",
                           "  3 = TABLE B, Lat =  0° - 60°", "  4 = TABLE B, Lat = 60° - 83°",
                           "  5 = TABLE C, Lat =  0° - 68°", "  6 = TABLE C, Lat = 68° - 80°",
                           "  7 = ABC CALCULATOR", "  8 = C FROM LATITUDE AND AZIMUTH", "  9 = HELP",
                           " 10 = EXIT", ""}) {
    rows.push_back(line);
  }
  std::string prompt = "ENTER CHOICE ? " + answer;
  while (prompt.back() == ' ') prompt.pop_back();  // rows are read without trailing blanks
  rows.push_back(prompt);
  rows.resize(25);
  return rows;
}

// The 25 rows of the rules screen at its wait for Enter.
inline std::vector<std::string> RulesScreen() {
  std::vector<std::string> rows = {
      "",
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
      "PRESS ENTER TO CONTINUE ?",
  };
  rows.resize(25);
  return rows;
}

// Rows as scripted mode writes them on a page: each ended by a line feed,
// trailing empty rows left out.
inline std::string PageText(std::vector<std::string> rows) {
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

}  // namespace vestral::testing
