#include "console/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

namespace vestral {
namespace {

// The C library's own IBM437 converter: an independent copy of the upper half
// (the lower half is ASCII there, without the graphic glyphs of 1..31 and 127).
char32_t IconvGlyph(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-32LE", "IBM437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inp = in;
  char* outp = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  const std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) return 0;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Cp437, UpperHalfMatchesTheSystemConverter) {
  if (IconvGlyph('A') != U'A') GTEST_SKIP() << "no IBM437 converter";
  for (int b = 128; b < 256; ++b)
    EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(b)), IconvGlyph(static_cast<unsigned char>(b)))
        << "byte " << b;
}

TEST(Cp437, ControlBytesAreGlyphs) {
  const std::u32string low = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
  ASSERT_EQ(low.size(), 32u);
  for (int b = 0; b < 32; ++b) EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(b)), low[b]) << "byte " << b;
  EXPECT_EQ(Cp437ToUnicode(127), U'⌂');
  for (int b = 32; b < 127; ++b) EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(b)), char32_t(b));
}

TEST(Cp437, NoCellGivesAControlCode) {
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = Cp437ToUnicode(static_cast<unsigned char>(b));
    EXPECT_FALSE(cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) << "byte " << b;
  }
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (unsigned char c : Cp437ToUtf8(all)) EXPECT_FALSE(c < 0x20 || c == 0x7F);
}

TEST(Cp437, EveryGlyphLeadsBackToItsByte) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    const char32_t cp = Cp437ToUnicode(static_cast<unsigned char>(b));
    EXPECT_TRUE(seen.insert(cp).second) << "byte " << b << " repeats a glyph";
    EXPECT_EQ(UnicodeToCp437(cp), b);
  }
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
  EXPECT_EQ(UnicodeToCp437(0x0007), -1);
  EXPECT_EQ(UnicodeToCp437(0x1F600), -1);
}

// The terminal places every glyph in one cell: a wide or zero-width one would
// shift the rest of its row.
TEST(Cp437, EveryGlyphIsOneColumnWide) {
  const char* saved = std::setlocale(LC_CTYPE, nullptr);
  const std::string restore = saved ? saved : "C";
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(Cp437ToUnicode(static_cast<unsigned char>(b)))), 1) << "byte " << b;
  std::setlocale(LC_CTYPE, restore.c_str());
}

TEST(Cp437, Utf8OfText) {
  EXPECT_EQ(Cp437ToUtf8("45\xF8 30'\x19"), "45° 30'↓");
  EXPECT_EQ(Cp437ToUtf8(std::string("\0\x01\x7F\xFF", 4)), " ☺⌂\u00A0");
  EXPECT_EQ(Cp437ToUtf8(""), "");
  std::string out;
  AppendUtf8(out, 0x1F600);
  EXPECT_EQ(out, "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace vestral
