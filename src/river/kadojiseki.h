#pragma once
// The recorded rainfall of the river catchment a pond discharges into: the pond's recorded
// rainfall screen on the river's arrays, without registered patterns, returning to the river's
// rainfall conditions.
#include "ui/pond/jiseki.h"

namespace river {

class KadojisekiForm : public ui::JisekiForm {
 public:
  KadojisekiForm() : ui::JisekiForm("Kadojiseki", model::RiverRecordedRainfall()) {}
};
inline vb::FormRef<KadojisekiForm> Kadojiseki;

}  // namespace river
