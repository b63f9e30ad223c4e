// What the end-to-end tests share: the first screen, whole-row comparison, a
// started program, and the check that the terminal's modes came back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/pty_harness.h"

namespace vestral::e2e {

// The first screen: title block, menu and prompt, on an 80 x 25 display.
inline std::vector<std::string> FirstScreen() {
  std::vector<std::string> rows = {
      "",
      " VESTRAL v1.8",
      " 15 SEPTEMBER 2004",
      " CHECK RESULTS AGAINST OFFICIAL TABLES",
      "",
      " KESTRIN'S ABC AZIMUTH TABLES",
      "",
      "  1 = TABLE A, Lat =  0° - 60°",
      "  2 = TABLE A, Lat = 60° - 83°",
      "  3 = TABLE B, Lat =  0° - 60°",
      "  4 = TABLE B, Lat = 60° - 83°",
      "  5 = TABLE C, Lat =  0° - 68°",
      "  6 = TABLE C, Lat = 68° - 80°",
      "  7 = ABC CALCULATOR",
      "  8 = C FROM LATITUDE AND AZIMUTH",
      "  9 = HELP",
      " 10 = EXIT",
      "",
      "ENTER CHOICE ?",
  };
  rows.resize(25);
  return rows;
}

inline constexpr const char* kPrompt = "ENTER CHOICE ?";

// Whole rows compared, each differing row named.
inline ::testing::AssertionResult SameRows(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  std::ostringstream diff;
  for (std::size_t r = 0; r < std::max(got.size(), want.size()); ++r) {
    const std::string g = r < got.size() ? got[r] : "<none>";
    const std::string w = r < want.size() ? want[r] : "<none>";
    if (g != w) diff << "\n row " << r + 1 << ": got  \"" << g << "\"\n         want \"" << w << "\"";
  }
  if (diff.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << diff.str();
}

// Starts the program and waits for the menu prompt.
struct Started {
  PtySession pty;
  explicit Started(const PtyOptions& options = {}) : pty(options) {
    EXPECT_TRUE(pty.WaitForText(kPrompt)) << "no menu prompt";
    pty.Settle(0.1);
  }
};

inline void ExpectModesRestored(const PtySession& pty) {
  EXPECT_EQ(ModesDifference(pty.ModesBefore(), pty.ModesNow()), "");
}

}  // namespace vestral::e2e
