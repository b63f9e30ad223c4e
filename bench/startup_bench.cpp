// Start-up: from the exec on an 80 x 25 pseudo-terminal to the first menu on
// the emulated screen, against a trivial program (/bin/echo of the same
// prompt) started and waited for the same way. The two take turns, so that a
// drift of the machine's speed touches both; the ratio is the median of the
// pairs' ratios.
// Usage: startup_bench [runs] [program]   (default 21 pairs after 3 warm-up
// pairs; the program defaults to the vestral just built)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "e2e/pty_harness.h"

namespace {

using vestral::bench::Now;

constexpr char kMenuPrompt[] = "ENTER CHOICE ?";  // rows come back with trailing blanks cut

// Seconds from the start of the session to the prompt on screen; negative if
// it never came.
double TimeToPrompt(const vestral::e2e::PtyOptions& options, bool leaveByMenu) {
  const double start = Now();
  vestral::e2e::PtySession pty(options);
  if (!pty.WaitForText(kMenuPrompt)) return -1;
  const double seconds = Now() - start;
  if (leaveByMenu) pty.Send("10\r");
  pty.WaitExit();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  vestral::e2e::PtyOptions program;
  if (argc > 2) program.argv = {argv[2]};
  vestral::e2e::PtyOptions trivial;
  trivial.argv = {"/bin/echo", "ENTER CHOICE ? "};

  std::vector<double> programTimes, trivialTimes, ratios;
  for (int i = -3; i < runs; ++i) {
    const double p = TimeToPrompt(program, true);
    const double t = TimeToPrompt(trivial, false);
    if (p < 0 || t < 0) {
      std::fprintf(stderr, "startup_bench: the prompt never appeared\n");
      return 1;
    }
    if (i < 0) continue;
    programTimes.push_back(p);
    trivialTimes.push_back(t);
    ratios.push_back(p / t);
  }
  using vestral::bench::Format;
  const double ratio = vestral::bench::Median(ratios);
  vestral::bench::Row("start-up to the first menu, ratio to /bin/echo (median of " + std::to_string(runs) +
                          " pairs)",
                      Format("%.2fx", ratio) + " (" + Format("%.2f", vestral::bench::Median(programTimes) * 1e3) +
                          " ms vs " + Format("%.2f", vestral::bench::Median(trivialTimes) * 1e3) + " ms)",
                      "under 2x");
  return 0;
}
