/*
 * Fills the shared reach screen with the captions of the Rziha formula; ShowMethodTexts stays
 * empty because they do not depend on ArrivalMethod.
 */
#include "tools/truciha.h"

namespace tools {

TrucihaForm::TrucihaForm() : ArrivalReachScreen("Truciha", "Label4", "Label30", true) {
  Label1[1].SetCaption("ルチハ公式による洪水到達時間の計算");
  Label2.SetCaption("１．流入時間  t1=");
  Label3.SetCaption("２．区間水平距離(m)、標高差(m)、流域条件(1.自然流域 2 .都市化流域の選択)");
  Label28.SetCaption("      区間距離       L(m)");
  Label29.SetCaption("      標高差        H(m)");
}

void TrucihaForm::ShowMethodTexts() {}

const char* TrucihaForm::NoReachMessage() const { return "距離､標高差､流域の選択を\r\n少なくとも１つは入力のこと"; }

}  // namespace tools
