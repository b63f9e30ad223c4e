// The real program on a pseudo-terminal, seen through a terminal emulator.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "e2e/pty_harness.h"

namespace vestral::e2e {
namespace {

const char* const kTerms[] = {"xterm-256color", "screen-256color", "tmux-256color"};

// The first screen: title block, menu and prompt, on an 80 x 25 display.
std::vector<std::string> FirstScreen() {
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

constexpr const char* kPrompt = "ENTER CHOICE ?";

// Starts the program and waits for the menu prompt.
struct Started {
  PtySession pty;
  explicit Started(const PtyOptions& options = {}) : pty(options) {
    EXPECT_TRUE(pty.WaitForText(kPrompt)) << "no menu prompt";
    pty.Settle(0.1);
  }
};

PtyOptions WithTerm(const char* term) {
  PtyOptions o;
  o.term = term;
  return o;
}

class EachTerm : public ::testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Terms, EachTerm, ::testing::ValuesIn(kTerms), [](const auto& info) {
  std::string name = info.param;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
});

TEST_P(EachTerm, FirstScreenRowForRow) {
  Started s(WithTerm(GetParam()));
  EXPECT_EQ(s.pty.Rows(), FirstScreen());
  EXPECT_EQ(s.pty.CursorRow(), 19);
  EXPECT_EQ(s.pty.CursorCol(), 16);
  EXPECT_TRUE(s.pty.CursorVisible());
  EXPECT_FALSE(s.pty.AltScreen());
}

}  // namespace
}  // namespace vestral::e2e
