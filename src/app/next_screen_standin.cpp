#include "app/next_screen_standin.h"

#include "app/common_icon.h"
#include "app/wendle_lib.h"

namespace app {

vb::String NextScreenName;

NextScreenStandinForm::NextScreenStandinForm() : vb::Form("NextScreenStandin") {
  SetCaption("次の画面（仮）");
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(6000, 1800);
  Label1.Move(240, 240, 5520, 720);
  Label1.SetWordWrap(true);
  Command1.SetCaption("戻る");
  Command1.Move(4440, 1140, 1320, 435);
  Command1.SetDefault(true);
  Command1.Click = [this] { Unload(); };
}

void NextScreenStandinForm::Form_Load() {
  SetCommonIcon(*this);
  Label1.SetCaption("次の画面は " + NextScreenName + " です。\r\nこの画面はまだありません（仮の画面）。");
  app::CenterForm(*this);
}

void ShowNextScreenStandin(const vb::String& screenName) {
  NextScreenName = screenName;
  NextScreenStandin->Show(vb::vbModal);
}

}  // namespace app
