// A reproducible flood of random keys that wanders through every screen and
// then leaves by the exit choice.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vestral::testing {

inline std::string KeyFlood(int keys, std::uint32_t seed) {
  static const std::vector<std::string> kKeys = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "\r", "\r", "\r", ",", ".", "-", " ", "+",
      "\x7f", "\x1b", "\t", "y", "Y", "N", "S", "E", "D", "H", "&", "\"", "\x14", "\x1b[D",
      "\x1b[C", "\x1b[H", "\x1b[F", "\x1b[2~", "\x1b[3~", "\x1b[1;5D", "\x1b[1;5C", "\x1b[1;5F",
      "\x1bOP", "\x1b[A", "\x1b[6~", "\xc2\xb0"};
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
  std::uniform_int_distribution<int> chance(0, 99);
  std::string out;
  for (int i = 0; i < keys; ++i) {
    if (chance(rng) < 3) {
      // Now and then a whole menu answer, so that every screen is reached.
      out += "\x1b" + std::to_string(1 + chance(rng) % 9) + "\r";
      continue;
    }
    out += kKeys[pick(rng)];
  }
  // Leave from wherever the flood stopped: the wait for Y, any prompt of one
  // or two numbers, the wait for Enter, and at last the menu's exit choice.
  for (int i = 0; i < 40; ++i) out += "\x1by\x1b" "10\r\x1b" "10,0\r";
  return out;
}

// What a flood's scripted output must show: it ran to the exit choice (the
// keys never ran out), every kind of screen was reached, and nothing but text,
// line feeds and form feeds was written.
inline void ExpectTheFloodRanThrough(const std::string& out) {
  EXPECT_EQ(out.find("*Break*"), std::string::npos) << "the flood ran out before the exit";
  const auto control = std::find_if(out.begin(), out.end(), [](unsigned char c) {
    return c < 0x20 && c != '\n' && c != '\f';
  });
  EXPECT_EQ(control, out.end()) << "a control byte in the output";
  for (const char* screen : {"HOUR ANGLE =", "A & B CORRECTION =", "PRESS 'Y' TO CONTINUE",
                             "ENTER AZIMUTH (DEG)", "RULES FOR A AND B TABLE:"}) {
    EXPECT_NE(out.find(screen), std::string::npos) << "never reached: " << screen;
  }
}

}  // namespace vestral::testing
