// Captures two real screens of the built program, as a terminal emulator shows
// them on an 80 x 25 pseudo-terminal, for the README's pictures: Table A for
// the hour angle 45,30 at the wait after its last row, and the ABC
// calculator's result with every default taken. Each is written as 25 rows of
// UTF-8 text.
// Usage: capture_screens OUTDIR   (writes OUTDIR/table-a.txt, OUTDIR/abc-result.txt)
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "e2e/pty_harness.h"

namespace {

constexpr char kMenuPrompt[] = "ENTER CHOICE ?";

bool Save(const vestral::e2e::PtySession& pty, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& row : pty.Rows()) out << row << '\n';
  return static_cast<bool>(out);
}

bool Fail(const char* what) {
  std::fprintf(stderr, "capture_screens: %s\n", what);
  return false;
}

bool Capture(const std::string& dir) {
  vestral::e2e::PtySession pty;
  if (!pty.WaitForText(kMenuPrompt)) return Fail("no menu");
  pty.Send("1\r");
  if (!pty.WaitForText("ENTER HOUR ANGLE")) return Fail("no hour-angle prompt");
  pty.Send("45,30\r");
  if (!pty.WaitForText("PRESS ENTER TO CONTINUE ?", 60)) return Fail("the table never ended");
  pty.Settle(0.3);
  if (!Save(pty, dir + "/table-a.txt")) return Fail("cannot write table-a.txt");

  pty.Send("\r");
  if (!pty.WaitForText(kMenuPrompt)) return Fail("no menu after the table");
  pty.Settle(0.1);
  pty.Send("7\r");
  // Enter at each of the eight prompts, each once it is asked.
  std::size_t unused = 0;
  if (!vestral::bench::EnterAtAbcPrompts(pty, unused)) return Fail("an ABC prompt never came");
  if (!pty.WaitForText("PRESS 'Y' TO CONTINUE")) return Fail("no ABC result");
  pty.Settle(0.3);
  if (!Save(pty, dir + "/abc-result.txt")) return Fail("cannot write abc-result.txt");

  pty.Send("y");
  if (!pty.WaitForText(kMenuPrompt)) return Fail("no menu after the ABC result");
  pty.Send("10\r");
  return pty.WaitExit().has_value() || Fail("the program did not end");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: capture_screens OUTDIR\n");
    return 2;
  }
  return Capture(argv[1]) ? 0 : 1;
}
