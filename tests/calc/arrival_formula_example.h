#pragma once
// The worked examples of the PWRI and Kadoya arrival times, set into the data model.
#include "model/arrival_formula_state.h"
#include "model/pond_body_state.h"
#include "model/tool_record_data.h"

namespace arrivaltest {

// L 5000 m, H 50 m: S 0.01, K 50000.
inline void PwriExample(int kind) {
  using namespace model;
  ArrivalMethod = 4;
  ArrivalPwriLength = 5000;
  ArrivalPwriHeightDiff = 50;
  ArrivalReachBasinKind(1) = static_cast<vb::Integer>(kind);
}

// CA1 10 ha, CA2 30 ha, f1 0.9, f2 0.5, weighted C, a 1000, b 10, n 3, m 4.
inline void KadoyaExample(int standard, int tiUnit) {
  using namespace model;
  ArrivalMethod = 5;
  ArrivalKadoyaDevelopedArea = 10;
  ArrivalKadoyaUndevelopedArea = 30;
  ArrivalKadoyaCoefDeveloped = 0.9f;
  ArrivalKadoyaCoefUndeveloped = 0.5f;
  ArrivalKadoyaCMode = 1;
  ArrivalKadoyaC = 180;
  ArrivalKadoyaA = 1000;
  ArrivalKadoyaB = 10;
  ArrivalKadoyaN = 3;
  ArrivalKadoyaM = 4;
  ArrivalKadoyaIntensityStandard = static_cast<vb::Integer>(standard);
  ArrivalKadoyaTiUnit = static_cast<vb::Integer>(tiUnit);
}

}  // namespace arrivaltest
