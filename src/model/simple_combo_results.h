#pragma once
// Results of the reduction of the simple method's required volume by the storage and
// infiltration facilities used together with the pond, and the drainage time of a storage area.
// Written by their calculations; the screens, the report and the main simple-method screen read them.
// ΣSi (SimpleComboAreaTotal), Vcr (SimpleComboSum) and Qcs (SimpleComboInfilTotal) live with the
// other column sums.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Array<vb::Double, 1> SimpleComboIntensityArea;  // rci·Si of each row (1 To 20)
extern vb::Double SimpleComboInfilArea;       // S: ΣSi over the rows with infiltration (ha)
extern vb::Double SimpleInfilQTotal;          // rm = Σ rci·Si
extern vb::Double SimpleComboMeanIntensity;   // rc = rm / S (mm/hr)
extern vb::Integer SimpleComboKind;           // 1 storage only, 2 infiltration only, 3 both
extern vb::String SimpleComboStorageMark, SimpleComboInfilMark;
// Terms of t1, R1 and R2 as the report prints them.
extern vb::Double SimpleT1FirstTerm, SimpleT1RootTerm, SimpleT1Divisor, SimpleT1;
extern vb::Double SimpleR1TermT, SimpleR1TermT1, SimpleR1Factor, SimpleR1, SimpleR2;
extern vb::Double SimpleComboInfilReduction;  // Vcs (m³)
extern vb::Double SimpleComboReduction;       // Vc = Vcr + Vcs (m³)
extern vb::Double SimpleComboVolume;          // V = V' - Vc (m³)
extern vb::Double SimpleComboVolumeRounded;   // V to the hundred from 10000 m³ on
// 1 while an input changed after the reduction was computed: whoever hands the results on
// recomputes first.
extern vb::Integer SimpleComboStale;

// Drainage time T of the storage area (minutes, to 0.01) and its stale mark.
extern vb::Single SimpleDrainTimeMinutes;
extern vb::Integer SimpleDrainStale;

}  // namespace model
