#include "ui/facilities/autodesign_pictures.h"

#include <string>
#include "platform/forms/picture.h"
#include "ui/main/autodesign_panel.h"

namespace ui {

namespace {

// The guide shows the panels at half their size.
constexpr double kGuideScale = 0.5;

}  // namespace

void ShowAutoDesignPicture(vb::PictureBox& box, vb::Integer which) {
  // A private panel on a form that is never loaded or shown: only its looks are used.
  vb::Form host;
  AutoDesignPanel panel{host};
  // Its handlers would touch the pond's data: options are selected and the list filled without them.
  for (vb::OptionButton* o : {&panel.Option2, &panel.Option3, &panel.Option4, &panel.Option5, &panel.Option6,
                              &panel.Option7, &panel.Option8})
    o->Click = nullptr;
  panel.Combo3.Click = nullptr;
  panel.JidoLabelTF("false");
  panel.Frame2.SetCaption("自動計算メニュー");
  panel.Option4.SetCaption("最小池容量(当初の3倍迄)");
  const vb::Control* pictured = &panel.Frame2;
  switch (which) {
    case 1: panel.Option2.SetValue(true); break;
    case 2:
      panel.Option3.SetValue(true);
      panel.Frame2.SetHeight(2120);
      for (vb::Control* c : std::initializer_list<vb::Control*>{&panel.Label33, &panel.Label32, &panel.Text4,
                                                                &panel.Text5})
        c->SetVisible(true);
      panel.Text4.SetText("1");
      panel.Text5.SetText("1");
      break;
    case 3:
      panel.Option4.SetValue(true);
      panel.Frame2.SetHeight(2120);
      break;
    case 4:
      panel.Option5.SetValue(true);
      panel.Frame2.SetHeight(2120);
      for (vb::Control* c : std::initializer_list<vb::Control*>{&panel.Label31, &panel.Label30, &panel.Text6,
                                                                &panel.Text7, &panel.Shape3})
        c->SetVisible(true);
      panel.Text6.SetText("0.300");
      panel.Text7.SetText("0.300");
      break;
    case 5:
      panel.Option6.SetValue(true);
      pictured = &panel.Frame3;
      break;
    case 6:
      for (int n = 2; n <= 5; ++n) panel.Combo3.AddItem(std::to_string(n));
      panel.Combo3.SetListIndex(1);
      pictured = &panel.Frame4;
      break;
    default: box.Cls(); return;
  }
  box.SetPicture(vb::ControlPicture(*pictured, kGuideScale));
}

}  // namespace ui
