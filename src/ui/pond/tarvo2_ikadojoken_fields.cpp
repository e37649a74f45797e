// The entry fields of the river channel screen: distance pitch, section count, the section frames'
// name, distance, slope, roughness and dimensions, the start section's bed level and HWL, Q1 and Q.
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/channel_input_checks.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/tarvo2_screen_parts.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_ikadojoken_parts.h"

namespace ui {

using namespace model;
using vb::Integer;
using vb::Single;

namespace {

using Field = StoredEntryField;
const auto Wire = WireStoredEntryField;

// The control is captured by reference and tested when the handler runs, not when it is wired. If
// it is hidden at that moment, nothing happens and the focus stays where it is.
auto FocusIfVisible(vb::Control& c) {
  return [&c] {
    if (c.Visible()) c.SetFocus();
  };
}
auto Positive() {
  return [](double v) { return v > 0; };
}
// Differs from Positive only at exactly 0, which passes here.
auto NotNegative() {
  return [](double v) { return v >= 0; };
}

}  // namespace

// Each field is described by its mask, a getter, a setter, a range test, the two parts of its
// refusal message and the action that moves the focus on. The array indices are evaluated inside
// the lambdas, so every read and store uses the selection current at that time, not the one at
// wiring.
void Tarvo2IkadojokenForm::WireFields() {
  auto toSections = [this] {
    fa.Select(1, 1);
    fa.SetFocus();
  };
  // The pitch and the count put in 2 for a stored 0 when they are entered.
  Wire({&Text1, "###0.00", [] { return PondChannelDistancePitch(S(), C()); },
        [](double v) { PondChannelDistancePitch(S(), C()) = static_cast<Single>(v); }, Positive(), "計算距離ピッチは",
        "0より大きい数値を入力のこと", toSections});
  // The handler present after Wire is kept and called last, so the default 2 is already in the
  // array when it runs. Taking the copy before Wire would lose the handler that Wire installs.
  auto pitchFocus = Text1.GotFocus;
  Text1.GotFocus = [pitchFocus] {
    if (PondChannelDistancePitch(S(), C()) == 0) PondChannelDistancePitch(S(), C()) = 2;
    pitchFocus();
  };
  Field count{&Text5, "###0", [] { return PondChannelSectionCount(S(), C(), 1); },
              [](double v) { PondChannelSectionCount(S(), C(), 1) = static_cast<Single>(v); },
              [](double v) { return v >= 2 && v <= engine::kMaxChannelSections; }, "河道断面数は",
              "2以上の数値を入力のこと", toSections};
  // The count when the field took the focus: the end names move only when it changes.
  auto countBefore = std::make_shared<long>(0);
  // A refused entry returns before anything is resized. Otherwise the arrays grow first, because
  // the end names, the grid size and the refill that follow all work on sections up to n.
  count.afterLeave = [this, countBefore](bool accepted) {
    if (!accepted) return;
    // Rounded once, for the arrays and the grid alike.
    const long n = engine::ChannelSectionCount();
    PondChannelSectionCount(S(), C(), 1) = static_cast<Single>(n);
    GrowSectionArrays(n);
    if (n != *countBefore) KeepEndNames(n);
    ResizeSectionGrid(n);
    Hdisp(0);
  };
  Wire(count);
  auto countFocus = Text5.GotFocus;
  // countBefore is shared with afterLeave and outlives this function, hence the shared_ptr. It is
  // taken after a stored 0 has become 2, so that default alone does not count as a change of the
  // section count.
  Text5.GotFocus = [countFocus, countBefore] {
    if (PondChannelSectionCount(S(), C(), 1) == 0) PondChannelSectionCount(S(), C(), 1) = 2;
    *countBefore = engine::ChannelSectionCount();
    countFocus();
  };

  // The level is rounded to Single before the comparison, just as it is when stored. Against a
  // crest held as the Single 12.3 (about 12.3000002), an unrounded 12.3 would pass as lower;
  // rounded, the two are equal and the entry is refused.
  Field bed{&Text17, "###0.000", [] { return PondRiverBedLevel(S(), C()); },
            [](double v) { PondRiverBedLevel(S(), C()) = static_cast<Single>(v); },
            [](double v) { return static_cast<Single>(v) < PondSideWeirCrestHeight(S(), C()); },
            "河床敷高は､堰敷高Hcより小さく", "又は堰敷高Hcを河床敷高より大きくすること", FocusIfVisible(Text2), true,
            false};
  // The bed level is also the first level of the start section's table.
  bed.afterLeave = [this](bool) {
    // Runs whether or not the entry was accepted, and copies the stored bed level, not the typed
    // text. Mode 0 redraws the table without recounting its rows.
    PondStartSectionLevel(S(), C(), 1, 1) = PondRiverBedLevel(S(), C());
    Hdisp2(0);
  };
  Wire(bed);
  // The HWL is stored as typed but compared as a Single, like the bed level. With a bed of 12.7,
  // held as about 12.6999998, an HWL of 12.7 is therefore refused as equal.
  Wire({&Text2, "###0.000", [] { return PondChannelHwl(S(), C()); }, [](double v) { PondChannelHwl(S(), C()) = v; },
        [](double v) { return static_cast<Single>(v) > PondRiverBedLevel(S(), C()); }, "HWLは", "河床敷高より大きいこと",
        [this] {
          // The start table gets the focus only when its mode is not 1 and the grid is visible.
          // Row 0 of fb is its first data row and holds table row 1.
          if (PondStartSectionHqMode(S(), C()) != 1 && fb.Visible()) {
            fb.Select(0, 1);
            fb.SetFocus();
          } else {
            Command21.SetFocus();
          }
        }});
  Wire({&Text3, "##0.0000", [] { return PondAllowableDischarge(S(), C()); },
        [](double v) { PondAllowableDischarge(S(), C()) = static_cast<Single>(v); }, NotNegative(), "Q1は",
        "0または､0より大きい数値を入力のこと", FocusIfVisible(Text36)});
  Wire({&Text36, "##0.0000", [] { return PondCatchmentArea(S(), C()); },
        [](double v) { PondCatchmentArea(S(), C()) = v; }, NotNegative(), "Qは", "0または､0より大きい数値を入力のこと",
        FocusIfVisible(Command21)});

  // The grid edit boxes hand their keys to the grid.
  for (auto [grid, box] : {std::pair{&fa, &Text}, {&fb, &Text4}, {&fc, &Text18}}) {
    // The pointers are captured by value, because the pair they come from ends with each pass of
    // the loop.
    box->KeyDown = [grid, box](Integer& key, Integer shift) { print::GridEditorKeyDown(*grid, *box, key, shift); };
    box->KeyPress = SwallowEnter;
  }
}

// These handlers look up CurrentSectionRow each time they run, so one set of boxes serves every
// section. Whoever fills a frame must have set that row first.
void Tarvo2IkadojokenForm::WireSectionFields() {
  // Values of the section the frame shows; an empty row below the last section has none.
  auto section = [this] { return ValidSection(CurrentSectionRow) ? CurrentSectionRow : 0; };
  // Redraws the section table only after an accepted entry, so that the grid shows the value just
  // stored through the frame.
  auto refresh = [this](bool accepted) {
    if (accepted) Hdisp(0);
  };
  struct Names {
    vb::TextBox *name, *dist, *slope, *rough, *b;
  };
  // The third frame describes its section by points and has no width box, hence the null pointer;
  // its roughness box hands the focus to the point grid instead.
  const Names frames[3] = {{&Text26, &Text27, &Text15, &Text16, &Text19},
                           {&Text30, &Text31, &Text28, &Text29, &Text6},
                           {&Text34, &Text35, &Text32, &Text33, nullptr}};
  for (const Names& f : frames) {
    vb::TextBox& name = *f.name;
    vb::TextBox& dist = *f.dist;
    // Stores at every change of the text. In VB, Change also fires when code sets the text, so
    // CurrentSectionRow must already name the section being shown, or the name would be written to
    // the previous one.
    name.Change = [this, &name, section] {
      if (const long i = section()) PondChannelSectionName(S(), C(), 1, i) = name.Text();
    };
    name.GotFocus = [this, &name, section] {
      if (const long i = section(); i && PondChannelSectionName(S(), C(), 1, i).empty()) {
        if (i == 1) PondChannelSectionName(S(), C(), 1, i) = kDownstreamEndName;
        // The name is tested again because section 1 may just have received the downstream name;
        // if it were also the last section, that name would stay.
        if (i == engine::ChannelSectionCount() && PondChannelSectionName(S(), C(), 1, i).empty())
          PondChannelSectionName(S(), C(), 1, i) = kUpstreamEndName;
      }
      SelectAllText(name);
    };
    name.KeyPress = SwallowEnter;
    name.KeyDown = [&dist](Integer& key, Integer) {
      if (key != vb::vbKeyReturn) return;
      key = 0;
      dist.SetFocus();
    };
    name.LostFocus = [this, &dist] {
      Hdisp(0);
      dist.SetFocus();
    };
    // Reading and storing are bound to a column number but not to a section. Without a valid
    // section the read gives 0 and the store does nothing.
    auto exact = [section](vb::Long column) {
      return [section, column] { return section() ? SectionValue(section(), column) : 0.0; };
    };
    auto store = [section](vb::Long column) {
      return [section, column](double v) {
        if (const long i = section()) StoreSectionValue(i, column, v);
      };
    };
    // Copied out of f, because the handlers run long after the local frames array has gone.
    vb::Control* afterRough = f.b;
    vb::TextBox* slope = f.slope;
    vb::TextBox* rough = f.rough;
    Field d{&dist, "###0.000", exact(2),
            store(2), NotNegative(), "距離は", "0より大きい数値を入力のこと", FocusIfVisible(*slope), true};
    d.afterLeave = refresh;
    Wire(d);
    Field r{slope, "###0.0", exact(3), store(3), NotNegative(), "河床勾配の分母は",
            "0より大きい数値を入力のこと", FocusIfVisible(*rough), true};
    r.afterLeave = refresh;
    Wire(r);
    Field n{rough, "0.0000", exact(4), store(4), NotNegative(), "粗度係数は",
            "0より大きい数値を入力のこと",
            [this, afterRough] {
              if (afterRough) {
                if (afterRough->Visible()) afterRough->SetFocus();
              } else if (fc.Visible()) {
                fc.Select(1, 1);
                fc.SetFocus();
              }
            },
            true};
    n.afterLeave = refresh;
    Wire(n);
  }

  // The dimensions of the single and compound frames.
  struct Dim {
    vb::TextBox* box;
    vb::Long column;
    const char* mask;
    bool positive;
    const char* first;
    vb::Control* next;
  };
  const char* const kPositive = "0より大きい数値を入力のこと";
  const char* const kZeroOrMore = "0または0より大きい数値を入力のこと";
  // Each row names a box, its column in the section table and the control that follows it on
  // Enter. The single frame uses columns 6 to 10, the compound one 6 to 16, and the last box of
  // each leads back to fa. Columns 9, 10, 13 and 14 may be 0; the others must be greater.
  const Dim dims[] = {
      {&Text19, 6, "###0.000", true, "Ｂは", &Text20},   {&Text20, 7, "###0.000", true, "ＨＬは", &Text23},
      {&Text23, 8, "###0.000", true, "ＨＲは", &Text21}, {&Text21, 9, "##0.000", false, "ＤＬは", &Text22},
      {&Text22, 10, "##0.000", false, "ＤＲは", &fa},    {&Text6, 6, "###0.000", true, "Ｂは", &Text7},
      {&Text7, 7, "###0.000", true, "ＨＬは", &Text8},   {&Text8, 8, "###0.000", true, "ＨRは", &Text11},
      {&Text11, 9, "##0.000", false, "ＤＬは", &Text12}, {&Text12, 10, "##0.000", false, "ＤＲは", &Text9},
      {&Text9, 11, "###0.000", true, "ＢＬは", &Text10}, {&Text10, 12, "###0.000", true, "ＢＲは", &Text13},
      {&Text13, 13, "##0.000", false, "ＵＬは", &Text14}, {&Text14, 14, "##0.000", false, "ＵＲは", &Text24},
      {&Text24, 15, "###0.000", true, "ＨULは", &Text25}, {&Text25, 16, "###0.000", true, "ＨURは", &fa},
  };
  for (const Dim& dim : dims) {
    const vb::Long column = dim.column;
    // The two range tests are lambdas of different types, so both are wrapped in std::function to
    // let the conditional choose between them. The column is copied beforehand, as the dims table
    // does not outlive this function.
    Field f{dim.box,
            dim.mask,
            [section, column] {
              const long i = section();
              return i ? SectionValue(i, column) : 0.0;
            },
            [section, column](double v) {
              if (const long i = section()) StoreSectionValue(i, column, v);
            },
            dim.positive ? std::function<bool(double)>(Positive()) : std::function<bool(double)>(NotNegative()),
            dim.first,
            dim.positive ? kPositive : kZeroOrMore,
            FocusIfVisible(*dim.next),
            true};
    f.afterLeave = refresh;
    Wire(f);
  }
}

}  // namespace ui
