#pragma once
// The start screen: refuses a second instance, shows the start picture with the version, reads
// the weir-coefficient file, stays for three seconds and opens the design-mode menu.
#include <functional>

#include "platform/forms/vbforms.h"

namespace app {

class TarvoGamenForm : public vb::Form {
 public:
  TarvoGamenForm();

  vb::PictureBox Image1{*this, "Image1"};
  vb::Label lblVersion{*this, "lblVersion"};
  vb::Label Label1{*this, "Label1"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void DrawStartPicture();
  bool activated_ = false;
  bool refused_ = false;
};

inline vb::FormRef<TarvoGamenForm> TarvoGamen;

// The previous-instance test (the per-user lock); tests replace it.
std::function<bool()>& FirstInstanceTest();
// True when the last start screen ended the program because another instance runs.
bool TarvoGamenRefusedSecondInstance();

// How long the start picture stays, in milliseconds.
inline constexpr vb::Long kStartPictureMilliseconds = 3000;

vb::String SecondInstanceMessage();
inline constexpr const char* kCoefficientNote = "流量係数変更機能：有効バージョン";
inline constexpr const char* kAppTitle = "ＴＡＲＶＯ-１ For Windows";

}  // namespace app
