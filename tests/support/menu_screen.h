// The menu screen as the navigator sees it, for tests of every kind.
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

}  // namespace vestral::testing
