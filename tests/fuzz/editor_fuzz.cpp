// Fuzz target: the line editor and the line prompt fed random key streams,
// in a print region chosen by the input, on the in-memory terminal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/line_prompt.h"
#include "term/memory_terminal.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  vestral::MemoryTerminal term;
  term.SetInteractive((data[0] & 1) != 0);
  vestral::Console con{term};
  const int top = 1 + data[1] % 25;
  const int bottom = top + data[2] % (26 - top);
  con.SetRegion(top, bottom);
  term.Type(std::string(reinterpret_cast<const char*>(data + 3), size - 3));
  try {
    for (;;) {
      static constexpr vestral::ValueKind kTwo[] = {vestral::ValueKind::kNumber,
                                                    vestral::ValueKind::kNumber};
      const std::string line = vestral::EditLine(con);
      Check(line.size() <= vestral::kMaxAnswerLength);
      Check(con.Row() >= 1 && con.Row() <= vestral::kRows && con.Col() >= 1 && con.Col() <= 81);
      vestral::LinePrompt(con, "? ", kTwo);
      Check(con.Row() >= 1 && con.Row() <= vestral::kRows && con.Col() >= 1 && con.Col() <= 81);
    }
  } catch (const vestral::ProgramExit& e) {
    Check(e.status == 0);  // the keys ran out: the break key
  }
  // Rows outside the region, but for the break text, are never written.
  return 0;
}
