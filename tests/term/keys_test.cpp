#include "term/keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace vestral {
namespace {

constexpr auto kKey = DecodeResult::kKey;
constexpr auto kNeedMore = DecodeResult::kNeedMore;
constexpr auto kSkip = DecodeResult::kSkip;

Key X(unsigned char scan) { return Key::Extended(scan); }
Key C(unsigned char c) { return Key::Char(c); }

struct Case {
  const char* name;
  std::string bytes;
  bool moreMayCome;
  DecodeResult::Status status;
  Key key;            // for kKey
  std::size_t used;   // for kKey and kSkip
};

const Case kCases[] = {
    // Plain bytes.
    {"cr", "\r", false, kKey, C(13), 1},
    {"lf", "\nx", true, kKey, C(13), 1},
    {"del", "\x7f", false, kKey, C(8), 1},
    {"bs", "\x08", false, kKey, C(8), 1},
    {"tab", "\t", false, kKey, C(9), 1},
    {"ctrl-c", "\x03", false, kKey, C(3), 1},
    {"ctrl-t", "\x14", false, kKey, C(20), 1},
    {"letter", "a1", true, kKey, C('a'), 1},
    {"nul", std::string(1, '\0'), false, kKey, C(0), 1},
    // Esc alone, and Esc before something that starts no sequence.
    {"esc at end", "\x1b", false, kKey, C(27), 1},
    {"esc may grow", "\x1b", true, kNeedMore, {}, 0},
    {"esc esc", "\x1b\x1b", true, kKey, C(27), 1},
    {"esc letter", "\x1bx", true, kKey, C(27), 1},
    {"esc cr", "\x1b\r", true, kKey, C(27), 1},
    // xterm cursor and editing keys, both cursor modes.
    {"left", "\x1b[D", false, kKey, X(scan::kLeft), 3},
    {"right", "\x1b[C", false, kKey, X(scan::kRight), 3},
    {"up", "\x1b[A", false, kKey, X(scan::kUp), 3},
    {"down", "\x1b[B", false, kKey, X(scan::kDown), 3},
    {"app left", "\x1bOD", false, kKey, X(scan::kLeft), 3},
    {"app right", "\x1bOC", false, kKey, X(scan::kRight), 3},
    {"app up", "\x1bOA", false, kKey, X(scan::kUp), 3},
    {"app down", "\x1bOB", false, kKey, X(scan::kDown), 3},
    {"home H", "\x1b[H", false, kKey, X(scan::kHome), 3},
    {"home 1~", "\x1b[1~", false, kKey, X(scan::kHome), 4},
    {"home OH", "\x1bOH", false, kKey, X(scan::kHome), 3},
    {"home 7~", "\x1b[7~", false, kKey, X(scan::kHome), 4},
    {"end F", "\x1b[F", false, kKey, X(scan::kEnd), 3},
    {"end 4~", "\x1b[4~", false, kKey, X(scan::kEnd), 4},
    {"end OF", "\x1bOF", false, kKey, X(scan::kEnd), 3},
    {"end 8~", "\x1b[8~", false, kKey, X(scan::kEnd), 4},
    {"ins", "\x1b[2~", false, kKey, X(scan::kIns), 4},
    {"del key", "\x1b[3~", false, kKey, X(scan::kDel), 4},
    {"ctrl-left", "\x1b[1;5D", false, kKey, X(scan::kCtrlLeft), 6},
    {"ctrl-right", "\x1b[1;5C", false, kKey, X(scan::kCtrlRight), 6},
    {"ctrl-end", "\x1b[1;5F", false, kKey, X(scan::kCtrlEnd), 6},
    {"rxvt ctrl-left", "\x1bOd", false, kKey, X(scan::kCtrlLeft), 3},
    {"pgup", "\x1b[5~", false, kKey, X(scan::kPgUp), 4},
    {"pgdn", "\x1b[6~", false, kKey, X(scan::kPgDn), 4},
    // Function keys.
    {"f1", "\x1bOP", false, kKey, X(scan::kF1), 3},
    {"f4", "\x1bOS", false, kKey, X(scan::kF1 + 3), 3},
    {"f5", "\x1b[15~", false, kKey, X(scan::kF1 + 4), 5},
    {"f6", "\x1b[17~", false, kKey, X(scan::kF1 + 5), 5},
    {"f9", "\x1b[20~", false, kKey, X(scan::kF1 + 8), 5},
    {"f10", "\x1b[21~", false, kKey, X(scan::kF10), 5},
    {"f11", "\x1b[23~", false, kKey, X(scan::kF11), 5},
    {"f12", "\x1b[24~", false, kKey, X(scan::kF12), 5},
    {"linux f1", "\x1b[[A", false, kKey, X(scan::kF1), 4},
    // A sequence takes only its own bytes.
    {"left then a", "\x1b[Da", true, kKey, X(scan::kLeft), 3},
    {"f5 then esc", "\x1b[15~\x1b", true, kKey, X(scan::kF1 + 4), 5},
    // Incomplete sequences wait while more may come.
    {"csi", "\x1b[", true, kNeedMore, {}, 0},
    {"ss3", "\x1bO", true, kNeedMore, {}, 0},
    {"half ctrl-left", "\x1b[1;5", true, kNeedMore, {}, 0},
    {"half f12", "\x1b[24", true, kNeedMore, {}, 0},
    {"half rxvt", "\x1bO5", true, kNeedMore, {}, 0},
    {"csi cut off", "\x1b[1;5", false, kSkip, {}, 5},
    // Unknown complete sequences are skipped whole.
    {"shift-f1", "\x1b[1;2P", true, kSkip, {}, 6},
    {"focus in", "\x1b[Ix", true, kSkip, {}, 3},
    {"mouse report", "\x1b[<0;1;1M", false, kSkip, {}, 9},
    {"ss3 keypad", "\x1bOM", false, kSkip, {}, 3},
    {"broken csi", "\x1b[1\r", true, kSkip, {}, 3},
    // CR LF is one Enter; a CR alone never waits for a LF.
    {"cr lf", "\r\nx", true, kKey, C(13), 2},
    {"cr cr", "\r\r\n", true, kKey, C(13), 1},
    {"cr alone", "\r", true, kKey, C(13), 1},
    {"lf cr", "\n\r", true, kKey, C(13), 1},
    // Control strings, to BEL or ESC \, are one unknown key.
    {"osc title bel", "\x1b]0;title\x07" "1", true, kKey, X(scan::kUnknown), 10},
    {"osc st", "\x1b]0;t\x1b\\1", true, kKey, X(scan::kUnknown), 7},
    {"dcs", "\x1bP1$r0m\x1b\\", true, kKey, X(scan::kUnknown), 9},
    {"sos", "\x1bXabc\x07", true, kKey, X(scan::kUnknown), 6},
    {"pm", "\x1b^abc\x07", true, kKey, X(scan::kUnknown), 6},
    {"apc", "\x1b_abc\x07", true, kKey, X(scan::kUnknown), 6},
    {"osc ended by another esc", "\x1b]0;t\x1b[D", true, kKey, X(scan::kUnknown), 5},
    {"osc waits", "\x1b]0;tit", true, kNeedMore, {}, 0},
    {"osc waits at its esc", "\x1b]0;t\x1b", true, kNeedMore, {}, 0},
    {"osc at the end of input", "\x1b]0;tit", false, kKey, X(scan::kUnknown), 7},
    {"osc esc at the end of input", "\x1b]0;t\x1b", false, kKey, X(scan::kUnknown), 6},
    // An X10 mouse report: ESC [ M and three bytes of any value.
    {"x10 mouse", "\x1b[M !!1", true, kKey, X(scan::kUnknown), 6},
    {"x10 mouse high bytes", "\x1b[M\xff\x1b\r", true, kKey, X(scan::kUnknown), 6},
    {"half x10 mouse", "\x1b[M ", true, kNeedMore, {}, 0},
    {"x10 mouse cut off", "\x1b[M !", false, kKey, X(scan::kUnknown), 5},
    // UTF-8: a code point with a code page 437 byte is that byte.
    {"degree", "\xC2\xB0", false, kKey, C(248), 2},
    {"down arrow glyph", "\xE2\x86\x93", false, kSkip, {}, 3},  // the glyph of 25, not a key
    {"note glyph", "\xE2\x99\xAA", false, kSkip, {}, 3},        // the glyph of 13, not Enter
    {"house glyph", "\xE2\x8C\x82", false, kSkip, {}, 3},       // the glyph of 127
    {"u umlaut", "\xC3\xBC", false, kKey, C(129), 2},
    {"block", "\xE2\x96\x88", false, kKey, C(219), 3},
    {"nbsp", "\xC2\xA0", false, kKey, C(255), 2},
    {"euro", "\xE2\x82\xAC", false, kSkip, {}, 3},
    {"emoji", "\xF0\x9F\x98\x80", false, kSkip, {}, 4},
    {"half degree", "\xC2", true, kNeedMore, {}, 0},
    {"half block", "\xE2\x96", true, kNeedMore, {}, 0},
    {"cut degree", "\xC2", false, kSkip, {}, 1},
    {"bad continuation", "\xC2" "a", true, kSkip, {}, 1},
    {"stray continuation", "\xB0", false, kSkip, {}, 1},
    {"overlong A", "\xC1\x81", false, kSkip, {}, 1},
    {"overlong 3-byte A", "\xE0\x81\x81", false, kSkip, {}, 3},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DecodeKeyTest : public ::testing::TestWithParam<Case> {};

TEST_P(DecodeKeyTest, Decodes) {
  const Case& c = GetParam();
  const DecodeResult r = DecodeKey(c.bytes, c.moreMayCome);
  ASSERT_EQ(r.status, c.status);
  if (c.status == kKey) {
    EXPECT_EQ(r.key.kind, c.key.kind);
    EXPECT_EQ(int(r.key.code), int(c.key.code));
  }
  if (c.status != kNeedMore) {
    EXPECT_EQ(r.used, c.used);
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, DecodeKeyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// Every prefix of every known sequence waits for the rest; given the whole
// sequence, the table's key comes out. Catches an entry shadowed by a shorter
// one or by the unknown-sequence rule.
TEST(DecodeKey, EveryTableSequenceDecodesAndItsPrefixesWait) {
  for (const KeySequence& k : StandardKeySequences()) {
    for (std::size_t n = 1; n < k.bytes.size(); ++n)
      EXPECT_EQ(DecodeKey(k.bytes.substr(0, n), true).status, kNeedMore) << k.bytes.substr(1);
    const DecodeResult r = DecodeKey(k.bytes + "z", true);
    EXPECT_EQ(r.status, kKey) << k.bytes.substr(1);
    EXPECT_EQ(r.key, k.key) << k.bytes.substr(1);
    EXPECT_EQ(r.used, k.bytes.size()) << k.bytes.substr(1);
  }
}

// A terminal's own strings (from its description) extend the table.
TEST(DecodeKey, ExtraTableEntries) {
  std::vector<KeySequence> table = StandardKeySequences();
  table.push_back({"\x1b[1;5H", Key::Extended(scan::kHome)});
  EXPECT_EQ(DecodeKey("\x1b[1;5H", false, table).key, Key::Extended(scan::kHome));
  EXPECT_EQ(DecodeKey("\x1b[1;5H", false).status, kSkip);
}

// Decoding a whole stream step by step, as the terminals do: every key of a
// typed line comes out in order, nothing is lost at the sequence boundaries.
TEST(DecodeKey, AStreamOfKeys) {
  std::string buf = "ab\x1b[1;5Dc\x1b\x1b[3~\xC2\xB0\x1b[99~\r";
  std::vector<Key> keys;
  while (!buf.empty()) {
    const DecodeResult r = DecodeKey(buf, false);
    ASSERT_NE(r.status, kNeedMore);
    ASSERT_GT(r.used, 0u);
    if (r.status == kKey) keys.push_back(r.key);
    buf.erase(0, r.used);
  }
  const std::vector<Key> want = {C('a'), C('b'), X(scan::kCtrlLeft), C('c'), C(27), X(scan::kDel),
                                 C(248), C(13)};
  EXPECT_EQ(keys, want);
}

}  // namespace
}  // namespace vestral
