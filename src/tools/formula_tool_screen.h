#pragma once
// What the two intensity-formula tool screens (the merge of two formulas and the minute/hour
// conversion) share: the print panel and foot row where both stand, the result formula, the
// checks before a calculation and the way out. Each screen passes its own controls and codes.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "model/number_format.h"
#include "model/settings_record.h"
#include "platform/forms/vbforms.h"
#include "tools/chain_screen_form.h"
#include "tools/formula_tool_fields.h"
#include "ui/common/placed_controls.h"
#include "tools/print_panel_form.h"
#include "tools/print_panel_layout.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

// The base of both screens: the result formula with its table, the print panel and the foot row.
// Each screen places the result by a ResultPlace after its own controls above it, and the panel
// and foot row by a TailPlace after its "計算結果の印刷" label and its box in Frame14.
class FormulaToolForm : public UsualNamesPrintPanelForm, public ui::FootButtons {
 public:
  vb::Label Label20{*this, "Label20"};
  vb::Label Label9{*this, "Label9"};
  vb::Line Line3{*this, "Line3"};
  vb::Label Label14{*this, "Label14"};
  vb::Label Label18{*this, "Label18"};
  vb::Label Label17{*this, "Label17"};
  vb::Label Label16{*this, "Label16"};
  vb::FlexGrid fb{*this, "fb"};
  vb::TextBox Text10{Frame15, "Text10"};
  vb::OptionButton& Option3 = printOn;
  vb::OptionButton& Option4 = printOff;
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

 protected:
  // The names of the "ページ番号の印刷" and "Ａ４用紙の方向" labels differ between the screens.
  FormulaToolForm(const vb::String& formName, const char* pageNumbers, const char* paper)
      : UsualNamesPrintPanelForm(formName, {.printFrame = "Frame2", .printOn = "Option3", .printOff = "Option4",
                                            .pageNumbers = pageNumbers, .paper = paper}),
        ui::FootButtons(static_cast<vb::Form&>(*this)) {}
  // Each time it shows: the tools' height, centred.
  void Form_Activate() override { ShowAtChainHeight(*this); }

  struct ResultPlace : ui::PlacedHere {
    explicit ResultPlace(FormulaToolForm& f)
        : ui::PlacedHere(f, {&f.Label20, &f.Label9, &f.Line3, &f.Label14, &f.Label18, &f.Label17, &f.Label16, &f.fb}) {}
  };
  struct TailPlace : PanelPlace {
    TailPlace(FormulaToolForm& f, vb::Label& printing, vb::TextBox& startPage)
        : PanelPlace(f, f.Text10, startPage, {&printing}, {&f.Command21, &f.Command20, &f.Command4, &f.Command1}) {}
  };
};

// The print panel, right of the inputs, and the foot row of both screens, with the screen's
// "計算結果の印刷" label.
template <class F>
void PlaceFormulaToolPanelAndFoot(F& f, vb::Label& printing) {
  PlacePrintPanel(f, printing,
                  {{6240, 5400}, {7900, 5340}, {6240, 5820}, {6240, 6720}, {7900, 6660}, {9840, 6600}, {10880, 6600},
                   {6240, 7440}, {7900, 7380}, {9900, 7320}, 5600, 1940, 100, 700, 1080, 1700});
  ui::PlaceFootRow(f.Command1, f.Command4, f.Command20, f.Command21, "前画面", "戻る", {5760, 8460, 1440, 600, 1560});
  f.Command21.SetStyle(vb::vbButtonGraphical);
}

// The result formula "a / (ti^n + b)" and its labels shown. The form carries Label9, Label14,
// Label16, Label17, Label18, Label20 and Line3, as both screens do.
template <class F>
void ShowFormulaToolResult(F& f, double a, double b, const vb::String& exponentText) {
  f.Label20.SetVisible(true);
  f.Label14.SetVisible(true);
  f.Line3.SetVisible(true);
  f.Label9.SetCaption(model::FormatNumberPadded(a, kToolAMask));
  f.Label17.SetCaption(b < 0 ? "-" : "+");
  f.Label16.SetCaption(model::FormatNumberPadded(std::fabs(b), model::FormulaBFormat));
  f.Label18.SetCaption(exponentText);
}

// The result formula's fraction with its line at lineTop: the numerator a above, "ti" with the
// exponent and the sign and b of the denominator below.
template <class F>
void PlaceFormulaToolResult(F& f, vb::Single lineTop) {
  f.Label9.Move(1300, lineTop - 320, 1200, 300);
  f.Line3.SetPoints(1260, lineTop, 4000, lineTop);
  f.Label14.SetCaption("ti");
  f.Label14.Move(1300, lineTop + 100, 300, 300);
  f.Label18.SetFontSize(7);
  f.Label18.Move(1600, lineTop, 500, 220);
  f.Label17.Move(2200, lineTop + 100, 200, 300);
  f.Label16.Move(2440, lineTop + 100, 1075, 300);
}

// An entered formula "a / (ti^(n/m) + b)": its name, a over the fraction line, "ti" with the
// exponent n/m, and the sign with b (the screen's own controls).
struct FormulaEntry {
  vb::Label& name;
  vb::TextBox& a;
  vb::Line& line;
  vb::Label& ti;
  vb::TextBox& n;
  vb::Label& slash;
  vb::TextBox& m;
  vb::Label& sign;
  vb::TextBox& b;
};
// Where a screen places an entered formula: each control's left, top below the fraction line,
// width and height, the line's ends and the captions of "ti" and the sign.
struct FormulaEntryLayout {
  struct Cell {
    vb::Single left, below, width, height;
  };
  Cell name, a, ti, n, slash, m, sign, b;
  vb::Single lineLeft, lineRight;
  const char* tiCaption;
  const char* signCaption;
};
void PlaceFormulaEntry(const FormulaEntry& f, const FormulaEntryLayout& at, const char* name, vb::Single lineTop);

// The choice of Option1/Option2 goes on to Text1; Command3 calculates, Command21 leaves.
template <class F>
void WireFormulaToolButtons(F& f, std::function<void()> calculate, std::function<void()> leave) {
  f.Option1.MouseUp = [&f](vb::Integer, vb::Integer, vb::Single, vb::Single) { f.Text1.SetFocus(); };
  f.Option2.MouseUp = [&f](vb::Integer, vb::Integer, vb::Single, vb::Single) { f.Text1.SetFocus(); };
  f.Command3.Click = std::move(calculate);
  f.Command21.Click = std::move(leave);
}

// The result formula's labels hidden until a calculation, its b as wide as the settings' digits.
template <class F>
void HideFormulaToolResult(F& f) {
  f.Label16.SetWidth(model::FormulaBDigits != 1 ? 1175 : 1075);
  f.Label20.SetVisible(false);
  f.Label14.SetVisible(false);
  f.Line3.SetVisible(false);
}

// A refused calculation: the result formula hidden and the table's rows emptied, none of an
// earlier result shown beside the inputs.
template <class F>
void ClearFormulaToolResult(F& f) {
  HideFormulaToolResult(f);
  for (vb::Label* l : {&f.Label9, &f.Label16, &f.Label17, &f.Label18}) l->SetCaption("");
  for (long r = f.fb.FixedRows(); r < f.fb.Rows(); ++r)
    for (long c = 0; c < f.fb.Cols(); ++c) f.fb.SetTextMatrix(r, c, "");
}

// The picture of the next button ("NOTE14.ICO", "POINT04.ICO") from the data folder's pictures;
// a missing file only costs the picture.
void SetFormulaToolIcon(vb::CommandButton& next, const char* file);

// One check before a calculation: the message when it fails.
struct FormulaToolCheck {
  bool ok;
  const char* message;
};
// True when every check holds; else the first failing one's warning.
bool PassFormulaToolChecks(std::initializer_list<FormulaToolCheck> checks);

// How one of the two screens leaves after its result is current and its inputs are written.
struct FormulaToolExit {
  bool fromRainfall;       // opened from the rainfall conditions screen
  vb::Integer subKind;     // the print group's sub-kind of the screen's report
  vb::Integer context;     // the calculation context of the single-calculation menu
  bool contextSetsGroup;   // that context's preview names the print group first
  bool (*current)();       // the shown result is of the inputs shown
  std::function<bool()> calculate;  // false when refused
  void (*write)(vb::Single&);       // the inputs' file
};
// Only a result of the inputs shown leaves the screen: changed inputs are calculated first, and a
// refused calculation keeps the screen. Then the inputs are written, the screen unloaded and what
// comes next shown: back to the rainfall conditions (through the printer when printing), the
// printer's preview, or the menu below.
void LeaveFormulaTool(vb::Form& screen, const FormulaToolExit& exit);

}  // namespace tools
