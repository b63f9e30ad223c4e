// The machine's clock as the console sees it: the local time of day.
#pragma once

namespace vestral {

// Seconds since local midnight in 1/100 s steps, single precision.
float LocalTimeOfDay();
// Sleeps about that long; false when a signal cut the sleep short.
bool SleepSeconds(double seconds);

}  // namespace vestral
