/*
 * Defines the shared state of the simple-method and probability-rainfall print screens, with its
 * start values. The return periods are filled once and stay constant; the tables of 25 entries use
 * the same period number as their index.
 */
#include "model/print_option_state.h"

#include "model/record_io.h"

namespace model {

vb::Integer SkipResultPreview = 0;
vb::String SimpleWindowCaption;

vb::String RainProbCaption;

namespace {

vb::Array<vb::Single, 1> ReturnPeriods() {
  vb::Array<vb::Single, 1> a = record_io::Dimensioned<vb::Single>(25);
  const vb::Single years[25] = {500, 400, 300, 250, 200, 150, 100, 80, 60, 50, 40, 30, 25,
                                20,  15,  10,  9,   8,   7,   6,   5,  4,  3,  2,  1};
  // Shifts from the 0-based list to the 1-based table: a(1) is 500 years, a(7) is 100 and a(25) is
  // 1.
  for (int i = 1; i <= 25; ++i) a(i) = years[i - 1];
  return a;
}

}  // namespace

const vb::Array<vb::Single, 1> RainProbReturnPeriods = ReturnPeriods();
vb::Array<vb::Single, 1> RainProbChosenMethod = record_io::Dimensioned<vb::Single>(25);
vb::Array<vb::Single, 1> RainProbChosenExponent = record_io::Dimensioned<vb::Single>(25);
// These three start without dimensions, so they must be dimensioned before an element is read or
// written.
vb::Array<vb::Double, 3> RainProbFitA;
vb::Array<vb::Double, 3> RainProbFitB;
vb::Array<vb::String, 2> RainProbExponentByPeriod;
vb::Array<vb::Single, 1> RainProbPeriodSelected = record_io::Dimensioned<vb::Single>(25);
vb::Integer RainProbSelectedPeriodCount = 0;
vb::Integer RainProbPrintResults = 0;
vb::Integer RainProbShowFormula = 0;

}  // namespace model
