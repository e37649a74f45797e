#pragma once
// Discharge of the outlets of a lateral-overflow pond into the river beside it.
#include "engine/lateral_state.h"
#include "engine/outlet_discharge.h"

#include <vector>

namespace engine {

// The records of facilities 1 .. n + 1 of case caseNo, as the outlets' evaluations read them: a level
// search loads them once for all its trial levels.
std::vector<OutletRecord> LoadLateralOutletRecords(Integer caseNo);

// RouteOutflowItems(1 .. n + 5, t, caseNo) for the pond level PondLevelSeries(t) against the
// river level PondRiverLevelSeries(t); the caller clears the items first. records: those of
// LoadLateralOutletRecords(caseNo), or none to load them.
void ComputeLateralPondOutletDischarge(Long t, Integer caseNo, const std::vector<OutletRecord>* records = nullptr);

// The river's back-water rules applied to the free discharge Q of facility f: L and Lr the pond
// and river levels, sf and s1 the facility's and the lowest sill.
double ApplyRiverBackwater(double Q, const OutletRecord& f, Single L, Single Lr, double s1);

// Whether the level column of case k's level-discharge-storage table rises over its rows, for the
// trial levels of one search (a table's rows are found by halving then).
struct LateralTableRows {
  Integer k = 0;
  long rows = 0;
  bool rising = false;
};
LateralTableRows LateralTableRowsOf(Integer k);

// Table variant: the outlet items and the storage by continuity at PondLevelSeries(t); the level
// for the storage RouteStorageSeries(t, k); the redistribution of the outflow after the run.
// records and order: those of LoadLateralOutletRecords(k) and LateralTableRowsOf(k), or none.
void EvaluateLateralTableOutflow(Long t, Integer k, const std::vector<OutletRecord>* records = nullptr,
                                 const LateralTableRows* order = nullptr);
void LateralTableLevelFromStorage(Long t, Integer k);
void DistributeLateralOutflow(Integer k);

// Whether a type code is an infiltration facility for the totals of the direct evaluation.
bool IsLateralInfiltrationType(Integer type);

}  // namespace engine
