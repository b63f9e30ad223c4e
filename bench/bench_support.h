// Small helpers shared by the benchmarks and the screen capture: the ABC
// calculator's prompts, a monotonic clock, order statistics, a child's CPU
// time read from /proc, and the one row format that scripts/bench gathers
// into its table.
#pragma once

#include <dirent.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vestral::bench {

// The ABC calculator's prompts in the order it asks them (choice 7).
inline constexpr const char* kAbcPrompts[] = {
    "ENTER LATITUDE (DEG)",    "ENTER LATITUDE (MIN)",   "ENTER LATITUDE SIGN", "ENTER DECLINATION (DEG)",
    "ENTER DECLINATION (MIN)", "ENTER DECLINATION SIGN", "ENTER LHA (DEG)",     "ENTER LHA (MIN)",
};

// Answers each ABC prompt with Enter once it is asked; the bytes written
// before the last Enter in beforeLast. False when a prompt never came.
template <typename Pty>
bool EnterAtAbcPrompts(Pty& pty, std::size_t& beforeLast) {
  for (const char* prompt : kAbcPrompts) {
    if (!pty.WaitForText(prompt)) return false;
    pty.Settle(0.1);
    beforeLast = pty.BytesWritten();
    pty.Send("\r");
  }
  return true;
}

inline double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The p-th percentile (0..100) by the nearest-rank rule; the median is p = 50
// with the two middle values averaged for an even count.
inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  if (p == 50) {
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  const std::size_t rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

inline double Median(std::vector<double> v) { return Percentile(std::move(v), 50); }

// A process's CPU time (user + system, all its threads) in seconds. The
// scheduler's own count in nanoseconds when the kernel keeps it; otherwise
// the clock ticks of /proc/<pid>/stat.
inline double ProcessCpuSeconds(pid_t pid) {
  const std::string dir = "/proc/" + std::to_string(pid);
  if (DIR* tasks = opendir((dir + "/task").c_str())) {
    double ns = 0;
    bool any = false;
    while (dirent* e = readdir(tasks)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(dir + "/task/" + e->d_name + "/schedstat");
      double runNs = 0;
      if (in >> runNs) {
        ns += runNs;
        any = true;
      }
    }
    closedir(tasks);
    if (any) return ns / 1e9;
  }
  std::ifstream in(dir + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) return NAN;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double ticks = 0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i >= 14) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// One row of the suite's table: figure, measured value, target.
inline void Row(const std::string& figure, const std::string& measured, const std::string& target) {
  std::printf("| %s | %s | %s |\n", figure.c_str(), measured.c_str(), target.c_str());
  std::fflush(stdout);
}

inline std::string Format(const char* format, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

// A row of bytes written against the least the screen's changes need.
inline void BytesRow(const std::string& figure, double bytes, long least, const std::string& target) {
  Row(figure, Format("%.0f", bytes) + " B; least " + std::to_string(least) + " cells; " +
                  Format("%.2fx", bytes / static_cast<double>(least)),
      target);
}

}  // namespace vestral::bench
