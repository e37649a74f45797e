// The pond choice of the print-content screen: the network diagram, its colours, the clicks on the
// ponds, the choice buttons, the default choice and the confirmation step.
#include "platform/forms/common_icon.h"
#include "engine/driver_state.h"
#include "engine/outflow_hydrograph.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/forms/colors.h"
#include "platform/runtime/vb.h"
#include "ui/main/pond_diagram_layout.h"
#include "ui/options/zprintout.h"

namespace ui {

using namespace model;
using vb::Integer;

namespace {

// Cyan marks a pond picked for printing and light grey one that is not. LayOutDiagram starts the
// labels grey and Bancolor repaints them from PrintPondSelected.
constexpr vb::Long kChosen = vb::RGB(0, 255, 255);
constexpr vb::Long kNotChosen = vb::RGB(192, 192, 192);

// The number of stages as a whole number 1-10; 0 for any other value.
long ExactStageCount() {
  // The comparison is exact: 3 gives 3, while 2.5, 0 or 11 match nothing and give 0, for which
  // Settei leaves the frame height alone.
  for (long k = 1; k <= 10; ++k)
    if (StageCount == static_cast<vb::Single>(k)) return k;
  return 0;
}

// The bounds test comes first, so a pair outside the array counts as not chosen instead of being
// indexed.
bool Chosen(long s, long n) { return PrintPondSelected.Contains(s, n) && PrintPondSelected(s, n) == 1; }

// The cap of ten matches the ten label positions of a row. A stage outside 1-10 gives 0, so loops
// over its ponds do nothing.
long PondsOf(long s) { return s >= 1 && s <= 10 ? std::min<long>(StagePondCount(s), 10) : 0; }

}  // namespace

// Positions count from 1 and array elements from 0, so stage 3, position 4 is Label3[3]. Stage 10
// has one label, reached through position 5 alone. Callers must test for nullptr unless they stay
// within stages 1-9 and positions 1-10.
vb::Label* ZprintOutForm::PondLabel(long stage, long position) {
  if (stage == 10) return position == 5 ? &Label10[5] : nullptr;
  vb::ControlArray<vb::Label>* rows[9] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                          &Label6, &Label7, &Label8, &Label9};
  if (stage < 1 || stage > 9 || position < 1 || position > 10) return nullptr;
  return &(*rows[stage - 1])[static_cast<int>(position - 1)];
}

// Unlike PondLabel, stage 10 gives nullptr here, because no line leads on from the final pond.
vb::Line* ZprintOutForm::PondLine(long stage, long position) {
  vb::ControlArray<vb::Line>* rows[9] = {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8, &Line9};
  if (stage < 1 || stage > 9 || position < 1 || position > 10) return nullptr;
  return &(*rows[stage - 1])[static_cast<int>(position - 1)];
}

// Loads the elements that PondLabel and PondLine index, so it has to run before Settei, Bancolor
// and IKEBHYOJI.
void ZprintOutForm::LayOutDiagram() {
  vb::ControlArray<vb::Label>* labels[9] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                            &Label6, &Label7, &Label8, &Label9};
  vb::ControlArray<vb::Line>* lines[9] = {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8, &Line9};
  for (long s = 1; s <= 9; ++s) {
    for (long c = 1; c <= 10; ++c) {
      vb::Line& line = lines[s - 1]->Load(static_cast<int>(c - 1), Frame14);
      // The lines of a row converge on the column 5 anchor (240 * 5 = 1200) at the top of the next
      // row: for stage 1 they end at 600 + 480 = 1080, where stage 2's labels start (120 + 960).
      // Stage 9's end at 4920, the top of the final pond.
      line.SetPoints(240 * c, 360 + 480 * s, 1200, 600 + 480 * s);
      vb::Label& l = labels[s - 1]->Load(static_cast<int>(c - 1), Frame14);
      l.Move(240 * c - 120, 120 + 480 * s, 255, 255);
      l.SetCaption(std::to_string(c));
      l.SetAlignment(2);
      l.SetBorderStyle(1);
      l.SetFontSize(7);
      l.SetBackColor(kNotChosen);
    }
    // Index counts from 0, hence the + 1. The stage is captured by value because the loop variable
    // is gone when a click arrives.
    labels[s - 1]->Click = [this, s](Integer Index) { LabelClick(static_cast<Integer>(s), static_cast<Integer>(Index + 1)); };
  }
  vb::Label& last = Label10.Load(5, Frame14);
  last.SetCaption("最終池");
  last.SetAlignment(2);
  last.SetBorderStyle(1);
  last.Move(840, 4920, 855, 315);
  last.SetBackColor(kNotChosen);
  // The only element is 5, which is already the position LabelClick expects, so nothing is added.
  Label10.Click = [this](Integer Index) { LabelClick(10, Index); };
}

void ZprintOutForm::Settei() {
  PondDiagramRows rows;
  rows.label = [this](long s, long p) { return PondLabel(s, p); };
  rows.line = [this](long s, long p) { return PondLine(s, p); };
  rows.tenthFinal = &Label10[5];
  rows.middleLeft = 1080;
  rows.finalLeft = 840;
  const long k = ExactStageCount();
  LayOutPondDiagram(rows, k, "最終池");
  // Each stage takes 480 twips, so three stages give 615 + 1440 = 2055.
  if (k >= 1 && k <= 9)
    Frame14.SetHeight(615 + 480 * k);
  else if (k == 10)
    Frame14.SetHeight(5300);
  // Computed from the frame's new height, so it must follow the resizing above.
  Label20.SetTop(Frame14.Top() + Frame14.Height() + 60);
}

void ZprintOutForm::Bancolor() {
  const long k = StageBound();
  for (long s = 1; s <= k && s <= 10; ++s)
    for (long n = 1; n <= PondsOf(s); ++n) {
      // A pond's index within its stage is not its place in the row. The choice is stored by index
      // and the label found by position, so the two must be converted here.
      const long position = s == 10 ? 5 : PondPositionOfIndex(s, n);
      if (vb::Label* l = PondLabel(s, position)) l->SetBackColor(Chosen(s, n) ? kChosen : kNotChosen);
    }
}

// Mode 2 hides the positions without a pond; other modes show all ten. The last stage is left out:
// with four stages, rows 1-3 are handled.
void ZprintOutForm::IKEBHYOJI(Integer mode) {
  const long k = StageBound();
  for (long s = 1; s <= k - 1 && s <= 9; ++s)
    for (long p = 1; p <= 10; ++p) {
      vb::Label& label = *PondLabel(s, p);
      vb::Line& line = *PondLine(s, p);
      if (mode != 2 || PondPresent(s, p) != 0) {
        label.SetVisible(true);
        line.SetVisible(true);
        vb::String tip;
        const Integer n = PondIndexAtPosition(s, p);
        if (n != 0 && PondFileNames.Contains(s, n)) {
          const vb::String& file = PondFileNames(s, n);
          // The split leaves its result in the shared PathHead and PathTail, so they are read
          // straight away. When both are empty, the whole stored name becomes the tip.
          SplitPathIntoFolderAndName(file);
          tip = PathHead.empty() && PathTail.empty() ? file : PathTail;
          // A name with a dot loses its last four characters, so "A1.dat" becomes "A1". The max
          // keeps the length from going negative for shorter names.
          if (tip.find('.') != vb::String::npos) tip = vb::Left(tip, std::max<vb::Long>(0, vb::Len(tip) - 4));
        }
        label.SetToolTipText(tip);
      } else {
        label.SetVisible(false);
        line.SetVisible(false);
      }
    }
}

void ZprintOutForm::LabelClick(Integer stage, Integer position) {
  if (!PondIndexAtPosition.Contains(stage, position)) return;
  const Integer n = PondIndexAtPosition(stage, position);
  if (!PrintPondSelected.Contains(stage, n)) return;
  // Toggles the choice: 0 becomes 1 and any other value becomes 0.
  PrintPondSelected(stage, n) = PrintPondSelected(stage, n) == 0 ? 1 : 0;
  Bancolor();
}

void ZprintOutForm::DefaultPondChoice(long upTo) {
  const long k = StageBound();
  if (k < 1 || k > 10) return;
  // One chosen pond in these stages is enough to keep the present choice untouched.
  for (long s = 1; s <= upTo; ++s)
    for (long n = 1; n <= PondsOf(s); ++n)
      if (Chosen(s, n)) return;
  for (long n = 1; n <= PondsOf(k); ++n)
    if (PrintPondSelected(k, n) == 0) PrintPondSelected(k, n) = 1;
  Bancolor();
}

void ZprintOutForm::WirePondChoice() {
  // The handlers below copy this local lambda, so it stays usable after the method returns.
  auto setAll = [this](Integer value) {
    for (long s = 1; s <= StageBound() && s <= 10; ++s)
      for (long n = 1; n <= PondsOf(s); ++n) PrintPondSelected(s, n) = value;
    Bancolor();
  };
  Command5.Click = [setAll] { setAll(1); };
  Command6.Click = [setAll] { setAll(0); };
  // Adds the ponds of the picked stage (entry 0 is stage 1) and leaves the choices in other stages
  // as they are.
  Combo1.Click = [this] {
    const long s = Combo1.ListIndex() + 1;
    if (s < 1 || s > 10) return;
    for (long n = 1; n <= PondsOf(s); ++n) PrintPondSelected(s, n) = 1;
    Bancolor();
  };
}

void ZprintOutForm::Com2021() {
  bool allOff = true;
  // A flag of 2 means the chapter is off. With all ten off there is nothing to print, so the
  // request itself becomes "no" (2).
  for (int i = 1; i <= 10; ++i) allOff = allOff && PrintChapterFlags(i) == 2;
  PrintRequested = allOff ? 2 : 1;
  if (PrintRequested == 2) {
    Option2.SetValue(true);
    if (multiCasePonds_ > 0) {
      Option3.SetValue(false);
      Option4.SetValue(false);
    }
    for (int i = 1; i <= 10; ++i) {
      PrintChapterFlags(i) = 2;
      Option14[i - 1].SetValue(true);
    }
    PrintAnyPondSelected = 2;
  } else {
    Option1.SetValue(true);
    const long k = StageBound();
    // With a single stage PrintAnyPondSelected keeps the value it had.
    if (k > 1) {
      bool any = false;
      for (long s = 1; s <= k && s <= 10; ++s)
        for (long n = 1; n <= PondsOf(s); ++n) any = any || Chosen(s, n);
      PrintAnyPondSelected = any ? 1 : 2;
    }
  }
  // From here on the print choice no longer matters: the outflow file is written when
  // AutoHydroOption is 2 and the current pond's tank kind is 1 or 2.
  if (AutoHydroOption != 2 || !PondTankKind.Contains(CurrentStage, CurrentColumn)) return;
  const Integer tank = PondTankKind(CurrentStage, CurrentColumn);
  if (tank != 1 && tank != 2) return;
  engine::HydroOutputFileName = engine::DefaultHydrographFileName(DataFileName);
  Integer s = CurrentStage, c = CurrentColumn;
  // A runtime error ends in a message and a normal return, so the print choices made above stand
  // even when the file cannot be written.
  try {
    if (tank == 1)
      engine::WriteOutflowHydrographFile(0, 1, s, c);
    else
      engine::WriteTwoTankOutflowHydrographFile(0, 1, s, c);
  } catch (const vb::RuntimeError& e) {
    vb::Beep();
    vb::MsgBox("'" + engine::HydroOutputFileName + "'\r\nファイルの登録ができません\r\n" + e.what(), vb::vbOKOnly,
               "ﾒｯｾｰｼﾞ");
  }
}

}  // namespace ui
