#pragma once
// The design rainfall of the river catchment a pond discharges into: the pond's rainfall
// conditions screen on the river's arrays, with "Cancel" and "戻る" back to the river conditions
// and, with recorded rainfall, on to the river's recorded rainfall.
#include "ui/pond/kouujoken.h"

namespace river {

class KadoKouuForm : public ui::KouujokenForm {
 public:
  KadoKouuForm() : ui::KouujokenForm("KadoKouu", model::RiverRainfall()) {}
};
inline vb::FormRef<KadoKouuForm> KadoKouu;

}  // namespace river
