// The real program on a pseudo-terminal, seen through a terminal emulator.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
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

// Whole rows compared, each differing row named.
::testing::AssertionResult SameRows(const std::vector<std::string>& got, const std::vector<std::string>& want) {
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
  EXPECT_TRUE(SameRows(s.pty.Rows(), FirstScreen()));
  EXPECT_EQ(s.pty.CursorRow(), 19);
  EXPECT_EQ(s.pty.CursorCol(), 16);
  EXPECT_TRUE(s.pty.CursorVisible());
  EXPECT_FALSE(s.pty.AltScreen());
}

// The program ends on its own: its exit status, or nullopt when the menu came
// back instead (the typed answer was not 10).
std::optional<int> ExitOrMenu(PtySession& pty) {
  std::optional<int> status;
  pty.WaitFor([&] {
    status = pty.ExitStatusNow();
    return status || pty.Row(13).rfind(kPrompt, 0) == 0 || pty.ScreenContains("Redo from start");
  });
  return status;
}

void ExpectModesRestored(const PtySession& pty) {
  EXPECT_EQ(ModesDifference(pty.ModesBefore(), pty.ModesNow()), "");
}

TEST_P(EachTerm, ExitChoiceEndsWithStatusZeroAndTheModesAsFound) {
  Started s(WithTerm(GetParam()));
  s.pty.Send("10\r");
  EXPECT_EQ(s.pty.WaitExit(), 0);
  ExpectModesRestored(s.pty);
  EXPECT_TRUE(s.pty.CursorVisible());
  // The menu cleared the screen before it ended: the shell's prompt comes on row 1.
  EXPECT_TRUE(SameRows(s.pty.Rows(), std::vector<std::string>(25)));
  EXPECT_EQ(s.pty.CursorRow(), 1);
  EXPECT_EQ(s.pty.CursorCol(), 1);
}

TEST_P(EachTerm, BreakKeyEndsWithStatusZeroAndTheLastScreenStays) {
  Started s(WithTerm(GetParam()));
  s.pty.Send("12");
  ASSERT_TRUE(s.pty.WaitForText("ENTER CHOICE ? 12"));
  s.pty.Send("\x03");  // Ctrl-C: the line discipline turns it into SIGINT
  ASSERT_TRUE(s.pty.WaitForText("Hit any key to return to system"));
  std::vector<std::string> want = FirstScreen();
  want[18] = "ENTER CHOICE ? 12*Break*";
  want[19] = "Hit any key to return to system";
  EXPECT_TRUE(SameRows(s.pty.Rows(), want));
  // The keys typed before the short delay is over are thrown away.
  s.pty.Pump(0.8);
  EXPECT_FALSE(s.pty.ExitStatusNow());
  s.pty.Send("x");
  EXPECT_EQ(s.pty.WaitExit(), 0);
  ExpectModesRestored(s.pty);
  EXPECT_TRUE(s.pty.CursorVisible());
  EXPECT_FALSE(s.pty.AltScreen());
  EXPECT_TRUE(SameRows(s.pty.Rows(), want));  // the key is not shown; the screen stays
  EXPECT_EQ(s.pty.CursorRow(), 21);
  EXPECT_EQ(s.pty.CursorCol(), 1);
}

// Keys through libvterm's own keyboard encoder, as a user's terminal sends them.
TEST(Keys, EscAndCtrlLeftArriveDecoded) {
  Started s;
  s.pty.Send("99");
  s.pty.Key(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(s.pty.WaitFor([&] { return s.pty.Row(19) == kPrompt; }));
  EXPECT_EQ(s.pty.CursorCol(), 16);
  // Ctrl-Left goes back to the start of the word; "1" then overwrites the 5.
  s.pty.Send("50");
  s.pty.Key(VTERM_KEY_LEFT, VTERM_MOD_CTRL);
  s.pty.Send("1");
  ASSERT_TRUE(s.pty.WaitFor([&] { return s.pty.Row(19) == "ENTER CHOICE ? 10"; }));
  EXPECT_EQ(s.pty.CursorCol(), 17);
  s.pty.Send("\r");
  EXPECT_EQ(ExitOrMenu(s.pty), 0);
}

// How a terminal sends a key: its terminfo string under a TERM, or what the
// emulator itself sends.
using KeyBytes = std::function<std::string(const char* cap)>;

struct Edit {
  const char* name;
  // Typed at the menu prompt, caps in braces: each edit leaves the answer 10
  // only when its keys were decoded right.
  std::vector<std::string> keys;
};

const Edit kEdits[] = {
    {"left", {"15", "{kcub1}", "0"}},
    {"right", {"1", "{kcub1}", "{kcuf1}", "0"}},
    {"home", {"x0", "{khome}", "1"}},
    {"end", {"1", "{khome}", "{kend}", "0"}},
    {"ins", {"0", "{khome}", "{kich1}", "1"}},
    {"del", {"1x0", "{kcub1}", "{kcub1}", "{kdch1}"}},
    {"ctrl_left", {"50", "{kLFT5}", "1"}},
    {"ctrl_right", {"1 5", "{khome}", "{kRIT5}", "0"}},
    {"ctrl_end", {"10999", "{kcub1}", "{kcub1}", "{kcub1}", "{kEND5}"}},
    {"function_keys", {"1", "{kf1}", "{kf2}", "{kf3}", "{kf4}", "{kf5}", "{kf6}", "{kf7}", "{kf8}", "{kf9}",
                       "{kf10}", "{kf11}", "{kf12}", "0"}},
    {"backspace", {"1x", "\x7f", "0"}},
    {"esc", {"99", "\x1b", "10"}},
    {"tab", {"1", "\t", "0"}},
};

void RunEdits(const PtyOptions& options, const KeyBytes& bytesOf) {
  for (const Edit& e : kEdits) {
    SCOPED_TRACE(e.name);
    Started s(options);
    for (const std::string& k : e.keys) {
      if (k.size() > 2 && k.front() == '{') {
        const std::string bytes = bytesOf(k.substr(1, k.size() - 2).c_str());
        ASSERT_FALSE(bytes.empty()) << k;
        s.pty.Send(bytes);
      } else {
        s.pty.Send(k);
      }
      s.pty.Pump(0.02);  // one key at a time, as typed
    }
    s.pty.Send("\r");
    EXPECT_EQ(ExitOrMenu(s.pty), 0) << s.pty.Row(19) << " | " << s.pty.Row(21);
  }
}

// The sequences that are not in every terminfo entry, as xterm sends them.
std::string XtermDefault(const char* cap) {
  const std::string c = cap;
  if (c == "kLFT5") return "\x1b[1;5D";
  if (c == "kRIT5") return "\x1b[1;5C";
  if (c == "kEND5") return "\x1b[1;5F";
  return {};
}

TEST_P(EachTerm, EditingKeysFromTheTerminfoEntry) {
  const std::string term = GetParam();
  RunEdits(WithTerm(GetParam()), [&](const char* cap) {
    std::string s = TerminfoString(term, cap);
    return s.empty() ? XtermDefault(cap) : s;
  });
}

TEST(Keys, EditingKeysAsTheEmulatorSendsThem) {
  // libvterm in its normal cursor mode; the program never asks for another.
  const struct {
    const char* cap;
    VTermKey key;
    VTermModifier mod;
  } kMap[] = {
      {"kcub1", VTERM_KEY_LEFT, VTERM_MOD_NONE},   {"kcuf1", VTERM_KEY_RIGHT, VTERM_MOD_NONE},
      {"khome", VTERM_KEY_HOME, VTERM_MOD_NONE},   {"kend", VTERM_KEY_END, VTERM_MOD_NONE},
      {"kich1", VTERM_KEY_INS, VTERM_MOD_NONE},    {"kdch1", VTERM_KEY_DEL, VTERM_MOD_NONE},
      {"kLFT5", VTERM_KEY_LEFT, VTERM_MOD_CTRL},   {"kRIT5", VTERM_KEY_RIGHT, VTERM_MOD_CTRL},
      {"kEND5", VTERM_KEY_END, VTERM_MOD_CTRL},
  };
  // Encode once with a throwaway emulator: the bytes do not depend on the session.
  VTerm* vt = vterm_new(25, 80);
  vterm_screen_reset(vterm_obtain_screen(vt), 1);
  std::string captured;
  vterm_output_set_callback(
      vt, [](const char* b, size_t n, void* u) { static_cast<std::string*>(u)->append(b, n); }, &captured);
  auto encode = [&](VTermKey key, VTermModifier mod) {
    captured.clear();
    vterm_keyboard_key(vt, key, mod);
    return captured;
  };
  RunEdits({}, [&](const char* cap) -> std::string {
    const std::string c = cap;
    for (const auto& m : kMap)
      if (c == m.cap) return encode(m.key, m.mod);
    if (c.rfind("kf", 0) == 0) return encode(static_cast<VTermKey>(VTERM_KEY_FUNCTION(std::stoi(c.substr(2)))),
                                             VTERM_MOD_NONE);
    return {};
  });
  vterm_free(vt);
}

}  // namespace
}  // namespace vestral::e2e
