#pragma once
// The reduction of the simple method's required volume V' by the facilities used with the pond:
// the storable volumes of the storage facilities (Vcr) and the rain that the infiltration
// facilities take at their mean intensity rc over their area S (Vcs = (R1 + R2)·S·10), R1 being the
// runoff after t1, where the rate of rainfall falls to rc, and R2 the infiltration up to t1.
// V = V' - (Vcr + Vcs). Also the combined infiltration facilities' totals of calculation type 5.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace calc {

struct ComboFacilityRow {
  double area = 0;     // Si (ha)
  double storage = 0;  // Vci (m³)
  double infil = 0;    // Qcsi (m³/s)
};

struct ComboReductionInput {
  std::vector<ComboFacilityRow> rows;
  double catchmentArea = 0;  // A (ha)
  double ft = 0, a = 0, b = 0, n = 0, m = 0;
  int form = 0;       // 0 a/(t^k + b), 1 a/(t + b)^k, 2 a/(√t + b)^k
  int criterion = 0;  // form 1 reduces by infiltration only under the general criterion (0)
  double tiUnit = 1;  // minutes per unit of ti
  double duration = 0;    // T in the unit of ti
  double pondVolume = 0;  // V'
};

enum class ComboStop {
  None,
  AreaOver,     // the area total passed A at `row`
  BadArea,      // a negative area, or an infiltration without area, at `row`
  BadAmount,    // a negative unit infiltration or length at `row` (infiltration table)
  Nothing,      // neither storage nor infiltration: nothing to reduce
  NoIntensity,  // rc not above 0: Vcs is 0
  NoDuration,   // t1 cannot be found (negative root, no crossing, invalid formula): Vcs is 0
};

struct ComboReduction {
  ComboStop stop = ComboStop::None;
  long row = 0;  // the refused row (1-based)
  std::vector<double> intensity, intensityArea;  // rci, rci·Si per row
  double areaTotal = 0, storageSum = 0, infilTotal = 0, infilArea = 0, intensityAreaSum = 0, rc = 0;
  int kind = 0;  // 1 storage only, 2 infiltration only, 3 both
  double firstTerm = 0, rootTerm = 0, divisor = 0, t1 = 0;
  double r1TermT = 0, r1TermT1 = 0, r1Factor = 0, r1 = 0, r2 = 0;
  double vcs = 0, vc = 0, volume = 0, volumeRounded = 0;
  // Whether the run got as far as the totals and the volumes (refusals and Nothing stop before).
  bool HasTotals() const { return stop != ComboStop::AreaOver && stop != ComboStop::BadArea; }
  bool HasVolumes() const { return HasTotals() && stop != ComboStop::Nothing; }
};

ComboReduction ReduceByCombinedFacilities(const ComboReductionInput& in);
// The row checks of a facility table: no negative area, an infiltration only with its area, and
// the areas' running total within A. None, AreaOver or BadArea with its row.
ComboStop CheckComboFacilityRows(const std::vector<ComboFacilityRow>& rows, double catchmentArea, long& row);
// The message of a stop ("" for None and Nothing); `row` fills the row of a refused row.
vb::String ComboStopMessage(ComboStop stop, long row);

// t1 of the bracket forms: the last duration on the 0.001 grid at which the trial intensity is not
// below rc (four passes of steps 1, 0.1, 0.01, 0.001 from 0). sqrtForm for a/(√t + b)^k.
// lastTrial receives the trial intensity of the last step; false when pass 0 finds no crossing.
bool SearchComboT1(double ft, double a, double b, double k, double rc, bool sqrtForm, double& t1,
                   double& lastTrial);

// V to the hundred from 10000 m³ on.
double ComboRoundedVolume(double v);

// The model's facility table and inputs, reduced into the model's results. Writes nothing on a
// refused row; clears the stale mark when the volumes are current.
ComboReduction RunCombinedFacilityReduction();
// Before the results are printed: the reduction of calculation type 4 and the drainage time again
// from the inputs as they stand (a file read or a screen may have changed them since).
void RefreshCombinedFacilityResults();
// The used rows of the storage table: the last row whose area or storable volume is not 0.
long CountStorageFacilityRows();

// Calculation type 5: rci = fc·L/10000/Ai per row with an area, and the totals ΣAi, Σ(rci·Ai)
// and ΣL over the used rows (the last row with Ai, fc and L all non-zero).
long CountInfiltrationFacilityRows();
void TotalInfiltrationFacilities();
// The rows of calculation type 5 by the storage table's checks (L as the infiltration), and no
// negative fc or L. The area total is checked against A only once A is entered (above 0): the
// table comes before the input screen of A.
ComboStop CheckInfiltrationFacilityRows(long& row);

}  // namespace calc
