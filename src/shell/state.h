// Program-wide state: one plain struct handed to every screen.
#pragma once

#include <string>

#include "console/console.h"

namespace vestral {

struct State {
  explicit State(Terminal& t) : con(t) {}

  Console con;

  double MenuChoice = 0;  // the menu answer as typed
  int Choice = 0;         // MenuChoice rounded half to even: the screens' variant

  double Pi = 0;
  double DegPerRad = 0;

  // Calculator answers, offered as defaults on the next visit.
  double LatDegrees = 0;
  double LatMinutes = 0;
  std::string LatName;
  double DecDegrees = 0;
  double DecMinutes = 0;
  std::string DecName;
  double LhaDegrees = 0;
  double LhaMinutes = 0;
  double AzimuthZ = 0;
};

// The start values of a run.
void SetStartValues(State& s);

}  // namespace vestral
