#pragma once
// The infiltration-facility input of the current pond: the type rules of the slots, the default
// names, and the whole-input check of the next-screen button with its guideline notices and the
// clearing of the values a type does not use.
#include <string>
#include <vector>

#include "engine/engine_model.h"

namespace engine {

// "施設-" and the position, "洪水吐" for the spillway slot.
std::string DefaultFacilityName(Integer slot, Integer position);

// Slot 1 takes no weir, slots 2-10 neither weir nor pond bottom, the spillway only the weirs;
// "" when the type may stand in the slot.
std::string FacilityTypeRefusal(Integer slot, Integer type);

// A number typed for a Single element must fit one.
bool FitsSingle(Double value);
inline constexpr const char* kBeyondSingleMessage = "入力された数値が大きすぎます";

struct FacilityCheckResult {
  std::vector<std::string> notices;  // guideline notices, shown in order without a beep
  std::string stop;                  // the message that keeps the screen open ("" passes)
  bool focusCount = false;           // the stop came from the lateral-overflow checks
};

// The check of the next-screen button over every section and position. On a pass the values
// each type does not use are cleared (or, for a lateral-overflow pond without outlets, all
// facilities) and SuppressFieldChecks is cleared; IncompleteText receives the joined list.
FacilityCheckResult CheckFacilityInput(std::string& incompleteText);

// The values the type does not use, set to 0 for slot j in section k.
void ClearUnusedFacilityValues(Integer j, Integer k);

// Every facility value of the pond cleared and every type set to the rectangular orifice; the
// counts stay and the section-1 names get their defaults.
void ClearFacilityValues();

}  // namespace engine
