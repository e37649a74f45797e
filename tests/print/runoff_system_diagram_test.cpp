/*
 * Checks the runoff system diagram with its results, which RunoffSystemDiagramWithResults builds
 * from global model state and returns as recorded operations. The fixture fills that state before
 * each test, and a test then changes single globals, such as the pond verdict or the printer flag,
 * before it draws. Texts, the scale, shape counts and colours are read back from the operations,
 * so no screen or printer is needed.
 */
#include "print/runoff_system_diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "mixed_area_results.h"

using namespace model;
using print::PictureOp;
using K = PictureOp::Kind;

namespace {

class RunoffSystemDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawingOnPrinter = 0;
    PrintInColor = 1;
    ScreenLineWidth = 1;
    printtest::FillMixedAreaResults();
    // Has to follow the fill, which would otherwise overwrite it. The value appears as the
    // bracketed pond capacity 200.000, and 200 - 250 = -50 gives the (-50.000) beside V1.
    SimpleMixedVolumeTable(3, 1) = 200;  // Vn - V2 is negative
  }
  std::vector<std::string> Texts(const print::PictureOps& ops) const {
    std::vector<std::string> t;
    // Markup strings are collected with their codes unresolved, so the expected texts contain
    // %S3%N where the drawing shows a raised 3.
    for (const auto& op : ops.Ops())
      if (op.kind == K::Text || op.kind == K::Markup) t.push_back(op.text);
    return t;
  }
};

TEST_F(RunoffSystemDiagramTest, TextsWithTheirMasksAsTheyStand) {
  const auto texts = Texts(print::RunoffSystemDiagramWithResults(0, 0));
  // The figures hang together: A = 1.2345 + 0.5 = 1.7345, and f = (1.2345*0.11 + 0.5*0.9) / 1.7345
  // = 0.338. Brackets hold the value without infiltration facilities, and 同 stands there when it
  // is the same.
  const std::vector<std::string> expected = {
      "流出系統図と計算結果",
      "浸透処理区域 A1=1.2345ha , ",
      "f1=   0.110",
      "直接流出域 A2=0.5000ha , ",
      "f2=   0.900",
      "区域計 A=1.7345ha , ",
      "f=   0.338",
      "浸透施設",
      "調整池",
      "▼流出量①0.500(m%S3%N/s)",
      "◆浸透量(Fc)0.100(m%S3%N/s)",
      "▼流出量②0.400(0.500)(m%S3%N/s)",
      "▽貯留量(V1)100.000(-50.000)(m%S3%N)",
      "▼流出量③0.200(同)(m%S3%N/s)",
      "▽貯留量(V2)250.000(同)(m%S3%N)",
      "▼流出量④0.600(0.700)(m%S3%N/s)",
      "▼許容放流量⑤0.300(m%S3%N/s)",
      "▽調整池容量(V)350.000(200.000)(m%S3%N)",
      "( )は、浸透施設なしの場合",
  };
  EXPECT_EQ(texts, expected);
}

TEST_F(RunoffSystemDiagramTest, NoPondNeededAndTheScaleFromTheBoxCorner) {
  SimplePondNeeded = 2;
  const auto ops = print::RunoffSystemDiagramWithResults(-0.4, 12.6);
  const auto texts = Texts(ops);
  // The verdict is the last text but one, since the note on the brackets closes the list.
  EXPECT_EQ(texts[texts.size() - 2], "調整池は必要なし");
  const auto scale = ops.OfKind(K::Scale);
  ASSERT_EQ(scale.size(), 1u);
  // The corner is rounded to whole units: -0.4 becomes zero and 12.6 becomes 13. The sign of the
  // zero does not matter, as -0.0 equals 0.0.
  EXPECT_EQ(scale[0].x1, -0.0);
  EXPECT_EQ(scale[0].y1, 13);
  EXPECT_EQ(scale[0].x2, 8180);
  EXPECT_EQ(scale[0].y2, 5860);
}

TEST_F(RunoffSystemDiagramTest, EveryActivationDrawsTheSame) {
  const auto a = print::RunoffSystemDiagramWithResults(0, 0), b = print::RunoffSystemDiagramWithResults(0, 0);
  // The loop below indexes both lists with one counter, so unequal sizes have to end the test
  // here.
  ASSERT_EQ(a.Ops().size(), b.Ops().size());
  for (size_t i = 0; i < a.Ops().size(); ++i) {
    EXPECT_EQ(a.Ops()[i].text, b.Ops()[i].text);
    EXPECT_EQ(a.Ops()[i].x1, b.Ops()[i].x1);
  }
}

TEST_F(RunoffSystemDiagramTest, ShapesAndColours) {
  const auto ops = print::RunoffSystemDiagramWithResults(0, 0);
  EXPECT_EQ(ops.OfKind(K::Box).size(), 1u);
  EXPECT_EQ(ops.OfKind(K::Line).size(), 3u + 6u);  // three chains start with a line; six thin lines
  // The further points of the three chains, which have two, two and three of them.
  EXPECT_EQ(ops.OfKind(K::LineTo).size(), 2u + 2u + 3u);
  std::vector<vb::Long> colours;
  for (const auto& op : ops.OfKind(K::ForeColor)) colours.push_back(op.colour);
  EXPECT_NE(std::find(colours.begin(), colours.end(), 13), colours.end());
  EXPECT_NE(std::find(colours.begin(), colours.end(), 9), colours.end());
  DrawingOnPrinter = 1;
  PrintInColor = 2;
  // On the printer with PrintInColor at 2 the colours 13 and 9 seen above must give way to 0
  // throughout.
  for (const auto& op : print::RunoffSystemDiagramWithResults(0, 0).OfKind(K::ForeColor)) EXPECT_EQ(op.colour, 0);
  // The allowable discharge moves right on the printer.
  for (const auto& op : print::RunoffSystemDiagramWithResults(0, 0).OfKind(K::Markup))
    if (op.text.find("許容放流量") != std::string::npos) {
      EXPECT_EQ(op.x1, 1500 + 1800);
    }
  // The flag is global and the fixture has no TearDown, so it is put back by hand.
  DrawingOnPrinter = 0;
}

}  // namespace
