/*
 * Serves two methods on one reach screen: the constructor sets the captions they share, and
 * ShowMethodTexts words title and columns by ArrivalMethod, 1 for uniform flow, anything else for
 * Kraven.
 */
#include "tools/ttokraben.h"

#include "model/tool_record_data.h"

namespace tools {

TtokrabenForm::TtokrabenForm() : ArrivalReachScreen("Ttokraben", "Label24", "Label4", false) {
  Label2.SetCaption("１．流入時間　t1=");
  Label3.SetCaption("２．区間距離(m)と区間平均流速(m/s)");
}

void TtokrabenForm::ShowMethodTexts() {
  const bool uniform = model::ArrivalMethod == 1;
  Label1[1].SetCaption(uniform ? "等流流速法による洪水到達時間の計算" : "クラーヘン公式による洪水到達時間の計算");
  Label28.SetCaption(uniform ? "      区間距離       (m)" : "      区間距離       L(m)");
  Label29.SetCaption(uniform ? "     平均流速     (m/s)" : "     標高差      H(m)");
}

const char* TtokrabenForm::NoReachMessage() const { return "距離と流速または標高差を\r\n少なくとも１つは入力のこと"; }

}  // namespace tools
