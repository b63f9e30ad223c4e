#include "calculators/abc_calculator.h"

#include <cmath>
#include <string>

#include "angles/angles.h"
#include "angles/columns.h"
#include "calculators/angle_entry.h"
#include "console/keyboard.h"
#include "console/number_format.h"
#include "console/output.h"

namespace vestral {
namespace {

// An hour angle so small that it is 0 in radians counts as 0.
double UsableHourAngle(double h) { return h / kDegPerRad == 0 ? kOneMinute : h; }

double UsableC(double c) { return c == 0 ? kNearlyZero : c; }

// East when strictly between 180 and 360; 0, 180 and 360 are west.
std::string HourAngleName(double h) { return h > 180 && h < 360 ? "E" : "W"; }

AbcInput AskAbc(Console& con, CalculatorDefaults& s) {
  AbcInput in;
  // Latitude and declination beyond 90 degrees name no place on the sphere:
  // they are asked again.
  con.PrintLine("");
  in.latitude = std::fabs(AskDegreesMinutes(con, "ENTER LATITUDE (DEG) ", s.LatDegrees, "ENTER LATITUDE (MIN) ",
                                            s.LatMinutes, 90));
  AskName(con, "ENTER LATITUDE SIGN (N/S) ", s.LatName);
  in.latName = s.LatName;

  con.PrintLine("");
  in.declination = std::fabs(AskDegreesMinutes(con, "ENTER DECLINATION (DEG) ", s.DecDegrees,
                                               "ENTER DECLINATION (MIN) ", s.DecMinutes, 90));
  AskName(con, "ENTER DECLINATION SIGN (N/S) ", s.DecName);
  in.decName = s.DecName;

  con.PrintLine("");
  // As the table screens take it: a negative hour angle is an eastern one,
  // and whole turns are taken off. The input line shows the reduced angle.
  in.lha = ReduceHourAngle(AskDegreesMinutes(con, "ENTER LHA (DEG) ", s.LhaDegrees, "ENTER LHA (MIN) ", s.LhaMinutes));
  return in;
}

// The input line and the table line: latitude, declination and hour angle
// with their names.
void AnglesLine(Console& con, const char* label, double latitude, const std::string& latName, double declination,
                const std::string& decName, double lha, const std::string& lhaName) {
  // Each item by itself: the fit rule decides where a long name breaks the row.
  con.PrintText(label);
  PrintDegMin(con, latitude);
  con.PrintText(" ");
  con.PrintText(latName);
  con.PrintText(",  DEC =");
  PrintDegMin(con, declination);
  con.PrintText(" ");
  con.PrintText(decName);
  con.PrintText(",  LHA = ");
  PrintDegMin(con, lha);
  con.PrintText(" ");
  con.PrintLine(lhaName);
}

void Degree(Console& con) { con.PrintText(std::string(1, kDegreeSign)); }

// Each value in the pattern its own size picks.
void PrintSized(Console& con, double value) {
  PrintPattern(con, MagnitudePattern(value, PatternSet::kBlankLed), value, false);
}

// A value and its name, the line ended.
void NamedValue(Console& con, const char* label, double value, const std::string& name) {
  con.PrintText(label);
  PrintSized(con, value);
  con.PrintText(" ");
  con.PrintLine(name);
}

// An azimuth angle between its two names, as "S 77.8° W".
void Azimuth(Console& con, const std::string& cName, double z, const std::string& lhaName) {
  con.PrintText(cName);
  con.PrintText(" ");
  PrintPattern(con, "##.#", z, false);
  Degree(con);
  con.PrintText(" ");
  con.PrintText(lhaName);
}

void ShowAbc(Console& con, const AbcInput& in, const AbcSolution& x) {
  con.ClearScreen();
  con.PrintLine("");
  AnglesLine(con, " INPUT: LAT =", in.latitude, in.latName, in.declination, in.decName, in.lha, x.lhaName);
  con.PrintLine("");
  AnglesLine(con, " TABLE: LAT =", x.tableLat, in.latName, x.tableDec, in.decName, x.columnLha, x.columnLhaName);

  NamedValue(con, " A = ", x.aTable, x.aName);
  NamedValue(con, " B = ", x.bTable, x.bName);
  con.PrintLine(" -----------");
  NamedValue(con, " C = ", x.cTable, x.cName);
  con.PrintLine("");

  con.PrintText(" TABLE: C = ");
  PrintSized(con, x.cColumn);
  con.PrintText(",  LAT =");
  PrintDegMin(con, x.latRow);
  con.PrintText(" ");
  con.PrintLine(in.latName);

  con.PrintText(" Z  = ");
  Azimuth(con, x.cName, x.zTable, x.columnLhaName);
  con.EndLine();

  con.PrintText(" ZN = ");
  PrintPattern(con, "###.#", x.zn, false);
  Degree(con);
  con.PrintLine(" TRUE");
  con.PrintLine("");

  con.PrintText(" [ Z = ");
  Azimuth(con, x.cName, x.zFormula, x.columnLhaName);
  con.PrintLine(", by formula ]");
  con.PrintLine("");

  con.PrintText("PRESS 'Y' TO CONTINUE");
}

void WaitForY(Console& con) {
  // Keys typed ahead are not dropped: a waiting y ends the wait at once.
  for (;;) {
    const Key key = WaitForKey(con);
    if (key.kind == Key::kChar && (key.code == 'Y' || key.code == 'y')) return;
  }
}

}  // namespace

AbcSolution SolveAbc(const AbcInput& in) {
  AbcSolution x;
  x.lhaName = HourAngleName(in.lha);
  const QuadrantFold fold = FoldHourAngle(in.lha);
  x.band = fold.band;
  x.reducedHa = fold.reduced;
  x.columnHa = ChooseHourAngleColumns(x.reducedHa).nearest;
  x.columnLha = UnfoldHourAngle(x.band, x.columnHa);
  x.columnLhaName = HourAngleName(x.columnLha);

  x.tableLat = std::floor(in.latitude + 0.5);
  x.tableDec = std::floor(in.declination + 0.5);

  // The angles stay as they are; only the arithmetic takes the stand-in for
  // an hour angle of 0.
  const double tableHa = UsableHourAngle(x.columnHa) / kDegPerRad;
  const double formulaHa = UsableHourAngle(x.reducedHa) / kDegPerRad;

  // The cotangent (cosecant) first in each product, the table value first.
  const double aTableCot = Cot(tableHa);
  x.aTable = std::tan(x.tableLat / kDegPerRad) * aTableCot;
  const double aFormulaCot = Cot(formulaHa);
  x.aFormula = std::tan(in.latitude / kDegPerRad) * aFormulaCot;
  // A is named opposite to the latitude, except between 90 and 270 degrees.
  if (x.columnLha > 90 && x.columnLha < 270) {
    x.aName = in.latName;
  } else {
    x.aName = in.latName == "N" ? "S" : "N";
  }

  const double bTableCsc = Csc(tableHa);
  x.bTable = std::tan(x.tableDec / kDegPerRad) * bTableCsc;
  const double bFormulaCsc = Csc(formulaHa);
  x.bFormula = std::tan(in.declination / kDegPerRad) * bFormulaCsc;
  x.bName = in.decName;

  if (x.aName == x.bName) {
    x.cTable = x.aTable + x.bTable;
    x.cFormula = x.aFormula + x.bFormula;
  } else {
    x.cTable = std::fabs(x.aTable - x.bTable);
    x.cFormula = std::fabs(x.aFormula - x.bFormula);
  }
  x.cName = x.aTable >= x.bTable ? x.aName : x.bName;

  x.cColumn = ChooseCColumns(x.cTable).nearest;
  x.latRow = SelectLatitudeRow(in.latitude);

  x.zTable = ArcCot(std::cos(x.latRow / kDegPerRad) * UsableC(x.cTable)) * kDegPerRad;
  x.zTable = std::floor(x.zTable * 100 + 0.5) / 100;
  x.zFormula = ArcCot(std::cos(in.latitude / kDegPerRad) * UsableC(x.cFormula)) * kDegPerRad;
  // An hour angle a hair above 0 can carry the formula's A and B beyond the
  // double range, and their sum or difference is then infinite or undefined;
  // such a C puts the body on the meridian, azimuth 0.
  if (!std::isfinite(x.zFormula)) x.zFormula = 0;

  if (x.cName == "N") {
    x.zn = x.columnLhaName == "W" ? 360 - x.zTable : x.zTable;
  } else {
    x.zn = x.columnLhaName == "W" ? 180 + x.zTable : 180 - x.zTable;
  }
  return x;
}

void AbcCalculator(Console& con, CalculatorDefaults& s) {
  const AbcInput in = AskAbc(con, s);
  const AbcSolution solution = SolveAbc(in);
  s.AzimuthZ = solution.zTable;
  ShowAbc(con, in, solution);
  WaitForY(con);

  con.ResetRegion();
  con.ClearScreen();
}

}  // namespace vestral
