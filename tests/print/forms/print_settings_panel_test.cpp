/*
 * Runs the print settings panel on test forms and checks the shared print settings in model after
 * each user action. The forms build their controls under the names the panel expects, attach it at
 * the end of their constructor and load it in Form_Load. PanelScreen is laid out by hand for two
 * screens, while InstanceScreen takes its names from one row of the instance table. The settings
 * are globals, so the fixture clears them and installs test printers before a form is shown.
 */
#include "print/forms/print_settings_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>
#include <string>

#include "app/app_fixture.h"
#include "model/print_settings.h"
#include "model/project_state.h"
#include "platform/dialogs/ui_service.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"

using namespace model;

namespace {

// A screen with the panel under the names of the spillway screen, or of the simple-method options.
class PanelScreen : public vb::Form {
 public:
  explicit PanelScreen(const std::string& name, bool gato = false) : vb::Form(name) {
    SetCaption(name);
    SetClientSize(6000, 4200);
    Frame3.SetCaption("ﾌﾟﾘﾝﾀｰ機種・文字フォント");
    Frame3.Move(120, 120, 5700, 1000);
    Combo1.Move(120, 300, 2700, 315);
    Combo2.Move(2900, 300, 2700, 315);
    Option5.SetCaption("有");
    Option5.Move(120, 1300, 700, 255);
    Option6.SetCaption("無");
    Option6.Move(900, 1300, 700, 255);
    Frame15.SetCaption("開始番号");
    Frame15.Move(1800, 1200, 1200, 600);
    Frame14.SetCaption("開始ﾍﾟｰｼﾞ");
    Frame14.Move(3100, 1200, 1200, 600);
    start.Move(100, 250, 900, 285);
    page.Move(100, 250, 900, 285);
    Orient.SetCaption("Ａ４用紙の方向");
    Orient.Move(120, 1900, 2000, 500);
    portrait.SetCaption("縦");
    portrait.Move(100, 200, 700, 255);
    landscape.SetCaption("横");
    landscape.Move(900, 200, 700, 255);
    Frame13.SetCaption("プレビュー");
    Frame13.Move(120, 2400, 2000, 600);
    previewOn.SetCaption("有");
    previewOn.Move(100, 250, 700, 255);
    previewOff.SetCaption("無");
    previewOff.Move(900, 250, 700, 255);
    Results.SetCaption("計算結果の印刷");
    Results.Move(120, 3100, 2000, 500);
    printOn.SetCaption("有");
    printOn.Move(100, 200, 700, 255);
    printOff.SetCaption("無");
    printOff.Move(900, 200, 700, 255);
    Command21.SetCaption("次へ");
    Command21.Move(4500, 3600, 1200, 400);
    (void)gato;
    // The member initializers have already built the controls when the body runs, so the panel is
    // attached to a complete form. Filling in the values waits for Form_Load.
    panel = print::AttachPrintSettingsPanel(*this);
  }
  vb::Frame Frame3{*this, "Frame3"};
  vb::ComboBox Combo1{Frame3, "Combo1"};
  vb::ComboBox Combo2{Frame3, "Combo2"};
  vb::OptionButton Option5{*this, "Option5"};
  vb::OptionButton Option6{*this, "Option6"};
  vb::Frame Frame15{*this, "Frame15"};
  vb::Frame Frame14{*this, "Frame14"};
  // The base constructor has stored the form's name before the members are initialized, so Name()
  // can choose between the two sets of control names here.
  vb::TextBox start{Frame15, Name() == "Gatomenu" ? "Text3" : "Text13"};
  vb::TextBox page{Frame14, Name() == "Gatomenu" ? "Text4" : "Text14"};
  vb::Frame Orient{*this, "Frame9"};
  // A control name means something only together with its screen: Option3 is the portrait button
  // on Gatomenu but the button that prints the results on Kouzibaki, and Option9 is the preview
  // there and portrait here.
  vb::OptionButton portrait{Orient, Name() == "Gatomenu" ? "Option3" : "Option9"};
  vb::OptionButton landscape{Orient, Name() == "Gatomenu" ? "Option4" : "Option10"};
  vb::Frame Frame13{*this, "Frame13"};
  vb::OptionButton previewOn{Frame13, Name() == "Gatomenu" ? "Option9" : "Option11"};
  vb::OptionButton previewOff{Frame13, Name() == "Gatomenu" ? "Option10" : "Option12"};
  vb::Frame Results{*this, "Frame1"};
  vb::OptionButton printOn{Results, Name() == "Gatomenu" ? "Option1" : "Option3"};
  vb::OptionButton printOff{Results, Name() == "Gatomenu" ? "Option2" : "Option4"};
  vb::CommandButton Command21{*this, "Command21"};
  // Declared after the controls, so it is destroyed before them.
  print::PrintSettingsPanel panel;

 protected:
  // The settings are read while the form is being shown, so a test has to write its settings file
  // and preset the globals before it calls Show.
  void Form_Load() override { print::LoadPrintSettingsPanel(panel); }
};

class Kouzibaki : public PanelScreen {
 public:
  Kouzibaki() : PanelScreen("Kouzibaki") {}
};
class Gatomenu : public PanelScreen {
 public:
  Gatomenu() : PanelScreen("Gatomenu", true) {}
};
vb::FormRef<Kouzibaki> KouzibakiScreen;
vb::FormRef<Gatomenu> GatomenuScreen;

class PrintPanelTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // These globals outlive a test, so values chosen in one would otherwise leak into the next.
    // PrintInColor, for example, is expected to be 2 after loading, which cannot be left over from
    // the 0 set here.
    PrinterName = PrinterFontName = PrinterDevice = "";
    PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PrintInColor = PrintPreview = 0;
    PrintOrientation = PrintRequested = 0;
    // Two fixed printers with the second as default give a list of 2 entries with index 1
    // selected, whatever printers the machine has.
    vb::SetTestPrinters({"LBP-1", "Cups-PDF"}, "Cups-PDF");
  }
  void TearDown() override {
    vb::ClearTestPrinters();
    AppTest::TearDown();
  }
  // Stores one settings record in code page 932 with a CR LF end; binary mode stops the stream
  // from translating that line end. The temporary stream closes with the statement, so the file is
  // complete when the form loads.
  void PutSettings(const std::string& utf8) const {
    std::ofstream(SystemFile("Zedu.prn"), std::ios::binary) << vb::Utf8ToCp932(utf8) << "\r\n";
  }
  vb::ScreenDriver ui;
};

TEST_F(PrintPanelTest, WithoutSettingsFileTheDefaultsShow) {
  Kouzibaki& f = ui.Show(KouzibakiScreen);
  EXPECT_EQ(PrinterDevice, "Cups-PDF");
  EXPECT_EQ(f.Combo1.ListCount(), 2);
  EXPECT_EQ(f.Combo1.ListIndex(), 1);
  EXPECT_EQ(PrinterName, "Cups-PDF");  // the list's click took the selection
  EXPECT_EQ(f.Combo2.Text(), kGothicFont);
  EXPECT_TRUE(f.Option5.Value());
  EXPECT_TRUE(f.Frame15.Visible());
  EXPECT_EQ(f.start.Text(), "    1");  // "#0" right-aligned in five places
  EXPECT_EQ(f.page.Text(), "    1");
  EXPECT_TRUE(f.portrait.Value());
  EXPECT_TRUE(f.previewOn.Value());
  EXPECT_FALSE(f.Frame13.Visible());  // the preview is chosen on the settings screen
  EXPECT_EQ(PrintInColor, 2);
  vb::ScreenDriver::SaveScreenshot(f, "PrintSettingsPanel");
}

TEST_F(PrintPanelTest, StoredSettingsAndThoseThatNoLongerFit) {
  PutSettings("\"Gone\",\"Arial\",\"\",\"\",2,2,1,0.97,1,1");
  Kouzibaki& f = ui.Show(KouzibakiScreen);
  EXPECT_EQ(PrinterDevice, "Gone");
  // A stored printer that is not installed selects nothing in the list, yet its name stays in
  // PrinterName. The font is treated differently: Arial is replaced by the Gothic font.
  EXPECT_EQ(f.Combo1.ListIndex(), -1);
  EXPECT_EQ(PrinterName, "Gone");
  EXPECT_EQ(PrinterFontName, kGothicFont);
  EXPECT_TRUE(f.landscape.Value());
  EXPECT_TRUE(f.previewOff.Value());
}

TEST_F(PrintPanelTest, HandlersChangeTheSharedSettings) {
  Kouzibaki& f = ui.Show(KouzibakiScreen);
  // The form opened on index 1, so choosing index 0 is a real change and has to reach PrinterName.
  ui.Choose(f.Combo1, 0);
  EXPECT_EQ(PrinterName, "LBP-1");
  ui.Choose(f.Combo2, 1);
  EXPECT_EQ(PrinterFontName, kMinchoFont);
  ui.Click(f.Option6);
  EXPECT_EQ(PrintPageNumbers, 2);
  // Without page numbers neither the start number nor the start page applies, so both groups
  // disappear; choosing Option5 brings them back.
  EXPECT_FALSE(f.Frame15.Visible());
  EXPECT_FALSE(f.Frame14.Visible());
  ui.Click(f.Option5);
  EXPECT_TRUE(f.Frame14.Visible());
  ui.Click(f.landscape);
  EXPECT_EQ(PrintOrientation, 2);
  // The results not printed: page numbers off; printed again: back as they were.
  ui.Click(f.printOff);
  EXPECT_EQ(PrintRequested, 2);
  // Turning the results off selects Option6 although Option5 was the last choice, and turning them
  // on again does not bring Option5 back.
  EXPECT_TRUE(f.Option6.Value());
  ui.Click(f.printOn);
  EXPECT_EQ(PrintRequested, 1);
  EXPECT_FALSE(f.Option5.Value());  // PrintPageNumbers is 2 now
}

TEST_F(PrintPanelTest, PageNumberBoxesRefuseZeroAndMoveOn) {
  Kouzibaki& f = ui.Show(KouzibakiScreen);
  ui.Focus(f.start);
  ui.Retype(f.start, "0");
  ui.Press(vb::vbKeyReturn);
  EXPECT_EQ(ui.MessageTexts().back(), "ﾍﾟｰｼﾞ開始番号は\r\n0より大きい正の数値を入力のこと");
  ui.Retype(f.start, "3");
  ui.Press(vb::vbKeyReturn);
  EXPECT_EQ(PrintStartNumber, 3);
  // 2.5 is stored as 2, which is what both truncation and the VB rounding of halves to the even
  // number give. The case shows that a fraction is accepted, but it does not tell these two apart.
  ui.Retype(f.page, "2.5");
  ui.Press(vb::vbKeyReturn);
  EXPECT_EQ(PrintFirstNumberedPage, 2);
}

TEST_F(PrintPanelTest, GatomenuDifferences) {
  Gatomenu& f = ui.Show(GatomenuScreen);
  ui.Focus(f.Combo2);
  ui.Press(vb::vbKeyReturn);
  // ASSERT ends the test here if no control has the focus, because the next line dereferences the
  // pointer.
  ASSERT_NE(f.ActiveControl(), nullptr);
  EXPECT_EQ(f.ActiveControl()->Name(), "Option5");
  ui.Click(f.printOff);
  EXPECT_EQ(f.start.Text(), "");
}

// A screen with nothing but the panel, under the control names of one row of the instance table.
class InstanceScreen : public vb::Form {
 public:
  // Builds the controls without positions or captions, since the panel is exercised only through
  // their names and containers.
  explicit InstanceScreen(const print::PrintPanelInstance& r) : vb::Form(r.screen) {
    SetClientSize(6000, 3000);
    // The vector owns the button through a unique_ptr, so the returned raw pointer stays valid
    // when later buttons make the vector grow.
    auto option = [this](const std::string& name, vb::Container& in) {
      options.push_back(std::make_unique<vb::OptionButton>(in, name));
      return options.back().get();
    };
    // Option buttons exclude each other within their container, so each on/off pair needs a frame
    // of its own.
    auto frame = [this](const std::string& name) {
      frames.push_back(std::make_unique<vb::Frame>(*this, name));
      return frames.back().get();
    };
    printers = std::make_unique<vb::ComboBox>(*this, r.printers);
    fonts = std::make_unique<vb::ComboBox>(*this, r.fonts);
    // The order of the frame calls fixes the indices in frames: page numbers 0, start number 1,
    // start page 2, orientation 3, preview 4, results 5. The test reads the preview group as
    // frames[4], so a frame added earlier would shift it.
    vb::Frame* numbers = frame("PageNumbers");
    option(r.pageNumbersOn, *numbers);
    option(r.pageNumbersOff, *numbers);
    start = std::make_unique<vb::TextBox>(*frame(r.startNumberGroup), r.startNumber);
    page = std::make_unique<vb::TextBox>(*frame(r.startPageGroup), r.startPage);
    vb::Frame* orientation = frame("Orientation");
    option(r.portrait, *orientation);
    option(r.landscape, *orientation);
    vb::Frame* preview = frame(r.previewGroup);
    previewOn = option(r.previewOn, *preview);
    previewOff = option(r.previewOff, *preview);
    vb::Frame* results = frame("Results");
    option(r.printOn, *results);
    option(r.printOff, *results);
    next = std::make_unique<vb::CommandButton>(*this, r.next);
    panel = print::AttachPrintSettingsPanel(*this);
  }
  // Members are destroyed in reverse order, so the frames, declared first, outlive the buttons and
  // text boxes that sit in them.
  std::vector<std::unique_ptr<vb::Frame>> frames;
  std::vector<std::unique_ptr<vb::OptionButton>> options;
  std::unique_ptr<vb::ComboBox> printers, fonts;
  std::unique_ptr<vb::TextBox> start, page;
  std::unique_ptr<vb::CommandButton> next;
  vb::OptionButton *previewOn = nullptr, *previewOff = nullptr;
  print::PrintSettingsPanel panel;

 protected:
  void Form_Load() override { print::LoadPrintSettingsPanel(panel); }
};

TEST_F(PrintPanelTest, EveryInstanceBehavesAsItsRowSays) {
  for (const print::PrintPanelInstance& r : print::PrintPanelInstances()) {
    SCOPED_TRACE(r.screen);
    // The row before left LBP-1, and possibly the other font and preview choice, in the globals.
    // Without this reset a row that has no handlers would be compared with its predecessor's
    // values.
    PrinterName = "";
    PrinterFontName = kGothicFont;
    PrintPreview = 1;
    auto f = std::make_unique<InstanceScreen>(r);
    ui.Run([&] { f->Show(); });
    EXPECT_EQ(PrinterName, "Cups-PDF");
    EXPECT_EQ(f->frames[4]->Visible(), r.keepPreviewGroup) << "the preview group";
    ui.Choose(*f->printers, 0);
    EXPECT_EQ(PrinterName, "LBP-1");
    ui.Choose(*f->fonts, 1);
    // On a row without font handlers the choice changes only the list, and the global keeps the
    // Gothic font set above.
    EXPECT_EQ(PrinterFontName, r.fontHandlers ? kMinchoFont : kGothicFont);
    // Set through the value rather than by a click, because the preview group is hidden on the
    // rows that do not keep it.
    f->previewOff->SetValue(true);
    EXPECT_EQ(PrintPreview, r.previewHandlers ? 2 : 1);
    // The start page refuses 0 and what no 16-bit number holds, with the field's message and no title.
    for (const char* typed : {"0", "99999"}) {
      PrintFirstNumberedPage = 4;
      // Drops the messages recorded so far, so that the count of one below covers this entry
      // alone.
      ui.ClearRecord();
      ui.Focus(*f->page);
      ui.Retype(*f->page, typed);
      ui.Press(vb::vbKeyReturn);
      ASSERT_EQ(ui.Messages().size(), 1u) << typed;
      EXPECT_EQ(ui.Messages()[0].text, typed[0] == '0' ? "開始ﾍﾟｰｼﾞは\r\n0より大きい正の数値を入力のこと"
                                                       : "開始ﾍﾟｰｼﾞは\r\n32767以下の整数値を入力のこと")
          << typed;
      EXPECT_NE(ui.Messages()[0].title, "ﾒｯｾｰｼﾞ") << typed;  // no title of its own
      EXPECT_EQ(PrintFirstNumberedPage, 4) << typed;  // the earlier page stays
    }
    // The largest signed 16-bit number is still accepted, which puts the limit exactly between
    // 32767 and 32768.
    ui.Retype(*f->page, "32767");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(PrintFirstNumberedPage, 32767);
    // The form is unloaded while it still exists; the unique_ptr destroys it at the end of this
    // pass, before the next row's form is built.
    ui.Run([&] { f->Unload(); });
  }
}

TEST(PrintPanelInstances, EveryScreenHasOneRowWithItsOwnNames) {
  EXPECT_EQ(print::PrintPanelInstances().size(), 14u);
  // The lookup returns a pointer to the row of that screen, or null for a screen that has no row,
  // such as Modelinput below.
  const auto* futo = print::FindPrintPanelInstance("FutoryuKeisan");
  ASSERT_NE(futo, nullptr);
  EXPECT_EQ(futo->printers, "Combo3");
  EXPECT_TRUE(futo->keepPreviewGroup);
  EXPECT_EQ(print::FindPrintPanelInstance("Tkadoya")->startPage, "Text9");
  EXPECT_EQ(print::FindPrintPanelInstance("Ssintoryo")->previewOn, "Option13");
  EXPECT_EQ(print::FindPrintPanelInstance("Modelinput"), nullptr);
}

}  // namespace
