#include "calculators/c_from_azimuth.h"

#include <cmath>
#include <limits>

#include "angles/angles.h"
#include "calculators/angle_entry.h"
#include "console/number_format.h"
#include "console/output.h"
#include "console/prompts.h"

namespace vestral {

void CFromAzimuth(Console& con, CalculatorDefaults& s) {

  con.PrintLine("");
  const double latitude = std::fabs(AskDegreesMinutes(con, "ENTER LATITUDE (DEG) ", s.LatDegrees,
                                                      "ENTER LATITUDE (MIN) ", s.LatMinutes, 90));

  con.PrintLine("");
  con.PrintText("ENTER AZIMUTH (DEG) ");
  PromptNumber(con, s.AzimuthZ);
  // Stored, so the next visit offers the stand-in. An azimuth so small that
  // it is 0 in radians is 0 to the cotangent as well.
  if (s.AzimuthZ == 0 || s.AzimuthZ / kDegPerRad == 0) s.AzimuthZ = kTenthOfMinute;
  const double azimuth = s.AzimuthZ;

  double cValue = Cot(azimuth / kDegPerRad) / std::cos(latitude / kDegPerRad);
  // A hair above 0 the cotangent, over the tiny cosine near 90 degrees, can
  // pass the double range: shown as the largest double, in the "%" form of a
  // value too wide for its pattern.
  if (std::isinf(cValue)) cValue = std::copysign(std::numeric_limits<double>::max(), cValue);
  const auto pattern = MagnitudePattern(cValue, PatternSet::kBlankLed);

  con.PrintLine("");
  con.PrintText(" C = ");
  PrintPattern(con, pattern, cValue, true);

  con.PrintLine("");
  WaitForEnter(con);

  con.ResetRegion();
  con.ClearScreen();
}

}  // namespace vestral
