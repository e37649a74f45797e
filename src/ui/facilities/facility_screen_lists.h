#pragma once
// The type and face lists of the infiltration-facility screen as the grid procedures read them.
#include "engine/facility_grid.h"
#include "ui/facilities/horyusisetu_sinto.h"

namespace ui {

inline engine::FacilityLists FacilityScreenLists(const HoryusisetuSintoForm& f) {
  engine::FacilityLists lists;
  for (int p = 0; p < engine::kFacilityTypeCount; ++p) lists.typeNames[p] = f.TypeListNames[p];
  lists.typeLast = f.TypeListLast;
  for (int i = 0; i < 5; ++i) lists.faceNames[i] = f.InfilFaceNames[i];
  return lists;
}

}  // namespace ui
