/*
 * Drives the design-guide forms through a scripted screen driver and checks captions, visible
 * pictures and panel choice. Each script runs while its modal form is open and ends by clicking
 * Command1, so control comes back to the test. The forms share global pond, settings and engine
 * state, so the fixture builds one pond first, and the tests set the values they depend on before
 * opening a form.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "engine/driver_state.h"
#include "model/settings_record.h"
#include "platform/forms/picture.h"
#include "ui/facilities/horyusisetu_disp.h"
#include "ui/facilities/jido_disp.h"
#include "ui/facilities/sinto_disp.h"

namespace {

class DesignGuideTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    apptest::OnePond();
    model::FujiOutletCriterion = 0;
  }
  void TearDown() override {
    // Globals outlive a test, so the values the facility help test alters are put back while the
    // pond still stands, before the base class tears down.
    model::DesignMode = 2;
    model::PondDesignKind(1, 1) = 1;
    model::FujiOutletCriterion = 0;
    apptest::AppTest::TearDown();
  }
};

TEST_F(DesignGuideTest, SintoDispOpensOnTheCaseLastShown) {
  // The selected case is static and survives closing the form. From 0 the form is expected to open
  // on option 1; choosing 3 below must then carry over to the second opening.
  ui::SintoDispForm::SelectedGuideCase = 0;
  vb::ScreenDriver ui;
  ui.ShowModal<ui::SintoDispForm>(ui::SintoDisp, [&](ui::SintoDispForm& f) {
    EXPECT_EQ(f.Caption(), "設計ガイド(浸透施設と調節池の複合施設)");
    EXPECT_TRUE(f.Option1[1].Value());
    EXPECT_TRUE(f.Picture1.Visible());
    EXPECT_FALSE(f.Picture2.Visible());
    // Only the start of the text is compared. Both size() and substr() count bytes, so the cut
    // falls on a character boundary despite the multibyte text.
    EXPECT_EQ(f.Text1[1].Text().substr(0, std::string("１．無処理区域と浸透処理区域に分ける(MとS)").size()),
              "１．無処理区域と浸透処理区域に分ける(MとS)");
    ui.Click(f.Option1[3]);
    ui.Click(f.Command1);
  });
  EXPECT_EQ(ui::SintoDispForm::SelectedGuideCase, 3);
  ui.ShowModal<ui::SintoDispForm>(ui::SintoDisp, [&](ui::SintoDispForm& f) {
    EXPECT_TRUE(f.Option1[3].Value());
    EXPECT_TRUE(f.Picture3.Visible());
    EXPECT_FALSE(f.Picture1.Visible());
    EXPECT_NE(f.Text1[3].Text().find("\r\n\r\n２．池の設定を行う"), std::string::npos);
    ui.Click(f.Command1);
  });
}

TEST_F(DesignGuideTest, MainWindowMenuOpensTheGuides) {
  vb::ScreenDriver ui;
  std::string shown;
  // The script is registered before ShowScreen, as the form is already open and waiting by the
  // time a later line could run. Captions are copied out, so a form that did not open also fails
  // the comparison.
  ui.OnModal<ui::SintoDisp2Form>([&](ui::SintoDisp2Form& f) {
    shown = f.Caption();
    EXPECT_TRUE(f.Picture1.Visible());
    ui.Click(f.Command1);
  });
  ui::ShowScreen("SintoDisp2");
  EXPECT_EQ(shown, "設計ガイド(調節池の複合施設)");
  ui.OnModal<ui::JidoDispForm>([&](ui::JidoDispForm& f) {
    shown = f.Caption();
    ui.Click(f.Command1);
  });
  ui::ShowScreen("JidoDisp");
  EXPECT_EQ(shown, "設計ガイド(自動計算方法)");
}

// The six pictures show the automatic-calculation panel in its patterns without touching the pond.
TEST_F(DesignGuideTest, AutoCalcGuideShowsThePanelPictures) {
  engine::AutoCalcMaxVolumeMultiple = 4;
  model::PondAutoCalcState(1, 1) = 3;
  vb::ScreenDriver ui;
  ui.ShowModal<ui::JidoDispForm>(ui::JidoDisp, [&](ui::JidoDispForm& f) {
    std::set<QRgb> corners;
    for (vb::Integer k = 1; k <= 6; ++k) {
      const vb::Picture& p = f.Picture1[k].Picture();
      ASSERT_FALSE(p.IsEmpty()) << k;
      const QImage& img = *p.Image();
      EXPECT_LE(p.Width(), f.Picture1[k].Width() + 15) << k;
      std::set<QRgb> colours;
      // Samples every second pixel both ways, about a quarter of the image, which is enough to
      // count colours.
      for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
      EXPECT_GT(colours.size(), 4u) << k;  // captions and options drawn, not a blank box
    }
    // Patterns 1 and 2 differ: the second shows the taller menu with the ratio fields.
    EXPECT_LT(f.Picture1[1].Picture().PixelHeight(), f.Picture1[2].Picture().PixelHeight());
    vb::ScreenDriver::SaveScreenshot(f, "jido_disp");
    ui.Click(f.Command1);
  });
  EXPECT_EQ(engine::AutoCalcMaxVolumeMultiple, 4);
  EXPECT_EQ(model::PondAutoCalcState(1, 1), 3);
}

TEST_F(DesignGuideTest, FacilityHelpPanelFollowsTagAndPond) {
  struct Case {
    vb::Integer mode, kind, fuji;
    const char* tag;
    int panel;
    const char* caption;
  };
  // Panel -1 with an empty caption means no help. The caption number is not the panel index: tag 5
  // in mode 2 and tag 4 in mode 1 both give panel 4, numbered ４ and ３.
  const Case cases[] = {
      {2, 3, 0, "5", 4, "４．ポンプ"},
      {1, 11, 0, "4", 4, "３．ポンプ"},
      {1, 11, 1, "1", -1, ""},
      {2, 1, 1, "1", 0, "０．雨降後のｵﾘﾌｨｽ高変更(富士市)"},
      {2, 1, 0, "1", -1, ""},
      {2, 1, 0, "8", 7, "７．台形オリフィス(洪水吐のみ)"},
      {1, 12, 0, "5", 6, "６．穴無底(施設のない池底)"},
  };
  for (const Case& c : cases) {
    model::DesignMode = c.mode;
    model::PondDesignKind(1, 1) = c.kind;
    model::FujiOutletCriterion = c.fuji;
    const auto choice = ui::HoryusisetuDispForm::Choose(c.tag);
    EXPECT_EQ(choice.panel, c.panel) << c.tag;
    EXPECT_EQ(choice.caption, c.caption) << c.tag;
  }
  model::DesignMode = 2;
  model::PondDesignKind(1, 1) = 3;
  vb::ScreenDriver ui;
  // The tag is set before opening. With mode 2 and kind 3 it repeats the first table row, this
  // time through the form itself.
  ui::HoryusisetuDisp->SetTag("5");
  ui.ShowModal<ui::HoryusisetuDispForm>(ui::HoryusisetuDisp, [&](ui::HoryusisetuDispForm& f) {
    EXPECT_EQ(f.Caption(), "４．ポンプ");
    EXPECT_TRUE(f.Frame1[4].Visible());
    EXPECT_FALSE(f.Frame1[3].Visible());
    ui.Click(f.Command1);
  });
}

}  // namespace
