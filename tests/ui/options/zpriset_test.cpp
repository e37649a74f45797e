/*
 * Drives the printer settings screen and compares what it shows and stores with the settings file
 * Zedu.prn and the global print variables. SetUp gives the globals and the printer list a fixed
 * start, PutSettings writes a stored line, Open runs a script and presses OK, and Line reads back
 * what OK wrote. The screen takes its values on opening, so a test has to prepare the file and the
 * globals before it calls Open.
 */
#include "ui/options/zpriset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "model/print_settings.h"
#include "model/project_state.h"
#include "platform/dialogs/services.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"

using namespace model;

namespace {

// Binary mode keeps the line end and the CP932 bytes unchanged for the comparison. A file that
// cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ZPriSetTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    PrinterName = PrinterDevice = PrintReservedText1 = PrintReservedText2 = "";
    PrinterFontName = kGothicFont;
    // 0 is none of the valid choices, so the screen must supply the defaults itself: a start
    // number of 0, for example, is shown as 1.
    PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PageNumberStyle = PageNumberPosition = 0;
    PrintInColor = PrintDuplex = PrintPreview = PrintOrientation = PrintPreviewMaximized = 0;
    PrintCoverDate = 1;
    PrintFontScale = kDefaultFontScale;
    // The default printer is deliberately not the first in the list, so a test can tell which of
    // the two the screen took.
    vb::SetTestPrinters({"LBP-1", "Cups-PDF"}, "Cups-PDF");
    app::InstallModelServices();
  }
  void TearDown() override {
    vb::ClearTestPrinters();
    AppTest::TearDown();
  }
  void PutSettings(const std::string& utf8) const {
    // The stream is a temporary and closes at the end of the statement, so the line is on disk
    // before a screen opens.
    std::ofstream(SystemFile("Zedu.prn"), std::ios::binary) << vb::Utf8ToCp932(utf8) << "\r\n";
  }
  std::string Line() const { return vb::Cp932ToUtf8(Bytes(SystemFile("Zedu.prn"))); }
  // Opens the screen, runs the script, and presses OK.
  void Open(const std::function<void(ui::ZPriSetForm&)>& script) {
    ui.ShowModal<ui::ZPriSetForm>(ui::ZPriSet, [&](ui::ZPriSetForm& f) {
      script(f);
      // OK is pressed without asking whether the form is still loaded, so a script must not close
      // it.
      ui.Click(f.Command21);
    });
  }
  vb::ScreenDriver ui;
};

TEST_F(ZPriSetTest, FreshSystemOpensOnTheDefaultsAndOkWritesTheLine) {
  PrinterName = "Cups-PDF";  // the main window took the current printer
  Open([&](ui::ZPriSetForm& f) {
    EXPECT_EQ(f.Caption(), "プリンターの設定");
    EXPECT_EQ(f.Combo1.ListCount(), 2);
    EXPECT_EQ(f.Combo1.Text(), "Cups-PDF");
    EXPECT_EQ(f.Combo2.Text(), kGothicFont);
    EXPECT_EQ(f.Combo3.Text(), "ポイント１０．５");
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_EQ(f.Text3.Text(), "    1");
    EXPECT_EQ(f.Text4.Text(), "    1");
    EXPECT_EQ(f.Combo4.Text(), "  ?");
    EXPECT_EQ(f.Combo5.Text(), "右下");
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_TRUE(f.Option12.Value());
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_FALSE(f.Frame2.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "ZPriSet");
  });
  // The line holds printer, font and two reserved texts in quotes, then six bare numbers; the font
  // scale is the fourth of these and has no leading zero.
  EXPECT_EQ(Bytes(SystemFile("Zedu.prn")),
            vb::Utf8ToCp932("\"Cups-PDF\",\"ＭＳ ゴシック\",\"\",\"\",1,1,1,.926,1,1") + "\r\n");
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(ZPriSetTest, WithoutAPrinterNameTheFirstInstalledPrinterIsTaken) {
  Open([&](ui::ZPriSetForm& f) { EXPECT_EQ(f.Combo1.ListIndex(), 0); });
  // The first entry of the list is taken, not the system's default, which is "Cups-PDF" here.
  EXPECT_EQ(PrinterName, "LBP-1");
  vb::SetTestPrinters({}, "");
  // The first OK wrote "LBP-1" to the file, so file and variable are both cleared before the next
  // opening.
  std::remove(SystemFile("Zedu.prn").c_str());
  PrinterName = "";
  Open([&](ui::ZPriSetForm& f) { EXPECT_EQ(f.Combo1.ListCount(), 0); });  // no printer is a normal state
  EXPECT_EQ(PrinterDevice, "");
}

TEST_F(ZPriSetTest, StoredPrinterFontAndSizeAndWhatOkMakesOfThem) {
  // A stored 0.9 is shown as size 10.5 and written back as .926, even if the user touches nothing.
  // Choosing list entry 2 writes .97 and entry 0 writes .88175.
  struct Case {
    const char* stored;
    int chosenSize;  // -1: leave the size as shown
    const char* shown;
    const char* written;
  } cases[] = {
      {"0.9", -1, "ポイント１０．５", ".926"},
      {"0.97", -1, "ポイント１１", ".97"},
      {"0.926", 2, "ポイント１０．５", ".97"},
      {"0.926", 0, "ポイント１０．５", ".88175"},
  };
  for (const Case& c : cases) {
    PutSettings(std::string("\"Gone\",\"Arial\",\"r1\",\"r2\",2,1,1,") + c.stored + ",2,2");
    Open([&](ui::ZPriSetForm& f) {
      EXPECT_EQ(f.Combo1.ListIndex(), -1) << "a printer no longer installed is not chosen";
      EXPECT_EQ(f.Combo2.Text(), kGothicFont);
      EXPECT_EQ(f.Combo3.Text(), c.shown) << c.stored;
      EXPECT_TRUE(f.Option2.Value());
      EXPECT_TRUE(f.Option11.Value());
      if (c.chosenSize >= 0) ui.Choose(f.Combo3, c.chosenSize);
    });
    // The name of the missing printer and the reserved texts pass through unchanged, while the
    // font "Arial" is replaced by the Gothic one.
    EXPECT_EQ(Line(), std::string("\"Gone\",\"ＭＳ ゴシック\",\"r1\",\"r2\",2,1,1,") + c.written + ",2,2\r\n") << c.stored;
  }
}

TEST_F(ZPriSetTest, PreviewOffSetsTheSmallPreviewThatOnDoesNotUndo) {
  Open([&](ui::ZPriSetForm& f) { ui.Click(f.Option4); });
  // Switching the preview off turns the second and third number to 2. Switching it on again sets
  // only the second back to 1.
  EXPECT_EQ(Line(), "\"LBP-1\",\"ＭＳ ゴシック\",\"\",\"\",1,2,2,.926,1,1\r\n");
  Open([&](ui::ZPriSetForm& f) { ui.Click(f.Option3); });
  EXPECT_EQ(Line(), "\"LBP-1\",\"ＭＳ ゴシック\",\"\",\"\",1,1,2,.926,1,1\r\n");
}

TEST_F(ZPriSetTest, PageNumbersColourAndNumberingStayOutOfTheFile) {
  Open([](ui::ZPriSetForm&) {});
  // A first OK creates the line, so the later comparison shows that the new choices add nothing to
  // it.
  const std::string before = Line();
  Open([&](ui::ZPriSetForm& f) {
    ui.Choose(f.Combo4, 2);
    ui.Choose(f.Combo5, 1);
    ui.Click(f.Option8);
    ui.Click(f.Option6);
    for (vb::Frame* g : {&f.Frame4, &f.Frame5, &f.Frame6, &f.Frame7}) EXPECT_FALSE(g->Visible());
    ui.Click(f.Option5);
    for (vb::Frame* g : {&f.Frame4, &f.Frame5, &f.Frame6, &f.Frame7}) EXPECT_TRUE(g->Visible());
    EXPECT_EQ(f.Combo4.Text(), " (?)");
    EXPECT_EQ(f.Combo5.Text(), "中央下");
  });
  EXPECT_EQ(Line(), before);
  // Stored values count from 1 and list entries from 0, so entry 2 gives 3 and entry 1 below gives
  // 2.
  EXPECT_EQ(PageNumberStyle, 3);
  EXPECT_EQ(PageNumberPosition, 2);
  EXPECT_EQ(PrintInColor, 2);
}

TEST_F(ZPriSetTest, NumberFieldsTakeWholePositiveSixteenBitNumbers) {
  const char* positive = "開始ﾍﾟｰｼﾞは\r\n0より大きい正の数値を入力のこと";
  const char* number = "開始ﾍﾟｰｼﾞは\r\n数値を入力のこと";
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text after a number
  // refuses the whole entry: "7abc" is not read as 7.
  struct Case {
    const char* typed;
    vb::Integer stored;
    const char* message;  // nullptr: taken
  } cases[] = {
      {"2.5", 2, nullptr}, {"3.5", 4, nullptr},   {"7abc", 5, number},   {"abc", 5, number},
      {"0", 5, positive},  {"-3", 5, positive},   {"32767", 32767, nullptr},
      {"99999", 5, "開始ﾍﾟｰｼﾞは\r\n32767以下の整数値を入力のこと"},  // no 16-bit form
  };
  Open([&](ui::ZPriSetForm& f) {
    for (const Case& c : cases) {
      // Every round starts from 5, so a refused entry is recognised by the 5 still being there.
      PrintFirstNumberedPage = 5;
      ui.ClearRecord();
      ui.Focus(f.Text4);
      ui.Retype(f.Text4, c.typed);
      ui.Press(vb::vbKeyReturn);
      EXPECT_EQ(PrintFirstNumberedPage, c.stored) << c.typed;
      ASSERT_NE(f.ActiveControl(), nullptr);
      if (c.message) {
        EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message}) << c.typed;
        EXPECT_EQ(vb::Trim(f.Text4.Text()), "5") << c.typed;  // the earlier page again
        EXPECT_NE(ui.Messages().back().title, "ﾒｯｾｰｼﾞ");  // no title of its own
        EXPECT_EQ(f.ActiveControl()->Name(), "Text4") << c.typed;
      } else {
        EXPECT_TRUE(ui.MessageTexts().empty()) << c.typed;
        EXPECT_EQ(f.ActiveControl()->Name(), "Combo4") << c.typed;
      }
    }
    // Leaving the start number with a refused value says so too.
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "-3");
    // Cleared after typing, so the one message expected below comes from leaving the field and not
    // from Enter.
    ui.ClearRecord();
    ui.Focus(f.Combo1);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"ﾍﾟｰｼﾞ開始番号は\r\n0より大きい正の数値を入力のこと"});
    EXPECT_EQ(PrintStartNumber, 1);  // the refused value is not stored
  });
}

TEST_F(ZPriSetTest, DamagedProjectNumberingChoicesTakeTheFirstEntry) {
  // One value above the list and one below it; both open on entry 0 and are stored as 1.
  PageNumberStyle = 7;
  PageNumberPosition = -2;
  Open([&](ui::ZPriSetForm& f) {
    EXPECT_EQ(f.Combo4.ListIndex(), 0);
    EXPECT_EQ(f.Combo5.ListIndex(), 0);
  });
  EXPECT_EQ(PageNumberStyle, 1);
  EXPECT_EQ(PageNumberPosition, 1);
}

TEST_F(ZPriSetTest, EnterAndReleaseMoveTheFocusOn) {
  Open([&](ui::ZPriSetForm& f) {
    // Reads the focus anew at each call and gives an empty name when no control has it.
    auto at = [&f] { return f.ActiveControl() ? f.ActiveControl()->Name() : std::string(); };
    ui.Focus(f.Combo1);
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(at(), "Combo2");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(at(), "Combo3");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(at(), "Option5");
    ui.Click(f.Option8);
    EXPECT_EQ(at(), "Option12");
    ui.Click(f.Option11);
    EXPECT_EQ(at(), "Option1");
    ui.Click(f.Option2);
    EXPECT_EQ(at(), "Command21");
    // Without page numbers the four numbering frames are hidden, so the focus goes on to the
    // colour choice; with Option5 it enters the start number.
    ui.Click(f.Option6);
    EXPECT_EQ(at(), "Option8");
    ui.Click(f.Option5);
    EXPECT_EQ(at(), "Text3");
  });
}

TEST_F(ZPriSetTest, FailedWriteIsSaid) {
  // The folder changes only after the screen has loaded, so opening works as usual and the write
  // on OK is what fails.
  Open([&](ui::ZPriSetForm&) { model::DataFolder = "/no/such/folder"; });
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("ファイルの登録ができません"), std::string::npos);
}

}  // namespace
