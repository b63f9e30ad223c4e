#include "shell/state.h"

#include "angles/angles.h"

namespace vestral {

void SetStartValues(State& s) {
  s.Pi = kPi;
  s.DegPerRad = 180 / s.Pi;
  s.LatDegrees = 30;
  s.LatName = "S";
  s.DecDegrees = 20;
  s.DecName = "S";
  s.LhaDegrees = 77;
  s.LhaMinutes = 33;
}

}  // namespace vestral
