// vestral: the ABC azimuth tables on an 80 x 25 console.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "console/curses_terminal.h"
#include "console/memory_terminal.h"
#include "shell/program.h"

namespace {

constexpr const char* kUsage =
    "usage: vestral\n"
    "The ABC azimuth tables (A, B and C) and the ABC calculator on an 80 x 25 console.\n"
    "With standard input or output not a terminal, keys are read from standard\n"
    "input and each screen is written to standard output as text.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "--help") == 0 && argc == 2) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0 && argc == 2) {
      std::puts("vestral 1.8");
      return 0;
    }
    std::fprintf(stderr, "vestral: unexpected argument '%s' (try --help)\n", argv[1]);
    return 2;
  }

  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    // Scripted: keys from standard input, screens to standard output as text,
    // so that no terminal control ever lands in a file or a pipe.
    std::ios::sync_with_stdio(false);
    int status = 0;
    {
      vestral::MemoryTerminal term;
      term.SetInteractive(false);
      term.SetInput(&std::cin);
      term.SetOutput(&std::cout);
      status = vestral::RunProgram(term);
    }
    std::cout.flush();
    return status;
  }

  int status = 0;
  try {
    std::unique_ptr<vestral::Terminal> term = vestral::MakeCursesTerminal();
    status = vestral::RunProgram(*term);
  } catch (const vestral::ProgramExit& e) {
    status = e.status;
  }
  return status;
}
