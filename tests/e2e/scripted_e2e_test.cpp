// The built program in scripted mode: keys on standard input, screens as text
// on standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/key_flood.h"

namespace {

struct ScriptedRun {
  int status = -1;
  std::string out;
};

// Runs vestral with the bytes as its standard input (a file, not a terminal).
ScriptedRun Scripted(const std::string& input, const std::string& args = "") {
  char inPath[] = "/tmp/vestral-in-XXXXXX";
  char outPath[] = "/tmp/vestral-out-XXXXXX";
  const int inFd = mkstemp(inPath);
  const int outFd = mkstemp(outPath);
  EXPECT_GE(inFd, 0);
  EXPECT_GE(outFd, 0);
  {
    std::ofstream f(inPath, std::ios::binary);
    f << input;
  }
  const std::string command =
      std::string(VESTRAL_BINARY) + " " + args + " < " + inPath + " > " + outPath + " 2>&1";
  const int raw = std::system(command.c_str());
  ScriptedRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream f(outPath, std::ios::binary);
  std::stringstream text;
  text << f.rdbuf();
  run.out = text.str();
  close(inFd);
  close(outFd);
  std::remove(inPath);
  std::remove(outPath);
  return run;
}

const char* kMenu =
    "\n"
    "  1 = TABLE A, Lat =  0\xC2\xB0 - 60\xC2\xB0\n"
    "  2 = TABLE A, Lat = 60\xC2\xB0 - 83\xC2\xB0\n"
    "  3 = TABLE B, Lat =  0\xC2\xB0 - 60\xC2\xB0\n"
    "  4 = TABLE B, Lat = 60\xC2\xB0 - 83\xC2\xB0\n"
    "  5 = TABLE C, Lat =  0\xC2\xB0 - 68\xC2\xB0\n"
    "  6 = TABLE C, Lat = 68\xC2\xB0 - 80\xC2\xB0\n"
    "  7 = ABC CALCULATOR\n"
    "  8 = C FROM LATITUDE AND AZIMUTH\n"
    "  9 = HELP\n"
    " 10 = EXIT\n"
    "\n";

const char* kTitle =
    "\n"
    " VESTRAL v1.8\n"
    " 15 SEPTEMBER 2004\n"
    " CHECK RESULTS AGAINST OFFICIAL TABLES\n"
    "\n"
    " KESTRIN'S ABC AZIMUTH TABLES\n";

TEST(Scripted, ShortSessionScreenByScreen) {
  const ScriptedRun run = Scripted("8\r\r\r\r\r9\r\r10\r");
  EXPECT_EQ(run.status, 0);
  const std::string expected = std::string(kTitle) + kMenu + "ENTER CHOICE ? 8\n\f\n" +
                               "\n"
                               "ENTER LATITUDE (DEG)  [ 30 ] ?\n"
                               "ENTER LATITUDE (MIN)  [ 0 ] ?\n"
                               "\n"
                               "ENTER AZIMUTH (DEG)  [ 0 ] ?\n"
                               "\n"
                               " C = 39696\n"
                               "\n"
                               "PRESS ENTER TO CONTINUE ?\n"
                               "\f\n" +
                               kMenu + "ENTER CHOICE ? 9\n\f\n" +
                               "\n"
                               " RULES FOR A AND B TABLE:\n"
                               "   A - NAMED OPPOSITE TO LATITUDE, EXCEPT\n"
                               "       WHEN HOUR ANGLE IS BETWEEN 90 AND 270 DEG\n"
                               "   B - ALWAYS NAMED THE SAME AS DECLINATION\n"
                               "\n"
                               " RULES TO FIND C CORRECTION:\n"
                               "   A&B - A&B SAME NAMES, THEN SUM (ADD)\n"
                               "         A&B DIFFERENT NAMES, THEN DIFFERENCE (SUB.)\n"
                               "   C   - C CORRECTION IS NAMED THE SAME AS THE GREATER OF A OR B\n"
                               "   Z   - AZIMUTH TAKES COMBINED NAMES OF C CORRECTION AND HOUR ANGLE\n"
                               "\n"
                               "PRESS ENTER TO CONTINUE ?\n"
                               "\f\n" +
                               kMenu + "ENTER CHOICE ? 10\n\f\n";
  EXPECT_EQ(run.out, expected);
}

TEST(Scripted, EndOfInputIsTheBreakKeyWithoutAKeyWait) {
  const ScriptedRun run = Scripted("8\r31");
  EXPECT_EQ(run.status, 0);
  const std::string last = run.out.substr(run.out.rfind("\f\n") + 2);
  EXPECT_EQ(last, "\nENTER LATITUDE (DEG)  [ 30 ] ? 31*Break*\n");
}

TEST(Scripted, TableRunsToItsEndWithoutWaiting) {
  const ScriptedRun run = Scripted("3\r30,0\r\x1b\r10\r");  // the Esc is typed at the wait, not during the table
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find(" 60     3.46      3.36\n"), std::string::npos) << run.out;
}

TEST(Scripted, FloodOfRandomKeysThroughEveryScreen) {
  const ScriptedRun run = Scripted(vestral::testing::KeyFlood(100000, 7));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("*Break*"), std::string::npos) << "the flood ran out before the exit";
  std::string lower = run.out;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_EQ(lower.find("inf"), std::string::npos);
  EXPECT_EQ(lower.find("nan"), std::string::npos);
  const auto control = std::find_if(run.out.begin(), run.out.end(), [](unsigned char c) {
    return c < 0x20 && c != '\n' && c != '\f';
  });
  EXPECT_EQ(control, run.out.end()) << "a control byte in the output";
  for (const char* screen : {"HOUR ANGLE =", "A & B CORRECTION =", "PRESS 'Y' TO CONTINUE",
                             "ENTER AZIMUTH (DEG)", "RULES FOR A AND B TABLE:"}) {
    EXPECT_NE(run.out.find(screen), std::string::npos) << "never reached: " << screen;
  }
}

TEST(CommandLine, HelpVersionAndWrongArguments) {
  ScriptedRun help = Scripted("", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: vestral", 0), 0u) << help.out;
  ScriptedRun version = Scripted("", "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vestral 1.8\n");
  ScriptedRun wrong = Scripted("", "--bogus");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(std::count(wrong.out.begin(), wrong.out.end(), '\n'), 1) << wrong.out;
}

}  // namespace
