#include "calculators/abc_calculator.h"

#include <cmath>
#include <string>

#include "angles/angles.h"
#include "angles/columns.h"
#include "calculators/angle_entry.h"
#include "console/keyboard.h"
#include "console/number_format.h"
#include "console/output.h"
#include "console/prompts.h"

namespace vestral {
namespace {

// An hour angle so small that it is 0 in radians counts as 0.
double UsableHourAngle(double h, double degPerRad) { return h / degPerRad == 0 ? kOneMinute : h; }

double UsableC(double c) { return c == 0 ? kNearlyZero : c; }

// East when strictly between 180 and 360; 0, 180 and 360 are west.
std::string HourAngleName(double h) { return h > 180 && h < 360 ? "E" : "W"; }

void Text(Console& con, const std::string& text, bool lineEnd = false) {
  if (lineEnd) {
    con.PrintLine(text);
  } else {
    con.PrintText(text);
  }
}

// The input line and the table line: latitude, declination and hour angle
// with their names.
void AnglesLine(Console& con, const CalculatorDefaults& s, const char* label, double latitude, double declination, double lha,
                const std::string& lhaName) {
  // Each item by itself: the fit rule decides where a long name breaks the row.
  Text(con, label);
  PrintDegMin(con, latitude);
  Text(con, " ");
  Text(con, s.LatName);
  Text(con, ",  DEC =");
  PrintDegMin(con, declination);
  Text(con, " ");
  Text(con, s.DecName);
  Text(con, ",  LHA = ");
  PrintDegMin(con, lha);
  Text(con, " ");
  Text(con, lhaName, true);
}

void Degree(Console& con) { Text(con, std::string(1, kDegreeSign)); }

// Each value in the pattern its own size picks.
void PrintSized(Console& con, double value) {
  PrintPattern(con, MagnitudePattern(value, PatternSet::kBlankLed), value, false);
}

void WaitForY(Console& con) {
  // Keys typed ahead are not dropped: a waiting y ends the wait at once.
  for (;;) {
    const Key key = WaitForKey(con);
    if (key.kind == Key::kChar && (key.code == 'Y' || key.code == 'y')) return;
  }
}

}  // namespace

void AbcCalculator(Console& con, CalculatorDefaults& s) {
  const double degPerRad = kDegPerRad;

  // Latitude and declination beyond 90 degrees name no place on the sphere:
  // they are asked again.
  Text(con, "", true);
  const double latitude = std::fabs(AskDegreesMinutes(con, "ENTER LATITUDE (DEG) ", s.LatDegrees,
                                                      "ENTER LATITUDE (MIN) ", s.LatMinutes, 90));
  AskName(con, "ENTER LATITUDE SIGN (N/S) ", s.LatName);

  Text(con, "", true);
  const double declination = std::fabs(AskDegreesMinutes(con, "ENTER DECLINATION (DEG) ", s.DecDegrees,
                                                         "ENTER DECLINATION (MIN) ", s.DecMinutes, 90));
  AskName(con, "ENTER DECLINATION SIGN (N/S) ", s.DecName);

  Text(con, "", true);
  // As the table screens take it: a negative hour angle is an eastern one,
  // and whole turns are taken off. The input line shows the reduced angle.
  const double lha =
      ReduceHourAngle(AskDegreesMinutes(con, "ENTER LHA (DEG) ", s.LhaDegrees, "ENTER LHA (MIN) ", s.LhaMinutes));
  const std::string lhaName = HourAngleName(lha);

  con.ClearScreen();
  Text(con, "", true);
  AnglesLine(con, s, " INPUT: LAT =", latitude, declination, lha, lhaName);

  const QuadrantFold fold = FoldHourAngle(lha);
  const double reducedHa = fold.reduced;
  const double columnHa = ChooseHourAngleColumns(reducedHa).nearest;
  const double columnLha = UnfoldHourAngle(fold.band, columnHa);
  const std::string columnLhaName = HourAngleName(columnLha);

  const double tableLat = std::floor(latitude + 0.5);
  const double tableDec = std::floor(declination + 0.5);

  Text(con, "", true);
  AnglesLine(con, s, " TABLE: LAT =", tableLat, tableDec, columnLha, columnLhaName);

  // The displayed angles stay as they are; only the arithmetic takes the
  // stand-in for an hour angle of 0.
  const double tableHa = UsableHourAngle(columnHa, degPerRad) / degPerRad;
  const double formulaHa = UsableHourAngle(reducedHa, degPerRad) / degPerRad;

  // The cotangent (cosecant) first in each product, the table value first.
  const double aTableCot = Cot(tableHa);
  const double aTable = std::tan(tableLat / degPerRad) * aTableCot;
  const double aFormulaCot = Cot(formulaHa);
  const double aFormula = std::tan(latitude / degPerRad) * aFormulaCot;
  Text(con, " A = ");
  PrintSized(con, aTable);
  // A is named opposite to the latitude, except between 90 and 270 degrees.
  std::string aName;
  if (columnLha > 90 && columnLha < 270) {
    aName = s.LatName;
  } else {
    aName = s.LatName == "N" ? "S" : "N";
  }
  Text(con, " ");
  Text(con, aName, true);

  const double bTableCsc = Csc(tableHa);
  const double bTable = std::tan(tableDec / degPerRad) * bTableCsc;
  const double bFormulaCsc = Csc(formulaHa);
  const double bFormula = std::tan(declination / degPerRad) * bFormulaCsc;
  Text(con, " B = ");
  PrintSized(con, bTable);
  const std::string bName = s.DecName;
  Text(con, " ");
  Text(con, bName, true);

  Text(con, " -----------", true);

  double cTable = 0;
  double cFormula = 0;
  if (aName == bName) {
    cTable = aTable + bTable;
    cFormula = aFormula + bFormula;
  } else {
    cTable = std::fabs(aTable - bTable);
    cFormula = std::fabs(aFormula - bFormula);
  }
  const std::string cName = aTable >= bTable ? aName : bName;
  Text(con, " C = ");
  PrintSized(con, cTable);
  Text(con, " ");
  Text(con, cName, true);
  Text(con, "", true);

  const double cColumn = ChooseCColumns(cTable).nearest;
  const double latRow = SelectLatitudeRow(latitude);
  Text(con, " TABLE: C = ");
  PrintSized(con, cColumn);
  Text(con, ",  LAT =");
  PrintDegMin(con, latRow);
  Text(con, " ");
  Text(con, s.LatName, true);

  double zTable = ArcCot(std::cos(latRow / degPerRad) * UsableC(cTable)) * degPerRad;
  zTable = std::floor(zTable * 100 + 0.5) / 100;
  s.AzimuthZ = zTable;
  double zFormula = ArcCot(std::cos(latitude / degPerRad) * UsableC(cFormula)) * degPerRad;
  // An hour angle a hair above 0 can carry the formula's A and B beyond the
  // double range, and their sum or difference is then infinite or undefined;
  // such a C puts the body on the meridian, azimuth 0.
  if (!std::isfinite(zFormula)) zFormula = 0;

  Text(con, " Z  = ");
  Text(con, cName);
  Text(con, " ");
  PrintPattern(con, "##.#", zTable, false);
  Degree(con);
  Text(con, " ");
  Text(con, columnLhaName, true);

  double zn = 0;
  if (cName == "N") {
    zn = columnLhaName == "W" ? 360 - zTable : zTable;
  } else {
    zn = columnLhaName == "W" ? 180 + zTable : 180 - zTable;
  }
  Text(con, " ZN = ");
  PrintPattern(con, "###.#", zn, false);
  Degree(con);
  Text(con, " TRUE", true);
  Text(con, "", true);

  Text(con, " [ Z = ");
  Text(con, cName);
  Text(con, " ");
  PrintPattern(con, "##.#", zFormula, false);
  Degree(con);
  Text(con, " ");
  Text(con, columnLhaName);
  Text(con, ", by formula ]", true);
  Text(con, "", true);

  Text(con, "PRESS 'Y' TO CONTINUE");
  WaitForY(con);

  con.ResetRegion();
  con.ClearScreen();
}

}  // namespace vestral
