// A check that stops a fuzz target loudly, with the line that failed.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace vestral::fuzz {

inline void CheckAt(bool ok, int line) {
  if (!ok) {
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
  }
}

}  // namespace vestral::fuzz

#define Check(x) ::vestral::fuzz::CheckAt((x), __LINE__)
