// The grid, sheet and sketch procedures of the infiltration-facility screen, driven through the
// screen: rows and repairs, colours, case labels, the sheet's scroll bar, type and scale lists, the
// sketch document of every type and scale, insertion and deletion, and the grid's edit menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/facility_grid.h"
#include "engine/facility_input_check.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "platform/printer/document_output.h"
#include "platform/runtime/vb.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/facilities/facility_screen_fixture.h"

namespace {

using facilitytest::HoryusisetuSintoForm;
using facilitytest::Strings;
using namespace model;

constexpr vb::Long kSelected = vb::RGB(215, 241, 176);

// Opens the screen with three facilities and two cases. Grid rows 0 to 2 are headings and facility
// j sits in row j + 2. The spillway is always slot 11 in the arrays, but its row follows the last
// facility: row 6 here, row 7 after one insertion.
class FacilitySheets : public facilitytest::FacilityScreenTest {
 protected:
  void SetUp() override {
    FacilityScreenTest::SetUp();
    GridCurrentRow = 7;  // left by another grid screen
    PrintPreview = 1;
    PrintPageNumbers = 1;
    PrintStartNumber = 1;
    PrintFirstNumberedPage = 1;
    PageNumberStyle = 1;
    PageNumberPosition = 1;
    PrintFontScale = 0.926F;
    // Replaces the two facilities and one case of the base fixture. It has to happen before Open,
    // as loading fills the grid from these arrays.
    Orifices(3, 2);
  }
  // Selects the block first because the menu command works on the selection. The menu choice is
  // queued before the right click, since the popup is answered while that click is being handled.
  static void Menu(vb::ScreenDriver& ui, HoryusisetuSintoForm& f, long r1, long c1, long r2, long c2,
                   const std::string& item) {
    f.fa.Select(r1, c1, r2, c2);
    ui.ChoosePopup(item);
    ui.RightClick(f.fa);
  }
  // Returns the texts of the first page in drawing order without decorations, so the first entry
  // is the sketch's title.
  static Strings SheetTexts(HoryusisetuSintoForm& f) {
    Strings out;
    for (const auto& op : f.Printer1.Doc().GetPage(0).ops)
      if (op.kind == pagemodel::OpKind::Text && !op.decoration) out.push_back(op.text);
    return out;
  }
};

TEST_F(FacilitySheets, LoadDrawsHeadingsRowsAndColours) {
  PondFacilityName(1, 1, 2, 1) = "";
  PondFacilityCoef(1, 1, 1, 1) = 1.2;  // repaired to 0.6
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    // The three heading rows carry the same text on purpose: the grid merges neighbouring fixed
    // cells only when their contents are equal.
    for (long r = 0; r <= 2; ++r) {
      EXPECT_EQ(f.fa.TextMatrix(r, 0), "       No");
      EXPECT_EQ(f.fa.TextMatrix(r, 2), " 　 放流施設名 　　(最下段から入力)");
      EXPECT_EQ(f.fa.TextMatrix(r, 12), "矩形堰      幅     BL(m)");
    }
    EXPECT_EQ(f.fa.MergeCells(), vb::flexMergeFixedOnly);
    EXPECT_TRUE(f.fa.MergeCol(35));
    EXPECT_EQ(f.fa.TextMatrix(4, 2), "施設-2");
    // The default name is written back to the array as well as shown, so the grid and the model
    // agree after loading.
    EXPECT_EQ(PondFacilityName(1, 1, 2, 1), "施設-2");
    EXPECT_EQ(f.fa.TextMatrix(3, 8), " 0.600");
    EXPECT_DOUBLE_EQ(PondFacilityCoef(1, 1, 1, 1), 0.6);
    EXPECT_EQ(f.fa.TextMatrix(6, 3), "矩形堰(洪水吐のみ)");
    EXPECT_EQ(Cell(f.fa, 6, 12), "10.000");
    EXPECT_EQ(f.fa.TextMatrix(7, 1), "");
    // The first row below the spillway is blank but still numbered: 7 - 2 = 5.
    EXPECT_EQ(f.fa.TextMatrix(7, 0), "5");
    // Row of facility 1 marked, the orifice's headings green, the others the button face.
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 3, 0).Value(), kSelected);
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 4, 5).Value(), f.fa.BackColor());
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 1, 4).Value(), vb::QBColor(10));
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 1, 7).Value(), f.Command21.BackColor());
    EXPECT_EQ(GridCurrentRow, 1);
  });
}

TEST_F(FacilitySheets, GridClickMovesTheMarkAndTheHeadingColours) {
  PondOutletType(1, 1, 2, 1) = 6;  // pond bottom: only columns 1-3
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    const vb::Long fixedColour = f.fa.Cell(vb::flexcpBackColor, 0, 0).Value();
    // Row 5 is clicked first so that the second click has a mark to remove; row 5 must return to
    // the plain background while row 4 takes the colour.
    ClickCell(ui, f.fa, 5, 1);
    ClickCell(ui, f.fa, 4, 1);
    EXPECT_EQ(f.SelectedGridRow, 2);
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 4, 10).Value(), kSelected);
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 5, 10).Value(), f.fa.BackColor());
    for (long col = 1; col <= 3; ++col) EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 2, col).Value(), vb::QBColor(10));
    for (long col = 4; col <= 35; ++col)
      EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, col).Value(), f.Command21.BackColor()) << col;
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, 0).Value(), fixedColour);
    // The spillway row: the rectangular weir's headings.
    ClickCell(ui, f.fa, 6, 2);
    // By its row the spillway would be 6 - 2 = 4, but the selected facility is the array slot, 11.
    EXPECT_EQ(f.SelectedFacility, 11);
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, 12).Value(), vb::QBColor(10));
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, 4).Value(), f.Command21.BackColor());
  });
}

TEST_F(FacilitySheets, PumpBelowItsSillIsRaisedWithOneMessage) {
  PondOutletType(1, 1, 2, 1) = 4;
  PondSillHeight(1, 1, 2) = 2.5;
  // 2.0 lies below the sill of 2.5, so loading raises it to 2.5 and reports that once. Column 10
  // and Text20 both show the raised value.
  PondOutletHeight(1, 1, 2, 1) = 2.0F;
  PondFacilityCoef(1, 1, 2, 1) = 0.05;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    EXPECT_EQ(ui.MessageTexts(), Strings{engine::kPumpStopRaisedMessage});
    EXPECT_EQ(f.fa.TextMatrix(4, 10), "   2.500");
    EXPECT_EQ(f.Text20.Text(), "   2.500");
    EXPECT_EQ(f.fa.TextMatrix(4, 11), " 0.050000");
    ClickCell(ui, f.fa, 4, 1);
    // A click on the row must not repeat the message, as the value now equals the sill.
    EXPECT_EQ(ui.MessageTexts().size(), 1u);
  });
}

TEST_F(FacilitySheets, CaseLabelsShowTheirCase) {
  // The third index is the slot and the fourth the case. Only case 2 of slot 1 changes type, so
  // the grid can show it only by reading the case chosen with the label.
  PondOutletType(1, 1, 1, 2) = 9;  // case 2: an infiltration pond in slot 1
  PondFacilityCoef(1, 1, 1, 2) = 500;
  PondOutletLength(1, 1, 1, 2) = 300;  // repaired to 0
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Label8);
    EXPECT_EQ(OutletScreenCase, 2);
    EXPECT_EQ(f.Label8.BackColor(), vb::RGB(0, 255, 0));
    EXPECT_EQ(f.Label7.BackColor(), vb::RGB(255, 255, 255));
    EXPECT_EQ(f.fa.TextMatrix(3, 3), "浸透施設 浸透池(底面浸透)-砕石空隙貯留浸透モデル");
    EXPECT_EQ(Cell(f.fa, 3, 31), "500.000");
    EXPECT_EQ(Cell(f.fa, 3, 32), "0.000");
    // The type decides which columns are filled: the orifice width column stays blank although the
    // fixture stored 0.3 for this case.
    EXPECT_EQ(f.fa.TextMatrix(3, 4), "");
    EXPECT_FLOAT_EQ(PondOutletLength(1, 1, 1, 2), 0);
    EXPECT_FLOAT_EQ(PondOutletLength(1, 1, 1, 1), 0);  // case 1 never had one
  });
}

TEST_F(FacilitySheets, SheetFollowsTheScrollBarWithNumberPanelAndFields) {
  PondOutletType(1, 1, 2, 1) = 5;  // a trench
  PondOutletGroundwaterCoef(1, 1, 2, 1) = 0;
  // A clogging coefficient of 0 is replaced by 0.9, both in the field and in the array.
  PondOutletCloggingCoef(1, 1, 2, 1) = 0;
  PondOutletInfilFaces(1, 1, 2, 1) = 4;
  PondOutletExtraHead(1, 1, 2, 1) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Command7);
    // The scroll bar counts grid rows from 1, so 2 is facility 2 with sill 10 + 0.5 * (2 - 1) =
    // 10.5.
    ui.Scroll(f.VScroll1, 2);
    EXPECT_EQ(f.Label54.Caption(), "No2");
    EXPECT_TRUE(f.Frame10.Visible());
    EXPECT_FALSE(f.Frame4.Visible());
    EXPECT_TRUE(f.Frame19.Visible());
    EXPECT_TRUE(f.Frame21.Visible());
    EXPECT_TRUE(f.Option7.Enabled());
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_EQ(f.Check1.Value(), vb::vbChecked);
    EXPECT_EQ(f.Text76.Text(), " 0.900");
    EXPECT_FLOAT_EQ(PondOutletCloggingCoef(1, 1, 2, 1), 0.9F);
    EXPECT_EQ(f.Text35.Text(), "  10.500");
    EXPECT_EQ(f.Combo2.Text(), "中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル");
    vb::ScreenDriver::SaveScreenshot(f, "horyusisetuSinto_sheet_trench");
    // The spillway row shows its row number, not its slot.
    ui.Scroll(f.VScroll1, 4);
    EXPECT_EQ(f.Label54.Caption(), "No4");
    EXPECT_TRUE(f.Frame15.Visible());
    EXPECT_FALSE(f.Frame19.Visible());
    EXPECT_EQ(vb::Trim(f.Text3.Text()), "10.000");
    EXPECT_EQ(f.Check1.Value(), vb::vbUnchecked);
  });
}

TEST_F(FacilitySheets, TypeAndScaleListsRedrawTheSketch) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Command7);
    // Choosing from the list stores the type in the array, shows that type's panel and redraws the
    // sketch, all without a separate confirmation.
    ui.Choose(f.Combo2, "ポンプ");
    EXPECT_EQ(PondOutletType(1, 1, 1, 1), 4);
    EXPECT_TRUE(f.Frame6.Visible());
    ASSERT_FALSE(SheetTexts(f).empty());
    EXPECT_EQ(SheetTexts(f).front(), "ポンプのときの入力項目");
    ui.Choose(f.Combo4, "3倍");
    EXPECT_FLOAT_EQ(f.SheetPrintScale, 3);
    const pagemodel::TextHit title = f.Printer1.Doc().FindText("ポンプのときの入力項目").at(0);
    EXPECT_NEAR(title.x, 15, 0.01);
  });
}

// Every type position at every scale: the page, its panel and its notes; each page saved as PNG.
TEST_F(FacilitySheets, EverySketchAndPanel) {
  FujiOutletCriterion = 1;
  MieFlowFormula = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Command7);
    // Indexed by list position, which is not the type number: the pump is type 4 at position 3
    // with Frame6, the trench type 5 at position 9 with Frame10. A new list entry needs its panel
    // at the matching index here.
    vb::Frame* const panels[13] = {&f.Frame14, &f.Frame4,  &f.Frame5,  &f.Frame6,  &f.Frame7,  &f.Frame15, &f.Frame8,
                                   &f.Frame13, &f.Frame9,  &f.Frame10, &f.Frame11, &f.Frame12, &f.Frame16};
    for (vb::Integer p = 0; p <= 12; ++p) {
      for (int scale = 1; scale <= 3; ++scale) {
        ui.Choose(f.Combo2, p);  // the list starts at position 0 with the Fuji-city criterion
        ui.Choose(f.Combo4, scale - 1);
        EXPECT_EQ(static_cast<int>(f.SelectedSheetIndex), p);
        EXPECT_EQ(f.Printer1.PageCount(), 1);
        const Strings texts = SheetTexts(f);
        ASSERT_FALSE(texts.empty()) << p;
        const pagemodel::TextHit title = f.Printer1.Doc().FindText(texts.front()).at(0);
        EXPECT_EQ(title.op->textColour, pagemodel::Colour::Qb(9)) << p;
        // The rectangular masu's form is taller than the A4 page at three times: it is drawn at twice.
        const int drawn = p == 11 && scale == 3 ? 2 : scale;
        // The title is drawn + 1 millimetres high, and 0.35278 mm is one point. At scale 1 that is
        // 2 / 0.35278 * 0.926, about 5.25 pt; at scale 3 about 10.5 pt.
        EXPECT_NEAR(title.op->font.sizePt, (drawn + 1) / 0.35278 * PrintFontScale, 0.05) << p << " " << scale;
        // Checks all thirteen panels each time, so a panel left visible from the previous position
        // is caught as well.
        for (vb::Integer q = 0; q <= 12; ++q) EXPECT_EQ(panels[q]->Visible(), q == p) << p << " " << q;
        // Position 8 is the borderline: it has Frame19 and Frame20 but not yet Frame21, which
        // starts at 9.
        EXPECT_EQ(f.Frame19.Visible(), p >= 8) << p;
        EXPECT_EQ(f.Frame20.Visible(), p >= 8) << p;
        EXPECT_EQ(f.Frame21.Visible(), p >= 9) << p;
        if (p >= 9) {
          EXPECT_EQ(f.Option6.Enabled(), p == 9);
          EXPECT_TRUE(f.Option5.Enabled());
        }
        EXPECT_EQ(f.Frame1.Visible(), p == 1) << p;
        printer::SaveReviewPngs(f.Printer1.Doc(),
                                "facility_sketch_p" + std::to_string(p) + "_x" + std::to_string(scale));
      }
    }
    EXPECT_EQ(f.Label61.Caption(), "C1(C1=9又はC1=9.9)");
    EXPECT_EQ(f.Label64.Caption(), "堰の流量係数(C2) 　　　　　　              一般にC2=1.8");
  });
}

TEST_F(FacilitySheets, NotesOfTheOrificePanels) {
  CircularOrifice = 2;
  PondOutletType(1, 1, 2, 1) = 2;
  PondOutletType(1, 1, 3, 1) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ui.Click(f.Command7);
    ClickCell(ui, f.fa, 3, 1);
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_EQ(f.Label61.Caption(), "オリフィスの流量係数(C1)                一般にC1=0.6");
    // This click puts the caption in place first; without it, the unchanged caption checked after
    // the next click would prove nothing.
    ClickCell(ui, f.fa, 4, 1);
    EXPECT_EQ(f.Label64.Caption(), "微小ｵﾘﾌｨｽの流量係数(C2)                一般にC2=0.6");
    CircularOrifice = 3;  // any other value keeps the caption
    ClickCell(ui, f.fa, 5, 1);
    EXPECT_EQ(f.Label64.Caption(), "微小ｵﾘﾌｨｽの流量係数(C2)                一般にC2=0.6");
  });
}

TEST_F(FacilitySheets, FooterFileAndPreviewOfTheSketchDocument) {
  struct Case {
    vb::Integer preview, startNumber;
    const char* footer;
    bool file;
  };
  // Each case reopens the screen with new print settings. Start number 2 empties the footer but
  // keeps the file name; preview 2 drops the file name and turns the preview off but keeps the
  // footer.
  for (const Case& c : {Case{1, 1, "||%d", true}, Case{1, 2, "", true}, Case{2, 1, "||%d", false}}) {
    PrintPreview = c.preview;
    PrintStartNumber = c.startNumber;
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuSintoForm& f) {
      ClickCell(ui, f.fa, 4, 1);
      EXPECT_EQ(f.Printer1.Target().Footer(), c.footer);
      EXPECT_EQ(f.Printer1.PreviewOn(), c.preview == 1);
      EXPECT_EQ(!f.Printer1.FileName().empty(), c.file);
      // Compared by address: the global print target must be this form's own printer, not an equal
      // copy.
      EXPECT_EQ(model::PrintTarget, &f.Printer1.Target());
      EXPECT_EQ(DrawingOnPrinter, 0);
      EXPECT_FLOAT_EQ(PrintMarginTop, 35);
    });
  }
}

TEST_F(FacilitySheets, InsertionAndDeletionButtons) {
  // Marks facility 2 in case 2, the case not on display, so that its move can be followed through
  // the insertion.
  PondOutletExtraHead(1, 1, 2, 2) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ClickCell(ui, f.fa, 4, 1);
    ui.Click(f.Command8);
    EXPECT_EQ(PondOutletCount(1, 1), 4);
    EXPECT_EQ(f.Combo3.Text(), " 4");
    // The scroll bar covers the facilities plus the spillway row: 4 + 1 = 5.
    EXPECT_EQ(f.VScroll1.Max(), 5);
    EXPECT_EQ(f.fa.TextMatrix(4, 2), "施設-2");  // the blank facility got its default name
    // and the given names below follow their rows (the one moved down kept 施設-2 beside it)
    EXPECT_EQ(f.fa.TextMatrix(3, 2), "施設-1");
    EXPECT_EQ(f.fa.TextMatrix(5, 2), "施設-3");
    EXPECT_EQ(f.fa.TextMatrix(6, 2), "施設-4");
    EXPECT_EQ(PondOutletType(1, 1, 2, 2), 1);
    // The mark has moved from slot 2 to slot 3, which shows that an insertion shifts the other
    // case too.
    EXPECT_EQ(PondOutletExtraHead(1, 1, 3, 2), 1);
    EXPECT_EQ(f.fa.TextMatrix(7, 3), "矩形堰(洪水吐のみ)");
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    // Delete three facilities from the top while the sheet shows the spillway row.
    f.SelectedGridRow = 5;
    for (int i = 0; i < 3; ++i) {
      // Set again before each click so that every deletion starts from the top, whatever row the
      // previous one left behind.
      GridCurrentRow = 1;
      ui.Click(f.Command9);
    }
    EXPECT_EQ(PondOutletCount(1, 1), 1);
    EXPECT_EQ(f.VScroll1.Max(), 2);
    EXPECT_GE(f.VScroll1.Value(), 1);
    EXPECT_LE(f.VScroll1.Value(), 2);
    EXPECT_LE(f.SelectedGridRow, 2);
    EXPECT_EQ(f.fa.TextMatrix(4, 3), "矩形堰(洪水吐のみ)");
    EXPECT_EQ(f.fa.TextMatrix(5, 2), "");
  });
}

TEST_F(FacilitySheets, TenFacilitiesRefuseAnInsertion) {
  // Ten is the limit because slot 11 belongs to the spillway; one more shift would move facility
  // 10 onto it. The check on type 8 below guards that slot.
  PondOutletCount(1, 1) = 10;
  for (vb::Integer j = 4; j <= 10; ++j) PondOutletType(1, 1, j, 1) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    ClickCell(ui, f.fa, 5, 1);
    // Drops messages recorded so far, so the list compared below holds only what the insertion
    // reports.
    ui.ClearRecord();
    ui.Click(f.Command8);
    EXPECT_EQ(ui.MessageTexts(), Strings{engine::kFacilityLimitMessage});
    EXPECT_EQ(PondOutletCount(1, 1), 10);
    EXPECT_EQ(PondOutletType(1, 1, 11, 1), 8);
  });
}

TEST_F(FacilitySheets, EditMenuCopiesCutsAndPastes) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuSintoForm& f) {
    Menu(ui, f, 3, 1, 4, 2, "コピー(&C)");
    // Cells are separated by tabs and each row, the last included, ends in CR LF. The numbers keep
    // the padding they have in the grid.
    EXPECT_EQ(vb::Clipboard.GetText(), "  10.000\t施設-1\r\n  10.500\t施設-2\r\n");
    vb::Clipboard.SetText("keep");
    // A selection that touches the number column or a heading row is refused. The marker text
    // shows it: neither the copy from column 0 nor the cut from row 2 replaces the clipboard.
    Menu(ui, f, 3, 0, 4, 2, "コピー(&C)");
    Menu(ui, f, 2, 1, 4, 2, "切り取り(&T)");
    EXPECT_EQ(vb::Clipboard.GetText(), "keep");
    // Cut the orifice's BL and the empty pump columns: only BL goes.
    Menu(ui, f, 4, 4, 4, 11, "切り取り(&T)");
    EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 2, 1), 0);
    EXPECT_FLOAT_EQ(PondOutletHeight(1, 1, 2, 1), 0);
    EXPECT_EQ(Cell(f.fa, 4, 4), "0.000");  // redrawn from the arrays
    // Paste a block that ends in the spillway row.
    vb::Clipboard.SetText("11\tA\r\n13\tB\r\n");
    Menu(ui, f, 5, 1, 5, 1, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 3), 11);
    EXPECT_EQ(PondFacilityName(1, 1, 11, 1), "B");
    EXPECT_EQ(f.fa.Row(), 6);
    EXPECT_EQ(f.fa.Col(), 2);
    EXPECT_EQ(f.SelectedFacility, 11);
    // Below the spillway row nothing is pasted.
    vb::Clipboard.SetText("99\r\n");
    Menu(ui, f, 7, 1, 7, 1, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(PondSillHeight(1, 1, 11), 13);
    EXPECT_EQ(f.fa.TextMatrix(7, 1), "");
    // A number the cell refuses refuses the block: nothing changes.
    for (const char* text : {"0.4\t1e40\r\n", "0.4\tabc\r\n", "0.4\t-0.3\r\n"}) {
      ui.ClearRecord();
      vb::Clipboard.SetText(text);
      Menu(ui, f, 3, 4, 3, 5, "貼り付け(&P)");
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << text;
      EXPECT_FLOAT_EQ(PondOutletWidth(1, 1, 1, 1), 0.3F) << text;
      EXPECT_FLOAT_EQ(PondOutletHeight(1, 1, 1, 1), 0.2F) << text;
      EXPECT_EQ(Cell(f.fa, 3, 4), "0.300") << text;
    }
    // A dismissed menu does nothing, even after a cut.
    f.fa.Select(3, 2, 3, 2);
    ui.DismissPopup();
    ui.RightClick(f.fa);
    EXPECT_EQ(PondFacilityName(1, 1, 1, 1), "施設-1");
  });
}

}  // namespace
