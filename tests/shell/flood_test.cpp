// A flood of random keys through the scripted path of the whole program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "term/memory_terminal.h"
#include "shell/program.h"
#include "support/key_flood.h"

namespace vestral {
namespace {

TEST(Flood, RandomKeysThroughEveryScreenEndWithTheExitChoice) {
  std::istringstream in(testing::KeyFlood(100000, 20261222));
  std::ostringstream out;
  int status = -1;
  {
    MemoryTerminal term;
    term.SetInteractive(false);
    term.SetInput(&in);
    term.SetOutput(&out);
    status = RunProgram(term);
  }
  EXPECT_EQ(status, 0);
  const std::string text = out.str();
  EXPECT_EQ(text.find("*Break*"), std::string::npos) << "the flood ran out before the exit";
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_EQ(lower.find("inf"), std::string::npos);
  EXPECT_EQ(lower.find("nan"), std::string::npos);
  for (unsigned char c : text) {
    if (c < 0x20 && c != '\n' && c != '\f') {
      ADD_FAILURE() << "control byte " << int(c) << " in the output";
      break;
    }
  }
  for (const char* screen : {"HOUR ANGLE =", "A & B CORRECTION =", "PRESS 'Y' TO CONTINUE",
                             "ENTER AZIMUTH (DEG)", "RULES FOR A AND B TABLE:"}) {
    EXPECT_NE(text.find(screen), std::string::npos) << "never reached: " << screen;
  }
}

}  // namespace
}  // namespace vestral
