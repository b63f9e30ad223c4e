// The whole program in scripted mode, in-process: keys from a stream of
// bytes, pages of text out, as `vestral < keys > pages` runs it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "term/memory_terminal.h"
#include "shell/program.h"

namespace vestral::testing {

struct ScriptedRun {
  int status = -1;
  std::string out;

  // The pages written, each without its form feed line.
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t ff; (ff = out.find("\f\n", start)) != std::string::npos; start = ff + 2)
      pages.push_back(out.substr(start, ff - start));
    if (start < out.size()) pages.push_back(out.substr(start));
    return pages;
  }
};

inline ScriptedRun RunScripted(const std::string& keys, std::ostream* out = nullptr) {
  std::istringstream in(keys);
  std::ostringstream text;
  ScriptedRun run;
  {
    MemoryTerminal term;
    term.SetInteractive(false);
    term.SetInput(&in);
    term.SetOutput(out != nullptr ? out : &text);
    run.status = RunProgram(term);
  }
  run.out = text.str();
  return run;
}

// Rows of a page, one per line.
inline std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace vestral::testing
