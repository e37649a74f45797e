#pragma once
// Results of the reduction by storage and infiltration facilities combined with the pond: the
// facility screen's calculation writes them, the screen's labels and the report only read them.
// None of them is saved in the simple-method file.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Array<vb::Double, 1> SimpleComboIntensityArea;  // (1 To 20) rci·Si
extern vb::Double SimpleComboInfilArea;      // S: ΣSi of the rows with infiltration (ha)
extern vb::Double SimpleInfilQTotal;         // rm = Σ(rci·Si)
extern vb::Double SimpleComboMeanIntensity;  // rc = rm / S to 0.001 (mm/hr)
extern vb::Double SimpleT1FirstTerm, SimpleT1RootTerm, SimpleT1Divisor;  // terms of the t1 root
extern vb::Double SimpleT1;                  // t1 in the unit of ti
extern vb::Double SimpleR1TermT, SimpleR1TermT1, SimpleR1Factor;
extern vb::Double SimpleR1, SimpleR2;        // rain depths below rc (mm)
extern vb::Double SimpleComboInfilReduction; // Vcs (m³)
extern vb::Double SimpleComboReduction;      // Vc = Vcr + Vcs (m³)
extern vb::Double SimpleComboVolume;         // V = V' − Vc (m³), may be negative
extern vb::Double SimpleComboVolumeRounded;  // V to the hundred from 10000 on

}  // namespace model
