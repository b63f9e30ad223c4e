// Keys as the bytes a terminal sends: one table of xterm sequences decoded to
// PC keys, shared by the real terminal and the scripted input.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace vestral {

struct KeySequence {
  std::string bytes;
  Key key;
};

// The built-in xterm, screen and tmux sequences.
const std::vector<KeySequence>& StandardKeySequences();

// ESC and one of ] P X ^ _: the start of a control string.
bool StartsControlString(std::string_view buf);

struct DecodeResult {
  enum Status { kKey, kNeedMore, kSkip };
  Status status = kKey;
  Key key;               // for kKey
  std::size_t used = 0;  // bytes consumed (kKey, kSkip)
};

// Decodes the first key of buf. With moreMayCome, a prefix of a known
// sequence (a lone ESC included) answers kNeedMore; without it, a lone ESC is
// Esc. Enter is "\r", "\n" or "\r\n" (all give 13); 0x7f and 0x08 give
// Backspace (8). An unknown CSI or SS3 sequence is skipped whole (kSkip). A
// control string (ESC ] , ESC P, ESC X, ESC ^ or ESC _ up to BEL or ESC \) and
// an X10 mouse report (ESC [ M and three bytes) are one key, scan::kUnknown.
DecodeResult DecodeKey(std::string_view buf, bool moreMayCome,
                       const std::vector<KeySequence>& table = StandardKeySequences());

}  // namespace vestral
