#include "angles/ladder.h"

namespace vestral {

const LadderBand& BandOf(std::span<const LadderBand> ladder, double x) {
  for (const LadderBand& band : ladder) {
    if (x < band.below) return band;
  }
  return ladder.back();
}

LadderValue ScanLadder(std::span<const LadderBand> ladder, double x) {
  const LadderBand& band = BandOf(ladder, x);
  const double s = band.step;
  // The running value is summed step by step, as the tables were worked out,
  // never multiplied out.
  double m = band.first + s / 2;
  for (double v = band.first; v <= band.last; v = v + s) {
    m = v + s / 2;
    if (v <= x && x < v + s) break;
  }
  if (x >= m) return {m + s / 2, s, true};
  return {m - s / 2, s, false};
}

}  // namespace vestral
