#include "term/real_clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace vestral {

float LocalTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                         static_cast<double>(now.tv_nsec) / 1e9;
  return static_cast<float>(std::floor(seconds * 100.0) / 100.0);
}

double MonotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

bool SleepSeconds(double seconds) {
  if (!(seconds > 0)) return true;
  if (seconds > 3600) seconds = 3600;
  timespec want{};
  want.tv_sec = static_cast<time_t>(seconds);
  want.tv_nsec = static_cast<long>((seconds - static_cast<double>(want.tv_sec)) * 1e9);
  return nanosleep(&want, nullptr) == 0 || errno != EINTR;
}

}  // namespace vestral
