// The pond network panel: stage and pond-count choices, placing and removing ponds, the
// confirmation and re-indexing, pond selection and label colours, and the diagram's layout.
#include <algorithm>
#include <cmath>

#include "ui/common/show_screen.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/report_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/pond_move.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "ui/main/autodesign_panel.h"
#include "ui/main/modelmenu.h"
#include "ui/main/pond_diagram_layout.h"
#include "ui/main/modelmenu_internal.h"
#include "model/print_state.h"
#include "model/print_settings.h"
#include "model/report_state.h"
#include "ui/main/print_services.h"

namespace ui {

using namespace vb;
using namespace model;

namespace {

// Keeps the network of up to ten stages with ten positions each, and paints it as a diagram of
// labels. PondPresent holds what is drawn at each position, while PondIndexAtPosition and
// PondPositionOfIndex translate between a drawn position and the index that the per-pond arrays
// use. In setup mode (NetworkEditState 1) label clicks and the two choices alter PondPresent;
// Command27_Click then switches to selection mode (2) and calls IKEKAKUTEI, which renumbers the
// ponds and derives the column counts. From then on a label click makes a pond current. Position 5
// is the centre column, which the setup clicks leave alone.
const Long kLightCyan = RGB(0, 255, 255);
const Long kTeal = RGB(82, 199, 193);
const Long kGrey = RGB(192, 192, 192);
const Long kMagenta = RGB(255, 0, 255);
const Long kConfirmColour = RGB(255, 160, 200);

// Stage and position numbers travel as Single, so they are rounded to the nearest whole number
// before they serve as loop bounds or subscripts.
long Whole(Single v) { return static_cast<long>(std::lround(v)); }

// The number a pond-count or stage choice shows, by the first formatted item equal to its text.
long ChosenNumber(const ComboBox& c, long limit) {
  const String text = c.Text();
  for (long n = 1; n <= limit; ++n)
    if (PaddedNumber(n, "#0") == text) return n;
  // 0 means that the text matches no number up to the limit, for instance an empty box; the
  // callers then return without applying a choice.
  return 0;
}

}  // namespace

// Fills outward from the centre, right side first: k = 1 to 10 gives 5, 6, 4, 7, 3, 8, 2, 9, 1,
// 10. For k = 4 the sum runs 5 + 1 - 2 + 3 = 7. Each k up to 10 has its own position within 1 to
// 10, so two ponds cannot share one.
long CentredPosition(long k) {
  long p = 5;
  for (long i = 2; i <= k; ++i) p += (i % 2 == 0 ? 1 : -1) * (i - 1);
  return p;
}

// Discards the stage's earlier layout and sets the presence flags and both index maps together, so
// that they agree. The indices follow the centred order here: with three ponds, index 1 is at
// position 5, 2 at 6 and 3 at 4. IKEKAKUTEI later renumbers them from left to right.
void ModelmenuForm::PlaceCentred(long s, long n) {
  for (long p = 1; p <= 10; ++p) {
    PondPresent(s, p) = 0;
    PondPositionOfIndex(s, p) = 0;
    PondIndexAtPosition(s, p) = 0;
  }
  for (long k = 1; k <= n && k <= 10; ++k) {
    const long p = CentredPosition(k);
    PondPositionOfIndex(s, k) = static_cast<Integer>(p);
    PondIndexAtPosition(s, p) = static_cast<Integer>(k);
    PondPresent(s, p) = 1;
  }
}

// ---- stage and pond-count choices ----

void ModelmenuForm::Combo2_Click() {
  // Read before the limit below can lower StageCount, so that the comparison further down sees the
  // count the arrays were last set up for. With 5 stages cut to 2 and 2 chosen, old is still 5 and
  // the arrays are dimensioned again.
  const Single old = StageCount;
  long limit = 10;
  if (AutoHydroOption != 1) {
    limit = 2;
    if (StageCount > 2) StageCount = 2;
  }
  const long n = ChosenNumber(Combo2, limit);
  if (n == 0) return;
  StageCount = static_cast<Single>(n);
  // Stages below both the old and the new last stage keep their ponds; the rest are cleared. Going
  // from 2 to 4 stages gives f = 2, so stage 1 survives and the former last stage is laid out
  // anew. An old count of 0 starts at the new last stage.
  long f = std::min(Whole(old), n);
  if (f == 0) f = n;
  for (long s = f; s <= 10; ++s)
    for (long p = 1; p <= 10; ++p) PondPresent(s, p) = 0;
  // Gives each stage in use its centre pond and takes it from the stages beyond, so no stage of
  // the network is empty when IKEKAKUTEI counts the ponds.
  for (long s = 1; s <= 10; ++s) PondPresent(s, 5) = s <= n ? 1 : 0;
  if (EnterColumnLimit != 1000) Settei();
  // Kept because IKEKAKUTEI recomputes MaxColumns; the difference decides below whether the
  // per-pond arrays need new dimensions.
  const Integer m = MaxColumns;
  IKEKAKUTEI();
  for (long s = 1; s <= 10; ++s)
    for (long c = 1; c <= 10; ++c) {
      PondFileNames(s, c).clear();
      PondFloodName(s, c).clear();
    }
  if (MaxColumns != m || StageCount != old) {
    for (long s = 1; s <= 10; ++s) StageTimeStepSource(s) = 0;
    for (long s = 1; s <= 10; ++s)
      for (long c = 1; c <= 10; ++c) {
        PondHydroOutputCase(s, c) = 0;
        PondDownstreamArrivalMinutes(s, c) = 0;
        PondCombinedUse(s, c) = 0;
      }
    DimensionPondArrays();
  }
  Printer2.Action(7);
  if (EnterColumnLimit != 1000 && PondIsCurrent()) Printerprintm(1);
}

void ModelmenuForm::Combo1_Click(Integer Index) {
  const long s = Index + 1;
  const long old = StagePondCount(s);
  const long n = ChosenNumber(Combo1[Index], 10);
  if (n == 0) return;
  // A loaded project can lose ponds but not gain them, so a higher number is turned back and the
  // box shows the old count again.
  if (ProjectLoaded == 1 && n > old) {
    Combo1[Index].SetText(PaddedNumber(old, "#0"));
    return;
  }
  StagePondCount(s) = static_cast<Integer>(n);
  // The menu selection is reset after this because the ponds of the stage may now stand at other
  // positions.
  PlaceCentred(s, n);
  Bancolor(static_cast<Single>(s), static_cast<Single>(s));
  MenuStage = 0;
  MenuColumn = 0;
  if (Command27.Visible()) Command27.SetFocus();
}

void ModelmenuForm::StageSetupClick(long s, long p) {
  if (PondPresent(s, p) != 0) {
    PondPresent(s, p) = 0;
    // In a loaded project the pond's data still sit under its old index, so the removal is just
    // marked here. The other ponds keep their places, and StagePondCount keeps its value until
    // IKEKAKUTEI applies the marks and counts again.
    if (ProjectLoaded == 1) {
      PondRemovalMark(s, p) = 1;
      long present = 0;
      for (long q = 1; q <= 10; ++q) present += PondPresent(s, q) == 1 ? 1 : 0;
      if (s <= 9) Combo1[static_cast<int>(s - 1)].SetText(PaddedNumber(present, "#0"));
    }
  } else if (ProjectLoaded == 0) {
    PondPresent(s, p) = 1;
  }
  // For a network entered anew a click changes the number of ponds rather than a particular place,
  // because the stage is centred again. With ponds at 4, 5 and 6, a click on 9 makes four ponds,
  // which then stand at 4, 5, 6 and 7.
  if (ProjectLoaded == 0) {
    long count = 0;
    for (long q = 1; q <= 10; ++q) count += PondPresent(s, q) == 1 ? 1 : 0;
    StagePondCount(s) = static_cast<Integer>(count);
    if (s <= 9) Combo1[static_cast<int>(s - 1)].SetText(PaddedNumber(count, "#0"));
    PlaceCentred(s, count);
  }
  Bancolor(static_cast<Single>(s), static_cast<Single>(s));
  MenuStage = 0;
  MenuColumn = 0;
}

// ---- panel states ----

void ModelmenuForm::EnterPondSetupMode() {
  // Set before the colouring, since Bancolor returns at once while the state is 0.
  NetworkEditState = 1;
  Bancolor(1, StageCount);
  Command27.SetBackColor(kConfirmColour);
  Frame14.SetCaption((ProjectLoaded == 1 ? "池の削除 " : "池の設定 ") + NetworkFileLabel);
  Label12.SetVisible(true);
  if (DesignMode != 1) {
    Combo2.SetVisible(ProjectLoaded != 1);
    Command1.SetVisible(false);
    Label14.SetVisible(true);
    Label19.SetVisible(true);
    CaptionNetworkLegend();
  }
  IKEBHYOJI(1);
}

// The legend's texts while ponds are set up or chosen.
void ModelmenuForm::CaptionNetworkLegend() {
  Label20.SetCaption("上池から流入ない池");
  Label22.SetCaption("未選択の池");
  Label15.SetToolTipText("上池から流入ない池");
  Label20.SetToolTipText("上池から流入ない池");
  Label18.SetToolTipText("未選択の池");
  Label22.SetToolTipText("未選択の池");
}

void ModelmenuForm::ISESEN(Integer mode) {
  if (AutoHydroOption == 0) return;
  HydroModeCaption = DesignMode == 1 ? "" : AutoHydroOption == 1 ? " Hydro自動" : " Hydro手動";
  if (mode == 1) {
    EnterPondSetupMode();
    // Without automatic hydro the network has one or two stages, the same limit that Combo2_Click
    // applies; a count outside that range becomes 2 before the list is filled.
    if (AutoHydroOption != 1) {
      if (StageCount <= 0 || StageCount > 2) StageCount = 2;
      if (NetworkEditState != 2) {
        Combo2.Clear();
        Combo2.AddItem(" 1");
        Combo2.AddItem(" 2");
        Combo2.SetText(PaddedNumber(StageCount, "#0"));
      }
    } else if (StageCount > 0) {
      Combo2.Clear();
      for (int n = 1; n <= 10; ++n) Combo2.AddItem(PaddedNumber(n, "#0"));
      Combo2.SetText(PaddedNumber(StageCount, "#0"));
    }
    Command27.SetVisible(true);
    Label12.SetVisible(true);
    Combo2.SetVisible(true);
    Frame16.SetCaption("池の設定と池の選択" + HydroModeCaption);
    if (DesignMode != 1) Command1.SetVisible(false);
  } else if (mode == 2) {
    Command27.SetVisible(false);
    Label12.SetVisible(false);
    Combo2.SetVisible(false);
    Frame16.SetCaption(HydroModeCaption);
    if (DesignMode != 1) Command1.SetVisible(true);
  }
}

void ModelmenuForm::Command27_Click() {
  ISESEN(2);
  Label27.SetVisible(false);
  Label28.SetVisible(false);
  NetworkEditState = 2;
  Bancolor(1, StageCount);
  Label26.SetCaption("太字：　　ﾃﾞｰﾀ入力済");
  Command27.SetBackColor(kConfirmColour);
  Frame14.SetCaption("池の選択 " + NetworkFileLabel);
  Label12.SetVisible(false);
  if (DesignMode != 1) {
    Combo2.SetVisible(false);
    Command1.SetVisible(true);
    Label14.SetVisible(true);
    Label19.SetVisible(true);
    Label18.SetVisible(false);
    Label22.SetVisible(false);
    CaptionNetworkLegend();
  }
  IKEBHYOJI(2);
  IKEKAKUTEI();
  Nashing(2, "true");
  Frame17.SetVisible(false);
  Ok.SetVisible(false);
}

void ModelmenuForm::Command27_MouseUp() {
  if (ProjectLoaded == 1) {
    if (CurrentStage == 0) CurrentStage = static_cast<Integer>(StageBound());
    if (CurrentColumn == 0) CurrentColumn = 1;
    // The last stage's pond stands at position 5, so that label is highlighted. Bancolor2 has to
    // run before the previous selection is overwritten, because it repaints the label stored
    // there.
    MenuStage = static_cast<Integer>(StageBound());
    MenuColumn = 5;
    Bancolor2(0);
    PreviousMenuStage = MenuStage;
    PreviousMenuColumn = 5;
    RunCalculation();
  }
  Printerprintm(1);
  if (CalcContext != 100 && ProjectLoaded == 0) DimensionPondArrays();
  // Cleared after the tests above, which treat a loaded project differently: it is calculated at
  // once and its arrays are not dimensioned again.
  ProjectLoaded = 0;
  AutoDesign->JidoSet();
}

void ModelmenuForm::IKEKAKUTEI() {
  // The marked ponds' data are removed first, before the loop below rewrites the index maps and
  // the pond counts.
  if (ProjectLoaded == 1) DATASORT();
  ProjectSaved = 0;
  NetworkMinColumn = 5;
  NetworkMaxColumn = 5;
  for (long s = 1; s <= 10; ++s) {
    // Indices are given from left to right without gaps. Ponds at positions 4, 5 and 6 become
    // indices 1, 2 and 3, so the centre pond is index 2 here although PlaceCentred had given it
    // index 1.
    Integer k = 0;
    for (long p = 1; p <= 10; ++p) {
      if (PondPresent(s, p) != 1) continue;
      ++k;
      PondIndexAtPosition(s, p) = k;
      PondPositionOfIndex(s, k) = static_cast<Integer>(p);
      NetworkMinColumn = std::min<Integer>(NetworkMinColumn, static_cast<Integer>(p));
      NetworkMaxColumn = std::max<Integer>(NetworkMaxColumn, static_cast<Integer>(p));
    }
    StagePondCount(s) = k;
  }
  // Just the stages up to StageBound count towards the widest stage, while the loop above
  // re-indexes all ten.
  MaxColumns = 0;
  for (long s = 1; s <= StageBound(); ++s) MaxColumns = std::max(MaxColumns, StagePondCount(s));
  NetworkPondDefaults();
}

// What the network decides for each of its ponds. A pond entered anew starts as a facility alone;
// in a network of several stages it is computed together with the others like every pond there.
void ModelmenuForm::NetworkPondDefaults() {
  for (long s = 1; s <= StageBound(); ++s)
    for (long c = 1; c <= StagePondCount(s); ++c) {
      // A type already chosen is kept and only 0 is replaced, whereas the combined-use value below
      // is set again at every re-indexing, since it follows from the number of stages.
      if (PondFacilityType(s, c) == 0) PondFacilityType(s, c) = 2;
      PondCombinedUse(s, c) = StageCount > 1 ? 1 : 2;
    }
}

void ModelmenuForm::DATASORT() {
  RemoveMarkedPondData(PondRemovalMark);
  // The marks are spent once applied: a later re-indexing must not move the data again.
  for (long s = 1; s <= 10; ++s)
    for (long p = 1; p <= 10; ++p) PondRemovalMark(s, p) = 0;
}

void ModelmenuForm::SETBACK() {
  for (long s = 1; s <= 10; ++s)
    for (long p = 1; p <= 10; ++p) {
      PondPresent(s, p) = 0;
      PondPositionOfIndex(s, p) = 0;
      PondIndexAtPosition(s, p) = 0;
    }
  StageCount = 1;
  MaxColumns = 1;
  StagePondCount(1) = 1;
  // Index 1 and position 5 must point at each other, as CentredPosition(1) would place them.
  PondPositionOfIndex(1, 1) = 5;
  PondIndexAtPosition(1, 5) = 1;
  PondPresent(1, 5) = 1;
  AutoCalcActive = 0;
}

// ---- pond selection and label looks ----

void ModelmenuForm::LabelClick(Single LabelNo, Single IndexNo, Integer IZikeInKei) {
  const long s = Whole(LabelNo), p = Whole(IndexNo);
  if (s < 1 || s > 10 || p < 1 || p > 10) return;
  if (AutoDesign.Loaded()) AutoDesign->Frame5.SetVisible(false);
  if (NetworkEditState == 1) {
    // The centre pond cannot be switched off by a click, so every stage in use keeps at least that
    // one.
    if (p == 5) return;
    StageSetupClick(s, p);
  } else if (NetworkEditState == 2) {
    if (PondPresent(s, p) == 1) {
      MenuStage = static_cast<Integer>(s);
      MenuColumn = static_cast<Integer>(p);
      // Bancolor2 needs the old previous position to give that label its normal colour back; the
      // two assignments below may follow only after it.
      Bancolor2(0);
      PreviousMenuStage = static_cast<Integer>(s);
      PreviousMenuColumn = static_cast<Integer>(p);
      if (!Option23.Value()) {
        Option23.SetValue(true);
        Printerprintm(1);
      }
      CurrentStage = MenuStage;
      // The label gives a position, but the data arrays are addressed by index. With ponds at 4, 5
      // and 6, a click on position 6 makes column 3 current.
      CurrentColumn = PondIndexAtPosition(MenuStage, MenuColumn);
      if (IZikeInKei == 1 && PondClickMode == 1) {
        ui::ShowScreen("ZikeInKei");
      }
    }
  }
  // Guards the array access below; the current pond may still be unset, for example while the
  // network is being set up.
  if (!CurrentPondInArrays()) return;
  AutoDesign->Jmenuno();
  if (AutoPanelVisible()) AutoDesign->Frame2Set();
  switch (PondAutoCalcState(CurrentStage, CurrentColumn)) {
    case 2: AutoDesign->DISP3(); break;
    case 3: AutoDesign->DISP4(); break;
    case 4: AutoDesign->DISP5(); break;
    default: break;
  }
}

void ModelmenuForm::OpenPondMenu() {
  CurrentStage = 1;
  CurrentColumn = 1;
  CalcGroupKind = 1;
  CalcGroupSubKind = 1;
  CalcContext = 14;
  if (!DataFileName.empty()) DataFileName = PondFileNames(1, 1);
  ui::ShowScreen("FileDialog");
}

void ModelmenuForm::Command1_Click() {
  if (DesignMode == 1) return;
  // Mode 1 lets a label click open the input screen as well as select the pond; mode 2 leaves it
  // at the selection. LabelClick reads the mode.
  if (PondClickMode == 1) {
    PondClickMode = 2;
    Command1.SetCaption("池の選択");
  } else {
    PondClickMode = 1;
    Command1.SetCaption("池の選択ﾃﾞｰﾀ入力");
  }
}

void ModelmenuForm::Bancolor(Single first, Single last) {
  if (NetworkEditState == 0) return;
  for (long s = std::max(1L, Whole(first)); s <= Whole(last) && s <= 9; ++s)
    for (long p = 1; p <= 10; ++p) {
      Label* l = PondLabel(s, p);
      if (l == nullptr) continue;
      // Light cyan marks ponds without inflow from an upper pond: those of stage 1 and those
      // beside the centre. The centre pond of a later stage is teal, and empty places other than
      // the centre turn grey.
      if (PondPresent(s, p) == 1 && (s == 1 || p != 5))
        l->SetBackColor(kLightCyan);
      else if (PondPresent(s, p) == 1)
        l->SetBackColor(kTeal);
      else if (p != 5)
        l->SetBackColor(kGrey);
    }
}

void ModelmenuForm::Bancolor2(Integer Modori) {
  if (Modori == 0 && MenuStage >= 1 && MenuStage <= 10)
    if (Label* l = PondLabel(MenuStage, MenuColumn)) l->SetBackColor(kMagenta);
  // Repeats Bancolor's choice for a single label: a previous pond at (2, 5) goes back to teal, one
  // at (1, 5) or (2, 4) to light cyan. With Modori other than 0 nothing is highlighted and the old
  // label is just restored.
  const Long restore = (PreviousMenuStage > 1 && PreviousMenuColumn == 5) ? kTeal : kLightCyan;
  const bool other = MenuStage != PreviousMenuStage || MenuColumn != PreviousMenuColumn;
  if ((Modori != 0 || other) && PreviousMenuStage >= 1 && PreviousMenuStage <= 10)
    if (Label* l = PondLabel(PreviousMenuStage, PreviousMenuColumn)) l->SetBackColor(restore);
}

void ModelmenuForm::Fbold(Integer s, Integer i, Integer ICLS) {
  if (s < 1 || s > 10 || i < 1 || i > 10) return;
  // The i passed in is a data index, so it is turned into a position to find the label. A pond
  // with no file name keeps its look, whatever ICLS is.
  if (PondFileNames(s, i).empty() || PondPositionOfIndex(s, i) < 1) return;
  if (Label* l = PondLabel(s, PondPositionOfIndex(s, i))) {
    l->SetFontBold(ICLS != 1);
    l->SetFontUnderline(ICLS != 1);
  }
}

void ModelmenuForm::Label24_Click(Integer Index) {
  const long c = Index + 1;
  if (c < 1 || c > 10 || PrintChapterFlags(c) != 1) return;
  Label24[Index].SetForeColor(RGB(0, 255, 0));
  if (PrintPreviewChapter != Index && PrintPreviewChapter >= 0 && PrintPreviewChapter <= 7 &&
      PrintChapterFlags(PrintPreviewChapter + 1) == 1)
    Label24[PrintPreviewChapter].SetForeColor(RGB(0, 0, 0));
  // Turns a printed page number into a page of the preview: with numbering from 10, a chapter that
  // starts on page 12 is preview page 3.
  const long page = PrintChapterStartPages(c) - PrintStartNumber + 1;
  if (page >= 0) Printer2.SetPreviewPage(static_cast<Integer>(page));
  PrintPreviewChapter = Index;
}

// ---- the diagram ----

void ModelmenuForm::Settei() {
  PondDiagramRows rows;
  rows.label = [this](long s, long p) { return PondLabel(s, p); };
  rows.line = [this](long s, long p) { return PondLine(s, p); };
  rows.tenthFinal = &Label10[4];
  rows.middleLeft = 1560;
  rows.finalLeft = 1250;
  const long n = Whole(StageCount);
  LayOutPondDiagram(rows, n, n == 1 && DesignMode == 1 ? "入　力" : "最終池");
  // The last stage has no pond-count box: with 4 stages the boxes of stages 1 to 3 show.
  for (long s = 1; s <= 9; ++s) Combo1[static_cast<int>(s - 1)].SetVisible(StageCount - 1 >= s);
  Bancolor(1, StageCount - 1);
}

void ModelmenuForm::IKEBHYOJI(Integer ISET) {
  const long upstream = Whole(StageCount) - 1;
  for (long j = 1; j <= upstream && j <= 9; ++j)
    for (long k = 1; k <= 10; ++k) {
      if (ISET != 2 || PondPresent(j, k) != 0) {
        // PathHead carries the tip text and is emptied on each round, so that a position without
        // an index does not show the name left by the one before.
        PathHead.clear();
        if (PondIndexAtPosition(j, k) != 0) {
          SplitPathIntoFolderAndName(PondFileNames(j, PondIndexAtPosition(j, k)));
          PathHead = PathTail;
        }
        PondLabel(j, k)->SetVisible(true);
        PondLine(j, k)->SetVisible(true);
        PondLabel(j, k)->SetToolTipText(PathHead);
      } else {
        PondLabel(j, k)->SetVisible(false);
        PondLine(j, k)->SetVisible(false);
      }
    }
  const long n = Whole(StageCount);
  // The loop above stops before the last stage, whose pond gets its tip here. Stage 10 has no
  // label in the grid used above, so Label10[4] stands in for it.
  if (ISET == 2 && n >= 1 && n <= 10) {
    String tip;
    if (!PondFileNames(n, 1).empty()) {
      SplitPathIntoFolderAndName(PondFileNames(n, 1));
      tip = PathTail;
    }
    PathHead = tip;
    (n == 10 ? Label10[4] : *PondLabel(n, 5)).SetToolTipText(tip);
  }
  if (StageCount != 0)
    for (long s = 1; s <= 9; ++s) Combo1[static_cast<int>(s - 1)].SetVisible(ISET != 2 && StageCount - 1 >= s);
  Bancolor2(ISET == 2 ? 0 : 1);
}

}  // namespace ui
