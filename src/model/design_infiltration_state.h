#pragma once
// Values of the design infiltration volume that the data record has no field for: the clogging
// index and ratios, the intermediate K1 values, QD in litres per hour, the working values of the
// screen and the computed test-point arrays with the water viscosity table. They live for the run.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Double InfilCloggingIndex;   // X, 0 when a typed y replaced the computed one
extern vb::Single InfilCloggingX;       // y computed from X (a fraction, two decimals)
extern vb::Single InfilTrenchWidthCm;   // y adopted (computed or typed)
extern vb::Single InfilK1Base;          // cylinder K1 before the near-trench factor
extern vb::Single InfilK1Computed;      // K1 as last computed from the shape
extern vb::Double InfilDesignQLh;       // QD in litres per hour
extern vb::Single InfilNearTrenchFactor;     // 0.75 near a trench, else 1
extern vb::String InfilK1FormulaSuffix;      // "･3/4" near a trench, else ""

// Computed per test point (1 To 50), three decimals.
extern vb::Array<vb::Single, 1> InfilTestViscosityRatio;
extern vb::Array<vb::Single, 1> InfilTestQ15;
extern vb::Array<vb::Single, 1> InfilTestA15;

// Water viscosity table (1 To 10; rows 1-8 used): temperature (°C), ν (cm²/s), νt/ν15.
inline constexpr long kInfilViscosityRows = 8;
extern vb::Array<vb::Single, 1> InfilViscosityTableTemperature;
extern vb::Array<vb::Single, 1> InfilViscosityTableNu;
extern vb::Array<vb::Single, 1> InfilViscosityTableRatio;

}  // namespace model
