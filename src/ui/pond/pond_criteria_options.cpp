#include "ui/pond/pond_criteria_options.h"

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/project_state.h"
#include "model/pond_body_state.h"
#include "model/settings_record.h"

namespace ui {

using namespace model;

void SelectPondCriteriaOptions(const PondCriteriaOptions& o) {
  // A 0 is the data's own choice once the criteria are set; only unset criteria take defaults.
  const bool unset = SpecialCriteriaSet != 1;
  if (unset && FujiOutletCriterion == 0) FujiOutletCriterion = DefaultFujiOutletCriterion;
  if (unset && MieFlowFormula == 0) MieFlowFormula = DefaultMieFlowFormula;
  if (MieRainPatternUse == 0) MieRainPatternUse = MieFlowFormula == 1 ? 1 : 2;
  const vb::Integer inflow = InflowFormula;
  if (FujiOutletCriterion == 0 && MieFlowFormula == 0)
    o.general.SetValue(true);
  else if (FujiOutletCriterion == 1 && MieFlowFormula == 0)
    o.fuji.SetValue(true);
  else if (FujiOutletCriterion == 0 && MieFlowFormula == 1)
    o.mie.SetValue(true);
  else
    for (vb::OptionButton* b : {&o.general, &o.fuji, &o.mie}) b->SetValue(false);
  if (MieRainPatternUse == 1)
    o.mieRainUse.SetValue(true);
  else if (MieRainPatternUse == 2)
    o.mieRainNoUse.SetValue(true);

  for (vb::OptionButton* b : {&o.generalIntensity, &o.naganoIntensity, &o.kinkiIntensity}) b->SetEnabled(true);
  if (IntensityStandard == -1 || IntensityStandard > 2) IntensityStandard = DefaultIntensityStandard;
  switch (IntensityStandard) {
    case 0: o.generalIntensity.SetValue(true); break;
    case 1: o.naganoIntensity.SetValue(true); break;
    case 2: o.kinkiIntensity.SetValue(true); break;
    default: break;
  }

  for (vb::OptionButton* b : {&o.rational, &o.triangular, &o.rrl}) b->SetEnabled(true);
  if (unset) {
    if (InflowFormula == 0) InflowFormula = DefaultInflowFormula;
  } else {
    InflowFormula = MieFlowFormula == 1 && inflow == 1 ? 0 : inflow;
  }
  switch (InflowFormula) {
    case 0: o.rational.SetValue(true); break;
    case 1: o.triangular.SetValue(true); break;
    case 2: o.rrl.SetValue(true); break;
    default: break;
  }
}

}  // namespace ui
