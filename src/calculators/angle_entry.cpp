#include "calculators/angle_entry.h"

#include <cmath>

#include "console/line_prompt.h"
#include "console/prompts.h"

namespace vestral {

double AskDegreesMinutes(Console& con, std::string_view degreesPrompt, double& degrees,
                         std::string_view minutesPrompt, double& minutes) {
  PrintText(con, degreesPrompt, false);
  PromptNumber(con, degrees);
  for (;;) {
    PrintText(con, minutesPrompt, false);
    PromptNumber(con, minutes);
    // The minutes join the degrees with their own sign before the absolute value.
    const double angle = std::fabs(degrees + minutes / 60);
    if (std::isfinite(angle)) return angle;
    SayOverflow(con);
  }
}

}  // namespace vestral
