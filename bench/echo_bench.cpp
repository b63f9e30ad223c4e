// Keystroke echo: from a key written to the pseudo-terminal's master to its
// echo on the emulated screen, at the menu prompt. A digit, then Backspace,
// each timed, with a short rest between keys as a typist would leave.
// Usage: echo_bench [keys]   (default 200, after 20 warm-up keys)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "e2e/pty_harness.h"

namespace {

using vestral::bench::Now;

constexpr char kPrompt[] = "ENTER CHOICE ?";

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  vestral::e2e::PtySession pty;
  if (!pty.WaitForText(kPrompt)) {
    std::fprintf(stderr, "echo_bench: no menu\n");
    return 1;
  }
  pty.Settle(0.2);
  int promptRow = 0;
  for (int r = 1; r <= 25; ++r)
    if (pty.Row(r) == kPrompt) promptRow = r;
  if (promptRow == 0) {
    std::fprintf(stderr, "echo_bench: the prompt is not alone on its row\n");
    return 1;
  }
  const std::string bare = kPrompt;

  std::vector<double> delays;
  const int warmUp = 20;
  for (int i = 0; i < warmUp + keys; ++i) {
    const bool digit = i % 2 == 0;
    const std::string want = digit ? bare + " 5" : bare;
    const double start = Now();
    pty.Send(digit ? "5" : "\x7f");
    if (!pty.WaitFor([&] { return pty.Row(promptRow) == want; }, 5)) {
      std::fprintf(stderr, "echo_bench: key %d was not echoed\n", i);
      return 1;
    }
    const double delay = Now() - start;
    if (i >= warmUp) delays.push_back(delay);
    pty.Pump(0.005);  // the rest of the drawing, and a pause between keys
  }
  pty.Send("\x7f" "10\r");
  pty.WaitExit();

  using vestral::bench::Format;
  vestral::bench::Row("keystroke echo at the menu prompt, median (" + std::to_string(keys) + " keys)",
                      Format("%.3f ms", vestral::bench::Median(delays) * 1e3), "under 1 ms");
  vestral::bench::Row("keystroke echo, 99th percentile",
                      Format("%.3f ms", vestral::bench::Percentile(delays, 99) * 1e3), "-");
  return 0;
}
