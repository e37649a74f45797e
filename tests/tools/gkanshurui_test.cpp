#include "tools/gkanshurui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_sheet_values.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"

namespace {

using Strings = std::vector<std::string>;
using tools::GkanshuruiForm;

class GkanshuruiTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    ui::StubbedScreens().insert({"FileDialog", "Gkaninp", "Gteigenryoff", "Gteigenryos"});
    using namespace model;
    SimpleCalcType = SimpleOnSite = 0;
    SimpleWindowCaption = "simple.kbn  簡便法";
    LevelVolumeToolCall = 0;
    CalcContext = 0;
    // 9 and 99 are marks that the buttons tested here do not write. A flag still holding its mark
    // was left alone, which a plain 0 could not show.
    SkipResultPreview = 9;
    LeavingByButton = 99;
  }
  // Both records are emptied first, so that a test which opens the screen twice sees the second
  // opening's screens alone.
  void Open(vb::ScreenDriver& ui, const std::function<void(GkanshuruiForm&)>& script) {
    ui::LastScreenName.clear();
    shown_.clear();
    // The parameter ui does not hide the namespace here, because a name before :: is looked up
    // among namespaces and types only.
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      shown_.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    ui.ShowModal<GkanshuruiForm>(tools::Gkanshurui, [&](GkanshuruiForm& f) {
      script(f);
      // A button in the script may have closed the screen already; if not, it is closed here so
      // that ShowModal can return.
      if (f.Loaded()) f.Unload();
    });
  }
  Strings shown_;
};

TEST_F(GkanshuruiTest, FirstEntryIsStorageAloneOnSite) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkanshuruiForm& f) {
    EXPECT_EQ(f.Caption(), "simple.kbn  簡便法");
    EXPECT_EQ(f.Frame1.Caption(), "計算の種類");
    EXPECT_EQ(f.Option4.Caption(), "貯留・浸透施設との併用計算（貯留・浸透施設を併用）");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_FALSE(f.mnuEdit.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "gkanshurui");
  });
  EXPECT_EQ(model::SimpleCalcType, 1);
  EXPECT_EQ(model::SimpleOnSite, 1);
}

TEST_F(GkanshuruiTest, SiteChoiceFollowsTheKinds) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkanshuruiForm& f) {
    // Sites are 1 on site, 2 off site and 0 for a kind without one. Kinds 1 and 3 have separate
    // option groups, Frame2 and Frame3, over the same variable. The 2 therefore passes from kind 1
    // to kind 3, but is lost when kind 2 writes 0.
    ui.Click(f.Option7);
    EXPECT_EQ(model::SimpleOnSite, 2);
    // Kind 3 keeps the off-site choice in its own group.
    ui.Click(f.Option3);
    EXPECT_EQ(model::SimpleOnSite, 2);
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_TRUE(f.Option9.Value());
    // Kind 2 has no site, so kind 1 comes back on-site.
    ui.Click(f.Option2);
    EXPECT_EQ(model::SimpleOnSite, 0);
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_FALSE(f.Frame3.Visible());
    ui.Click(f.Option1);
    EXPECT_EQ(model::SimpleOnSite, 1);
    EXPECT_TRUE(f.Option6.Value());
    ui.Click(f.Option7);
  });
  // Shown again: the last choice with its site.
  Open(ui, [&](GkanshuruiForm& f) {
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option7.Value());
  });
}

TEST_F(GkanshuruiTest, NextScreenByKind) {
  // The site does not change the road: kind 3 leads to Gteigenryoff with 1 and with 2.
  struct Case {
    int kind, site;
    Strings shown;
  } cases[] = {{1, 1, {"Gkaninp"}}, {2, 0, {"Gkaninp"}}, {3, 1, {"Gteigenryoff"}}, {3, 2, {"Gteigenryoff"}},
               {4, 0, {"Gkaninp"}}, {5, 0, {"Gteigenryos"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.site);
    model::SimpleCalcType = static_cast<vb::Integer>(c.kind);
    model::SimpleOnSite = static_cast<vb::Integer>(c.site);
    model::LeavingByButton = 99;
    vb::ScreenDriver ui;
    Open(ui, [&](GkanshuruiForm& f) { ui.Click(f.Command21); });
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(model::LeavingByButton, 0);
    EXPECT_EQ(model::SkipResultPreview, 9);  // only the other-calculations menu's road sets it
  }
}

TEST_F(GkanshuruiTest, NavigationOfTheMenuRoadAndTheLevelTable) {
  // Under context 4 the first, back and next buttons set the skip flag to 1 and the menu button
  // sets it to 0. With the level table at 9 the back button touches neither flag, so the marks 9
  // and 99 remain.
  struct Case {
    int context, levelTable;
    int button;  // 1 当初, 20 前画面, 21 次画面, 4 ﾒﾆｭｰ
    int skip, leaving;
    Strings shown;
  } cases[] = {
      {4, 0, 1, 1, -1, {"FileDialog"}}, {4, 0, 20, 1, -1, {"FileDialog"}}, {4, 0, 21, 1, 0, {"Gkaninp"}},
      {4, 0, 4, 0, -1, {}},             {0, 9, 20, 9, 99, {"FileDialog"}},
  };
  for (const Case& c : cases) {
    // Packs the row into one number: context 4 with button 21 reads 4021, level table 9 with
    // button 20 reads 920.
    SCOPED_TRACE(c.context * 1000 + c.levelTable * 100 + c.button);
    model::CalcContext = static_cast<vb::Integer>(c.context);
    model::LevelVolumeToolCall = static_cast<vb::Integer>(c.levelTable);
    model::SkipResultPreview = 9;
    model::LeavingByButton = 99;
    vb::ScreenDriver ui;
    Open(ui, [&](GkanshuruiForm& f) {
      EXPECT_EQ(f.Command1.Visible(), c.levelTable != 9);
      EXPECT_EQ(f.Command4.Visible(), c.levelTable != 9);
      vb::CommandButton* b = c.button == 1 ? &f.Command1 : c.button == 20 ? &f.Command20 : c.button == 21 ? &f.Command21 : &f.Command4;
      ui.Click(*b);
    });
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(model::SkipResultPreview, c.skip);
    EXPECT_EQ(model::LeavingByButton, c.leaving);
  }
}

// The facility rows of a file of one kind are not another kind's: the kind chosen after the file
// was read starts with none, the file's own kind keeps them.
TEST_F(GkanshuruiTest, AnotherKindStartsWithoutTheRowsOfTheFile) {
  using namespace model;
  ui::StubbedScreens().insert("Gteigenryo");
  for (int kind : {3, 4, 5, 1}) {
    SCOPED_TRACE(kind);
    // Filled anew for each kind, since the pass before may have emptied the rows. Writing and
    // reading back makes them rows that came from a file of kind 4.
    SimpleCalcType = 4;
    SimpleOnSite = 0;
    SimpleCombinedRows = 2;
    for (long j = 1; j <= 2; ++j) {
      SimpleFacilityNames(j) = "施設" + std::to_string(j);
      SimpleComboArea(j) = 1000.0 * j;
      SimpleComboStorage(j) = 50.0 * j;
      SimpleComboIntensity(j) = 20.0 * j;
    }
    const std::string path = scratch_ / "kind4.kbn";
    ASSERT_TRUE(WriteSingleCalcFile(2, path));
    ASSERT_EQ(ReadSingleCalcFile(2, path), RecordRead::Read);
    vb::ScreenDriver ui;
    Open(ui, [&](GkanshuruiForm& f) {
      vb::OptionButton* kinds[5] = {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5};
      ui.Click(*kinds[kind - 1]);
      ui.Click(f.Command21);
    });
    const bool kept = kind == 4;
    EXPECT_EQ(SimpleCombinedRows, kept ? 2 : 0);
    EXPECT_EQ(SimpleFacilityNames(1), kept ? "施設1" : "");
    // Row 2 was filled with 1000 × 2 = 2000 and 20 × 2 = 40.
    EXPECT_EQ(SimpleComboArea(2), kept ? 2000 : 0);
    EXPECT_EQ(SimpleComboIntensity(2), kept ? 40 : 0);
    // and a second pass through the choice keeps what the chosen kind now holds
    SimpleComboArea(1) = 7;
    Open(ui, [&](GkanshuruiForm& f) { ui.Click(f.Command21); });
    EXPECT_EQ(SimpleComboArea(1), 7);
  }
}

}  // namespace
