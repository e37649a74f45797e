// A demonstration screen with every control of the layer, written the way the screens are written,
// and a test that drives it as a user would. With TARVO_SCREENSHOT_DIR set it saves the screen as
// <test name>.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>

#include "platform/forms/qt_support.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"

namespace {

using namespace vb;
using Lines = std::vector<std::string>;

// A small modal box shown from the demo screen.
class DemoAskForm : public Form {
 public:
  DemoAskForm() : Form("DemoAsk") {
    SetCaption("流量の入力");
    SetClientSize(4200, 1500);
    SetBorderStyle(vbFixedDialog);
    SetControlBox(false);
    Label1.Move(120, 180, 1500, 255);
    Label1.SetCaption("流量 (m3/s)");
    Text1.Move(1700, 120, 1200, 330);
    Text1.SetAlignment(vbRightJustify);
    Command1.Move(3000, 900, 1000, 420);
    Command1.SetCaption("OK");
    Command1.SetDefault(true);
    Command1.Click = [this] { Command1_Click(); };
  }
  Label Label1{*this, "Label1"};
  TextBox Text1{*this, "Text1"};
  CommandButton Command1{*this, "Command1"};
  Double value = 0;

 protected:
  void Form_Load() override { CenterForm(); }

 private:
  void Command1_Click() {
    value = Val(Text1.Text());
    Hide();  // the caller reads the value, then unloads
  }
  static Double Val(const String& s) {
    try {
      return std::stod(s);
    } catch (...) {
      return 0;
    }
  }
};
FormRef<DemoAskForm> DemoAsk;

class DemoForm : public Form {
 public:
  DemoForm() : Form("Demo") {
    SetClientSize(10500, 7200);
    SetCaption("デモ画面【防災調節池（オフサイト貯留施設）の設計】pond1.dat");
    SetIcon(StockPicture(StockImage::ProgramIcon));
    SetKeyPreview(true);

    Images.Add(StockPicture(StockImage::Note), "print");
    Images.Add(StockPicture(StockImage::Arrow), "next");
    Toolbar1.SetImageList(&Images);
    Toolbar1.AddButton("印刷", "", 1, tbrDefault, "印刷");
    Toolbar1.AddButton("sep", "", 0, tbrSeparator);
    Toolbar1.AddButton("次", "", 2, tbrDefault, "次画面");
    Toolbar1.ButtonClick = [this](ToolbarButton& Button) { log.push_back("Toolbar " + Button.Key()); };
    StatusBar1.AddPanel("file", "pond1.dat").SetAutoSize(sbrSpring);
    StatusBar1.AddPanel("mode", "TARVO1").SetWidth(1500);

    // Catchment fields.
    Label1.Move(240, 600, 1800, 255);
    Label1.SetCaption("許容放流量 Qc");
    Text1.Move(2100, 540, 1300, 330);
    Text1.SetMaxLength(8);
    Text1.SetToolTipText("許容放流量(m3/s)");
    Label2.Move(3450, 600, 600, 255);
    Label2.SetCaption("m");
    Label3.Move(3640, 560, 150, 180);
    Label3.SetCaption("3");
    Label3.SetFontSize(6);  // the raised "3" of m3
    Label4.Move(3800, 600, 500, 255);
    Label4.SetCaption("/s");
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    Text1.KeyPress = [this](Integer& KeyAscii) { Text1_KeyPress(KeyAscii); };
    Text1.KeyDown = [this](Integer& KeyCode, Integer Shift) { Text1_KeyDown(KeyCode, Shift); };
    Text1.LostFocus = [this] { Text1_LostFocus(); };

    Label5.Move(240, 1080, 1800, 255);
    Label5.SetCaption("洪水到達時間 t");
    Text2.Move(2100, 1020, 1300, 330);
    Text2.SetAlignment(vbRightJustify);
    Text2.SetText("   30.0");

    // The peak-cut choice: an option group in a frame, a control array.
    Frame1.Move(240, 1560, 4300, 1300);
    Frame1.SetCaption("ピークカット方式の選択");
    Frame1.SetForeColor(vbBlue);
    Option1.Load(0, Frame1).SetCaption("一般基準による");
    Option1.Load(1, Frame1).SetCaption("熊本県ピークカット方式による");
    Option1[0].Move(240, 360, 3800, 300);
    Option1[1].Move(240, 760, 3800, 300);
    Option1.Click = [this](Integer Index) { Option1_Click(Index); };
    Check1.Move(240, 3000, 4000, 300);
    Check1.SetCaption("ハイドロ自動計算");
    Check1.Click = [this] { log.push_back("Check1 " + std::to_string(Check1.Value())); };

    Combo1.Move(240, 3450, 2000, 330);
    for (auto* s : {"  1", "  2", "  3", "  4"}) Combo1.AddItem(s);
    Combo1.SetStyle(vbComboDropdownList);
    Combo1.Click = [this] { log.push_back("Combo1 " + std::to_string(Combo1.ListIndex())); };
    List1.Move(2400, 3450, 2100, 1300);
    for (auto* s : {"宅地", "道路", "公園", "森林"}) List1.AddItem(s);
    List1.MouseDown = [this](Integer Button, Integer, Single, Single) {
      if (Button == vbRightButton) PopupMenu(mnuEdit);
    };

    // The drawn controls: the model diagram.
    Frame2.Move(4800, 540, 5400, 4200);
    Frame2.SetCaption("モデル図");
    Shape1.Move(600, 1200, 4200, 1600);
    Shape1.SetShape(vbShapeRoundedRectangle);
    Shape1.SetFillStyle(vbFSSolid);
    Shape1.SetFillColor(RGB(160, 200, 255));
    Shape1.SetBorderColor(QBColor(1));
    Line1.SetPoints(600, 3200, 4800, 3200);
    Line1.SetBorderColor(QBColor(12));
    Line1.SetBorderWidth(2);
    Image1.Move(2500, 500);
    Image1.SetPicture(StockPicture(StockImage::ProgramIcon));
    Label6.Move(900, 1800, 3600, 500);
    Label6.SetCaption("調節池\r\nH.W.L  12.345 m");
    Label6.SetBackStyle(vbTransparent);
    Label6.SetAlignment(vbCenter);
    HScroll1.Move(600, 3500, 4200, 255);
    HScroll1.SetMax(100);
    HScroll1.Change = [this] { Progress1.SetValue(HScroll1.Value()); };
    VScroll1.Move(4950, 600, 255, 3000);
    Progress1.Move(4800, 4850, 5400, 255);
    Timer1.SetInterval(10);
    Timer1.SetEnabled(false);
    Timer1.TimerEvent = [this] { log.push_back("tick"); };

    // Navigation buttons with pictures and colours.
    Command20.Move(6300, 5900, 1200, 900);
    Command20.SetCaption("前画面");
    Command20.SetStyle(vbButtonGraphical);
    Command20.SetPicture(StockPicture(StockImage::HandLeft));
    Command21.Move(7600, 5900, 1200, 900);
    Command21.SetCaption("次画面");
    Command21.SetStyle(vbButtonGraphical);
    Command21.SetPicture(StockPicture(StockImage::HandRight));
    Command5.Move(4800, 5900, 1400, 900);
    Command5.SetCaption("一行追加");
    Command5.SetStyle(vbButtonGraphical);
    Command5.SetBackColor(RGB(255, 255, 128));
    Command4.Move(8900, 5900, 1200, 900);
    Command4.SetCaption("ﾒﾆｭｰ");
    Command4.SetBackColor(QBColor(10));
    Command21.Click = [this] { Command21_Click(); };
    Command4.Click = [this] { Unload(); };
    Command21.SetTabIndex(0);

    mniED.Load(1, mnuEdit, "切り取り(&T)");
    mniED.Load(2, mnuEdit, "コピー(&C)");
    mniED.Load(3, mnuEdit, "貼り付け(&P)");
    mniED.Click = [this](Integer Index) { log.push_back("mniED " + std::to_string(Index)); };
    mnuFileExit.Click = [this] { Unload(); };
  }

  Menu mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  Menu mnuFileSave{mnuFile, "mnuFileSave", "上書き保存(&S)", "Ctrl+S"};
  Menu mnuSep1{mnuFile, "mnuSep1", "-"};
  Menu mnuFileExit{mnuFile, "mnuFileExit", "終了(&X)"};
  Menu mnuEdit{*this, "mnuEdit", "編集"};
  MenuArray mniED{"mniED"};
  ImageList Images{*this, "ImageList1"};
  Toolbar Toolbar1{*this, "Toolbar1"};
  StatusBar StatusBar1{*this, "StatusBar1"};
  Label Label1{*this, "Label1"};
  TextBox Text1{*this, "Text1"};
  Label Label2{*this, "Label2"};
  Label Label3{*this, "Label3"};
  Label Label4{*this, "Label4"};
  Label Label5{*this, "Label5"};
  TextBox Text2{*this, "Text2"};
  Frame Frame1{*this, "Frame1"};
  ControlArray<OptionButton> Option1{"Option1"};
  CheckBox Check1{*this, "Check1"};
  ComboBox Combo1{*this, "Combo1"};
  ListBox List1{*this, "List1"};
  Frame Frame2{*this, "Frame2"};
  Shape Shape1{Frame2, "Shape1"};
  Line Line1{Frame2, "Line1"};
  Image Image1{Frame2, "Image1"};
  Label Label6{Frame2, "Label6"};
  HScrollBar HScroll1{Frame2, "HScroll1"};
  VScrollBar VScroll1{Frame2, "VScroll1"};
  ProgressBar Progress1{*this, "Progress1"};
  vb::Timer Timer1{*this, "Timer1"};
  CommandButton Command5{*this, "Command5"};
  CommandButton Command20{*this, "Command20"};
  CommandButton Command21{*this, "Command21"};
  CommandButton Command4{*this, "Command4"};

  Lines log;
  Double Qc = 0;
  Integer PeakCut = 0;
  Double Given = 0;

 protected:
  void Form_Load() override {
    CenterForm();
    mnuEdit.SetVisible(false);
    Option1[PeakCut == 1 ? 1 : 0].SetValue(true);  // selecting in code runs the rule
    Text1.SetText("0.500");
  }
  void Form_Activate() override { log.push_back("Activate"); }
  void Form_KeyDown(Integer& KeyCode, Integer) override {
    if (KeyCode == vbKeyF1) log.push_back("help");
  }

 private:
  void Text1_GotFocus() {
    Text1.SetAlignment(vbRightJustify);
    Text1.SetSelStart(0);
    Text1.SetSelLength(static_cast<Long>(Text1.Text().size()));
  }
  void Text1_KeyPress(Integer& KeyAscii) {
    if (KeyAscii == vbKeyReturn) KeyAscii = 0;  // no beep
  }
  void Text1_KeyDown(Integer& KeyCode, Integer) {
    if (KeyCode != vbKeyReturn) return;
    if (Check()) Text2.SetFocus();
  }
  void Text1_LostFocus() { Check(); }
  bool Check() {
    try {
      Qc = std::stod(Text1.Text());
    } catch (...) {
      Qc = 0;
    }
    if (Qc > 0) return true;
    Beep();
    MsgBox(std::string("許容放流量は") + "\r\n" + "0より大きく");
    return false;
  }
  void Option1_Click(Integer Index) {
    PeakCut = Index == 1 ? 1 : 2;
    log.push_back("PeakCut " + std::to_string(PeakCut));
  }
  void Command21_Click() {
    DemoAsk->Show(vbModal);
    Given = DemoAsk->value;
    DemoAsk.Unload();
  }
};
FormRef<DemoForm> Demo;

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

TEST(DemoScreen, EveryControlAndRuleAsAUserDrivesIt) {
  ScreenDriver ui;
  DemoForm& f = ui.Show(Demo);
  EXPECT_EQ(f.log, (Lines{"PeakCut 2", "Activate"}));
  EXPECT_TRUE(f.Command21.HasFocus());  // the lowest tab index
  f.log.clear();

  // A refused value: beep, message, and the focus stays (the LostFocus check does not repeat).
  ui.Retype(f.Text1, "0");
  ui.Press(vbKeyReturn);
  EXPECT_TRUE(f.Text1.HasFocus());
  ui.Retype(f.Text1, "1.25");
  ui.Press(vbKeyReturn);
  EXPECT_TRUE(f.Text2.HasFocus());
  EXPECT_DOUBLE_EQ(f.Qc, 1.25);
  EXPECT_EQ(ui.MessageTexts(), Lines{"許容放流量は\r\n0より大きく"});
  EXPECT_EQ(ui.BeepCount(), 1);

  ui.Click(f.Option1[1]);
  ui.Click(f.Check1);
  ui.Choose(f.Combo1, 2);
  ui.Press(f.Text2, vbKeyF1);  // key preview
  ui.ChoosePopup("コピー");
  ui.RightClick(f.List1);
  ui.Scroll(f.HScroll1, 40);
  ui.PressToolbar(f.Toolbar1, "印刷");
  ui.Tick(f.Timer1);  // disabled: nothing
  EXPECT_EQ(f.log, (Lines{"PeakCut 1", "Check1 1", "Combo1 2", "help", "mniED 2", "Toolbar 印刷"}));
  EXPECT_EQ(f.Progress1.Value(), 40);

  // A modal box over it: typed into, confirmed with Enter on its default button.
  ui.OnModal<DemoAskForm>([&](DemoAskForm& a) {
    ui.Type(a.Text1, "2.5");
    ui.Press(vbKeyReturn);
  });
  f.log.clear();
  ui.Click(f.Command21);
  EXPECT_DOUBLE_EQ(f.Given, 2.5);
  EXPECT_EQ(f.log, Lines{"Activate"});  // back from our own modal screen
  EXPECT_FALSE(DemoAsk.Loaded());

  ScreenDriver::SaveScreenshot(f, TestName());
  ui.Click(f.Command4);
  EXPECT_FALSE(Demo.Loaded());
}

TEST(DemoScreen, RenderedPictureHasTheScreenOnIt) {
  ScreenDriver ui;
  DemoForm& f = ui.Show(Demo);
  const Picture shot = ScreenDriver::Grab(f);
  EXPECT_EQ(shot.PixelWidth(), 700);
  EXPECT_GT(shot.PixelHeight(), 480);  // the client area and the menu bar
  // The light green of the menu button is on the picture.
  const QWidget* b = f.Command4.Widget();
  int green = 0;
  for (int x = 4; x < b->width() - 4; x += 4)
    for (int y = 4; y < b->height() - 4; y += 4) {
      const QColor c(shot.Image()->pixel(b->mapTo(f.Window(), QPoint(x, y))));
      if (c.green() > 200 && c.green() - c.red() > 80 && c.green() - c.blue() > 80) ++green;
    }
  EXPECT_GT(green, 10);
  ScreenDriver::SaveScreenshot(f, TestName());
}

}  // namespace
