// The same inputs give the same figures whatever was done before, on every single calculation: each
// tool is opened from the menu of the single calculations, its case typed into its fields and
// computed, and fingerprinted (the tool's screen, the menu's summary, the tool's print and the
// menu's print as page texts); after each history of the table the fingerprint must be the same.
// After a refused calculation the tool's screen shows none of its results. One shard a tool, each
// in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/forms/screen_driver.h"
#include "platform/grid/flex_grid.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "tools/etsuryu_zeki.h"
#include "tools/futoryu_keisan.h"
#include "tools/ghaisui.h"
#include "tools/gkaninp.h"
#include "tools/gkaninpoff.h"
#include "tools/gkanoffgraph.h"
#include "tools/facility_grid_fixture.h"
#include "tools/gkanshurui.h"
#include "tools/gteigenryo.h"
#include "tools/gteigenryoff.h"
#include "tools/gteigenryos.h"
#include "tools/ikyodo1.h"
#include "tools/ikyodo1input.h"
#include "tools/ikyodo2.h"
#include "tools/kouzibaki.h"
#include "tools/oorfis.h"
#include "tools/ptaisajokyo.h"
#include "tools/ptaisashurui.h"
#include "tools/ritinput.h"
#include "tools/ritkotae.h"
#include "tools/single_menu_fixture.h"
#include "tools/ssintoryo.h"
#include "tools/ssintoshurui.h"
#include "tools/timeshurui.h"
#include "tools/tdoken.h"
#include "tools/tkadoya.h"
#include "tools/truciha.h"
#include "tools/ttokraben.h"
#include "tools/z_sonota_keisan.h"
#include "ui/options/gatomenu.h"
#include "ui/options/ritprint.h"
#include "ui/pond/file_dialog.h"
#include "ui/pond/fileout.h"

namespace {

using namespace model;
using tools::ZSonotaKeisanForm;
using Texts = std::vector<std::string>;

// A field of the case: its box, the text of the case and another accepted one.
struct Entry {
  vb::TextBox* box = nullptr;
  std::string value, other;
};

// A cell of the case in a grid of the screen, typed as a user does: its first key opens the editor.
struct CellEntry {
  vb::FlexGrid* grid = nullptr;
  long row, col;
  std::string value, other;
};

// Focus passing through a cell: opened on it and closed by Enter, no edit.
void PassCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col) {
  g.Select(row, col);
  ui.Focus(g);
  ui.Run([&g] { g.DblClick(); });  // on the selected cell, wherever the mouse is
  ui.Press(vb::vbKeyReturn);
}

void EnterCell(vb::ScreenDriver& ui, const CellEntry& c, const std::string& text) {
  c.grid->Select(c.row, c.col);
  ui.Focus(*c.grid);
  ui.Type(*c.grid, text.substr(0, 1));
  if (text.size() > 1) ui.Type(text.substr(1));
  ui.Press(vb::vbKeyReturn);
}

// What a history does on a tool's screen, filled by the tool for its own screen.
struct ToolScreen {
  vb::Form* form = nullptr;
  std::vector<Entry> entries;                                      // in the order they are typed
  std::vector<CellEntry> cells;                                    // typed after the fields
  std::vector<std::pair<vb::OptionButton*, vb::OptionButton*>> options;  // the case's, another
  Entry refused;                                                   // value: one the calculation refuses
  // A refusal no field's value makes, and what puts the case back; the entry's when empty. A tool
  // with neither refuses nothing its fields take.
  std::function<void(vb::ScreenDriver&)> refuse, putBack;
  std::vector<vb::Label*> results;                                 // none shows a figure after a refusal
  std::vector<vb::TextBox*> resultBoxes;                           // boxes a calculation fills: the same
  // After focus passed through the cells and then the fields: closes what a cell's pass opened.
  std::function<void(vb::ScreenDriver&)> passed;
  // Before the cells: what they need first that the fields alone do not give (a field enabled
  // by cells, another page of a grid).
  std::function<void(vb::ScreenDriver&)> beforeCells;
  // Computing goes on to the results screen, never back to this one: a history computes once, at
  // its end, and the screen is kept as it stood before.
  bool computeLeaves = false;
  vb::CommandButton* compute = nullptr;
  vb::CommandButton* print = nullptr;  // to the maximised preview, back to the screen
  vb::CommandButton* menu = nullptr;   // back to the menu with the results
};

struct Tool {
  const char* name;
  std::function<vb::CommandButton&(ZSonotaKeisanForm&)> button;
  std::vector<int> summaryRows;  // the menu's summary rows of the tool
  // Registers the screen's script: `body` runs on the screen described.
  std::function<void(vb::ScreenDriver&, std::function<void(ToolScreen&)>)> onScreen;
  // Whether each visit starts from a new input (the start screen's), the case typed again.
  bool newInput = false;
};

// `detour`, when given, runs first on each showing; true when it left the screen for another that
// shows it anew.
template <class F>
std::function<void(vb::ScreenDriver&, std::function<void(ToolScreen&)>)> On(
    std::function<ToolScreen(F&)> describe, std::function<bool(vb::ScreenDriver&, F&)> detour = {}) {
  return [describe, detour](vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
    ui.OnModal<F>([&ui, describe, detour, body](F& f) {
      if (detour && detour(ui, f)) {
        if (f.Loaded()) f.Unload();
        return;
      }
      ToolScreen s = describe(f);
      body(s);
      if (f.Loaded()) f.Unload();
    });
  };
}

Texts DocTexts(const pagemodel::Document& doc) {
  Texts out;
  for (int p = 0; p < doc.PageCount(); ++p)
    for (const std::string& t : doc.TextsOnPage(p)) out.push_back("page " + std::to_string(p + 1) + ": " + t);
  return out;
}

std::string NameOf(const vb::Control& c) {
  return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

// The screen's labels, boxes and grid cells that are shown.
Texts ScreenTexts(const vb::Form& f) {
  Texts out;
  for (const vb::Control* c : f.Controls()) {
    // what the user sees: a hidden box's text is the print's business when it is read
    if (!c->EffectivelyVisible()) continue;
    const std::string shown = " ";
    if (const auto* l = dynamic_cast<const vb::Label*>(c)) out.push_back(NameOf(*c) + shown + l->Caption());
    if (const auto* t = dynamic_cast<const vb::TextBox*>(c)) out.push_back(NameOf(*c) + shown + t->Text());
    if (const auto* g = dynamic_cast<const vb::FlexGrid*>(c))
      for (vb::Long r = 0; r < g->Rows(); ++r)
        for (vb::Long k = 0; k < g->Cols(); ++k)
          out.push_back(NameOf(*c) + "(" + std::to_string(r) + "," + std::to_string(k) + ")" + shown + g->TextMatrix(r, k));
  }
  return out;
}

struct Fingerprint {
  Texts screen, summary, toolPrint, menuPrint;
};

std::string FirstDifference(const Fingerprint& fresh, const Fingerprint& after) {
  const std::pair<const char*, const Texts Fingerprint::*> parts[] = {{"screen", &Fingerprint::screen},
                                                                      {"summary", &Fingerprint::summary},
                                                                      {"tool's print", &Fingerprint::toolPrint},
                                                                      {"menu's print", &Fingerprint::menuPrint}};
  for (const auto& [name, part] : parts) {
    const Texts &a = fresh.*part, &b = after.*part;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) return std::string(name) + ": fresh \"" + a[i] + "\", after \"" + b[i] + "\"";
    if (a.size() != b.size())
      return std::string(name) + ": " + std::to_string(a.size()) + " texts fresh, " + std::to_string(b.size()) + " after";
  }
  return "";
}

bool HasDigit(const std::string& s) { return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// The screens a simple-method kind fills on its way (a facility grid, the drainage time): the
// screens as left, whether this visit passes through every typed cell or field (opened and Enter, or
// focused, no edit) before it leaves, and whether it changes each field, computes and changes it back.
struct Cell {
  long row, col;
  const char* text;
};
struct GridVisit {
  bool passCells = false;
  bool changeBack = false;
  // whether a screen whose calculation leaves it first computes another case and comes back
  bool earlierRun = false;
  Texts screen;
};
GridVisit gridVisit;

void KeepScreen(const vb::Form& f) {
  const Texts shown = ScreenTexts(f);
  gridVisit.screen.insert(gridVisit.screen.end(), shown.begin(), shown.end());
}

template <class F>
void OnGrid(vb::ScreenDriver& ui, std::vector<Cell> cells) {
  ui.OnModal<F>([&ui, cells](F& f) {
    for (const Cell& c : cells) gridtest::Edit(ui, f, c.row, c.col, c.text);
    if (gridVisit.passCells)
      for (const Cell& c : cells) PassCell(ui, f.fa, c.row, c.col);
    KeepScreen(f);
    ui.Click(f.Command21);
    if (!f.Loaded()) return;
    ADD_FAILURE() << f.Name() << " kept: " << (ui.MessageTexts().empty() ? "" : ui.MessageTexts().back());
    f.Unload();
  });
}

// ---- the tools ----

ToolScreen Spillway(tools::OverflowSizingForm& f, bool weir) {
  ToolScreen s;
  s.form = &f;
  // The general form 3100/(t^(2/3)+22) over 18.4 ha; the weir a coefficient μ for the C.
  s.entries = {{&f.Text2, "3100", "3000"},  {&f.Text3, "22", "20"},     {&f.Text4, "2", "2.5"},
               {&f.Text5, "3", "4"},        {&f.Text1, "18.4", "20"},   {&f.Text6, "0.6665", "0.7"},
               {&f.Text7, "12", "15"},      {&f.Text15, "200", "100"},  {&f.Text16, "1.15", "1.2"},
               {&f.Text8, "0.35", "0.4"},   {&f.Text9, weir ? "0.4245" : "2.05", weir ? "0.35" : "1.9"},
               {&f.Text19, "1.15", "1.3"},  {&f.Text10, "64.8", "65"},  {&f.Text11, "63.2", "63"}};
  s.options = {{&f.Option30, &f.Option31}};
  s.refused = {&f.Text10, "63.4", "64.8"};  // EL below HWL + the freeboard
  s.results = {&f.Label10, &f.Label8, &f.Label12, &f.Label11, &f.Label22, &f.Label21, &f.Label23, &f.Label20};
  s.compute = &f.Command1;
  s.print = &f.Command21;
  s.menu = &f.Command20;
  return s;
}

// The simple method of a kind of the input screen alone: a new input on the start screen, the kind,
// the input screen; its next button goes to the print options, whose print shows the preview,
// and the save screen goes back to the menu unsaved.
void NewInputAndNoSave(vb::ScreenDriver& ui) {
  ui.OnModal<::ui::FileDialogForm>([&ui](::ui::FileDialogForm& f) {
    ui.Click(f.Command7);  // new input
    ui.Focus(f.Text4);
    ui.Retype(f.Text4, "history");
    ui.Click(f.Command21);
    if (f.Loaded()) f.Unload();
  });
  ui.OnModal<::ui::FileoutForm>([&ui](::ui::FileoutForm& f) {
    ui.Click(f.Command7);   // 保存なし
    ui.Click(f.Command21);  // ﾒﾆｭｰ
    if (f.Loaded()) f.Unload();
  });
}

void EnterIn(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
  ui.Focus(box);
  ui.Retype(box, text);
  ui.Press(box, vb::vbKeyReturn);
}

// The drainage time of an on-site storage, opened from the input screen: filled, computed, back.
void OnDrainage(vb::ScreenDriver& ui) {
  ui.OnModal<tools::GhaisuiForm>([&ui](tools::GhaisuiForm& f) {
    const Entry entries[] = {{&f.Text1, "850.6665", "900"}, {&f.Text2, "0.7", "0.6"},   {&f.Text3, "0.0505", "0.04"},
                             {&f.Text4, "1.2345", "1.5"},   {&f.Text5, "0.6665", "0.5"}};
    for (const Entry& e : entries) EnterIn(ui, *e.box, e.value);
    if (gridVisit.changeBack)
      for (const Entry& e : entries) {
        EnterIn(ui, *e.box, e.other);
        ui.Click(f.Command2);
        EnterIn(ui, *e.box, e.value);
      }
    if (gridVisit.passCells)
      for (const Entry& e : entries) ui.Focus(*e.box);
    ui.Click(f.Command2);
    KeepScreen(f);
    ui.Click(f.Command20);
    if (!f.Loaded()) return;
    ADD_FAILURE() << f.Name() << " kept: " << (ui.MessageTexts().empty() ? "" : ui.MessageTexts().back());
    f.Unload();
  });
}

// A choice on the way: its option, then its next button.
template <class F>
void ChooseOn(vb::ScreenDriver& ui, vb::OptionButton F::*option) {
  ui.OnModal<F>([&ui, option](F& f) {
    ui.Click(f.*option);
    ui.Click(f.Command21);
    if (f.Loaded()) f.Unload();
  });
}

// A screen on the way that the case leaves as it comes: kept and left by its next button.
template <class F>
void PassOn(vb::ScreenDriver& ui) {
  ui.OnModal<F>([&ui](F& f) {
    KeepScreen(f);
    ui.Click(f.Command21);
    if (f.Loaded()) f.Unload();
  });
}

// Kind 3 off site: condition 2 of the mixed areas after the table, then the flow diagram.
void MixedAreasOffSite(vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
  PassOn<tools::GkanoffgraphForm>(ui);
  On<tools::GkaninpoffForm>([](tools::GkaninpoffForm& f) {
    ToolScreen s;
    s.form = &f;
    s.entries = {{&f.Text4, "5000.0005", "4500"}, {&f.Text5, "40", "30"},       {&f.Text6, "1", "1.1"},
                 {&f.Text7, "1", "1.2"},          {&f.Text8, "1440", "720"},    {&f.Text1, "10", "15"},
                 {&f.Text9, "0.04505", "0.05"},   {&f.Text10, "2", "1.25"}};
    s.options = {{&f.Option1, &f.Option2}, {&f.Option6, &f.Option5}};
    s.refused = {&f.Text9, "0", "0.04505"};  // no allowable discharge: no cut intensity in the direct zone
    s.results = {&f.Label32, &f.Label33, &f.Label20, &f.Label23};  // the volumes; the flows are the inputs' own
    s.compute = &f.Command3;
    s.print = &f.Command21;  // on to the diagram and the print options, which print
    s.menu = &f.Command21;
    return s;
  })(ui, body);
}

std::function<void(vb::ScreenDriver&, std::function<void(ToolScreen&)>)> SimpleKind(int kind, bool onSite = false) {
  return [kind, onSite](vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
    NewInputAndNoSave(ui);
    ui.OnModal<tools::GkanshuruiForm>([&ui, kind, onSite](tools::GkanshuruiForm& f) {
      vb::OptionButton* kinds[] = {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5};
      ui.Click(*kinds[kind - 1]);
      if (kind == 1) ui.Click(f.Option7);  // off site
      if (kind == 3) ui.Click(onSite ? f.Option8 : f.Option9);
      ui.Click(f.Command21);
      if (f.Loaded()) f.Unload();
    });
    // the areas and their facilities first; on site every row is infiltration-treated
    if (kind == 3 && onSite)
      OnGrid<tools::GteigenryoffForm>(ui, {{0, 2, "A"}, {0, 3, "10000"}, {0, 5, "0.6665"}, {0, 6, "10"},
                                           {0, 7, "0.1505"}, {0, 8, "20.5"}, {1, 2, "B"}, {1, 3, "5000"},
                                           {1, 9, "0.0205"}, {1, 10, "100.5"}});
    if (kind == 3 && !onSite)
      OnGrid<tools::GteigenryoffForm>(ui, {{0, 1, "1"}, {0, 2, "A"}, {0, 3, "5000"}, {0, 4, "0.6665"},
                                           {0, 5, "0.6665"}, {0, 6, "10"}, {0, 7, "0.1505"}, {0, 8, "20.5"},
                                           {1, 1, "2"}, {1, 2, "B"}, {1, 3, "5000"}, {1, 4, "0.5"}});
    // the combined storage after the volume, the infiltration facilities before it
    if (kind == 4)
      OnGrid<tools::GteigenryoForm>(ui, {{0, 1, "A"}, {0, 2, "2.0005"}, {0, 3, "500.0005"}, {0, 4, "0.0505"},
                                         {1, 1, "B"}, {1, 2, "1.2"}, {1, 4, "0.02"}});
    if (kind == 5)
      OnGrid<tools::GteigenryosForm>(ui, {{0, 1, "A"}, {0, 2, "1.2345"}, {0, 3, "200.0005"}, {0, 4, "50"},
                                          {1, 1, "B"}, {1, 2, "1"}, {1, 3, "100"}, {1, 4, "40"}});
    ui.OnModal<::ui::GatomenuForm>([&ui](::ui::GatomenuForm& f) {
      ui.Click(f.Command21);  // 印刷
      if (f.Loaded()) f.Unload();
    });
    if (kind == 3 && !onSite) return MixedAreasOffSite(ui, body);
    // On site the input screen's first showing goes to the drainage time, which shows it again.
    std::function<bool(vb::ScreenDriver&, tools::GkaninpForm&)> drainage;
    if (kind == 3) {
      OnDrainage(ui);
      drainage = [drained = std::make_shared<bool>(false)](vb::ScreenDriver& ui, tools::GkaninpForm& f) {
        if (std::exchange(*drained, true)) {
          // back on a new input, nothing computed yet: no volume of the case before
          EXPECT_FALSE(HasDigit(f.Label19[0].Caption())) << "Label19(0) shows \"" << f.Label19[0].Caption() << "\"";
          return false;
        }
        ui.Click(f.Command6);
        return true;
      };
    }
    On<tools::GkaninpForm>([kind, onSite](tools::GkaninpForm& f) {
      ToolScreen s;
      s.form = &f;
      s.entries = {{&f.Text2, "3.65", "4"},   {&f.Text3, "0.6665", "0.7"}, {&f.Text4, "5600", "5000"},
                   {&f.Text5, "35", "30"},    {&f.Text6, "3", "2"},        {&f.Text7, "5", "4"},
                   {&f.Text8, "420", "400"}};
      if (kind != 2) {
        s.entries.insert(s.entries.end(), {{&f.Text9, "0.235", "0.3"}, onSite ? Entry{&f.Text10, "1.25", "2"}
                                                                               : Entry{&f.Text10, "2", "1.25"}});
        if (kind == 5)
          s.refused = {&f.Text2, "2", "3.65"};  // less than the facilities' areas
        else if (kind == 3)
          s.refused = {&f.Text9, "100", "0.235"};  // a cut intensity above the whole formula: no positive root
        else
          s.refused = {&f.Text9, "0", "0.235"};  // no allowable discharge: no maximum
      } else {
        s.entries.insert(s.entries.end(), {{&f.Text9, "500", "400"}, {&f.Text10, "0.01", "0.02"}});
        s.refused = {&f.Text10, "0.0000001", "0.01"};  // an infiltration that rounds to nothing
      }
      s.options = {{&f.Option1, &f.Option2}};
      s.results = {&f.Label19[0], &f.Label18[0], &f.Label19[1], &f.Label18[1]};
      s.resultBoxes = {&f.Text12};
      if (kind != 2) s.resultBoxes.push_back(&f.Text1);  // the rc from Qc
      s.compute = &f.Command3;
      s.print = &f.Command21;  // on to the print options, which print
      s.menu = &f.Command21;
      return s;
    }, drainage)(ui, body);
  };
}

// ---- the tools of the design infiltration, the sediment and the arrival time ----

// The design infiltration of a trench from a typed a15: a new input, the test's kind with a15, the
// calculation screen; its next button prints and goes to the save screen.
void DesignInfiltration(vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
  NewInputAndNoSave(ui);
  ui.OnModal<tools::SsintoshuruiForm>([&ui](tools::SsintoshuruiForm& f) {
    ui.Click(f.Option1);
    ui.Click(f.Option4);  // a15 typed
    ui.Focus(f.Text1);
    ui.Retype(f.Text1, "0.5");
    ui.Press(f.Text1, vb::vbKeyReturn);
    ui.Click(f.Command21);
    if (f.Loaded()) f.Unload();
  });
  On<tools::SsintoryoForm>([](tools::SsintoryoForm& f) {
    ToolScreen s;
    s.form = &f;
    s.entries = {{&f.Text17, "30", "40"},  {&f.Text5, "0.25", "0.3"},  {&f.Text6, "400", "500"},
                 {&f.Text7, "0.6665", "0.6"}, {&f.Text8, "50", "60"},  {&f.Text9, "1.5", "2"},
                 {&f.Text10, "10", "12"},  {&f.Text11, "0.9", "0.8"}, {&f.Text12, "0.95", "0.9"},
                 {&f.Text13, "1.3", "1.2"}, {&f.Text14, "1", "1.2"},  {&f.Text15, "1", "1.5"},
                 {&f.Text16, "2", "3"}};
    s.options = {{&f.Option3, &f.Option4}};
    // a cylinder without its diameter; the trench again with its width
    s.refuse = [&f](vb::ScreenDriver& ui) { ui.Click(f.Option4); };
    s.putBack = [&f](vb::ScreenDriver& ui) {
      ui.Click(f.Option3);
      ui.Focus(f.Text17);
      ui.Retype(f.Text17, "30");
      ui.Press(f.Text17, vb::vbKeyReturn);
    };
    s.results = {&f.Label33, &f.Label34};
    s.compute = &f.Command2;
    s.print = &f.Command21;
    s.menu = &f.Command21;
    return s;
  })(ui, body);
}

// An arrival time: the method chosen on the method screen, then its screen.
template <class F>
std::function<void(vb::ScreenDriver&, std::function<void(ToolScreen&)>)> Arrival(
    vb::OptionButton tools::TimeshuruiForm::*method, std::function<ToolScreen(F&)> describe) {
  return [method, describe](vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
    ChooseOn<tools::TimeshuruiForm>(ui, method);
    On<F>(describe)(ui, body);
  };
}

// The buttons of every method screen: 計算実行, 印刷 to the maximised preview, ﾒﾆｭｰ.
template <class F>
ToolScreen ArrivalButtons(F& f) {
  ToolScreen s;
  s.form = &f;
  s.compute = &f.Command2;
  s.print = &f.Command21;
  s.menu = &f.Command4;
  return s;
}

ToolScreen KadoyaArrival(tools::TkadoyaForm& f) {
  ToolScreen s = ArrivalButtons(f);
  s.entries = {{&f.Text2[0], "10", "12"}, {&f.Text4[0], "0.6665", "0.7"}, {&f.Text2[1], "30", "25"},
               {&f.Text4[1], "0.5", "0.45"}, {&f.Text1, "180", "200"},     {&f.Text5, "1000", "1100"},
               {&f.Text6, "10", "12"},       {&f.Text7, "3", "2"},         {&f.Text8, "4", "3"}};
  s.options = {{&f.Option3, &f.Option4}, {&f.Option8, &f.Option7}, {&f.Option31, &f.Option30}};
  s.refused = {&f.Text6, "-1000", "10"};  // the bracket of the intensity negative
  s.results = {&f.Label19};
  return s;
}

// The PWRI formula: every value its fields take is computed, so it refuses none.
ToolScreen PwriArrival(tools::TdokenForm& f) {
  ToolScreen s = ArrivalButtons(f);
  s.entries = {{&f.Text1, "1500.005", "1200"}, {&f.Text2, "10.005", "12"}};
  s.options = {{&f.Option4, &f.Option3}};
  s.results = {&f.Label12, &f.Label6, &f.Label19, &f.Label11, &f.Label14};
  return s;
}

// A reach screen: t1 finer than its box and two reaches of `reaches` (a row's cells from column 1);
// refused when every reach is deleted, unless `refusedCell` (typed there) refuses the case.
std::function<ToolScreen(tools::ArrivalReachScreen&)> ReachArrival(std::vector<std::vector<std::pair<const char*, const char*>>> reaches,
                                                                   std::optional<CellEntry> refusedCell = {}) {
  return [reaches, refusedCell](tools::ArrivalReachScreen& f) {
    ToolScreen s = ArrivalButtons(f);
    s.entries = {{&f.Text1, "5.5", "7"}};  // three characters: a half its box rounds away
    for (size_t r = 0; r < reaches.size(); ++r)
      for (size_t c = 0; c < reaches[r].size(); ++c)
        s.cells.push_back({&f.fa, static_cast<long>(r), static_cast<long>(c + 1), reaches[r][c].first, reaches[r][c].second});
    if (refusedCell) {
      CellEntry refused = *refusedCell;
      refused.grid = &f.fa;
      s.refuse = [refused](vb::ScreenDriver& ui) { EnterCell(ui, refused, refused.value); };
      s.putBack = [refused](vb::ScreenDriver& ui) { EnterCell(ui, refused, refused.other); };
    } else {
      s.refuse = [&f, n = reaches.size()](vb::ScreenDriver& ui) {
        f.fa.Select(0, 1);
        ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);  // the first reach is the current one
        for (size_t i = 0; i < n; ++i) ui.Click(f.Command9);
      };
      s.putBack = [cells = s.cells](vb::ScreenDriver& ui) {
        for (const CellEntry& c : cells) EnterCell(ui, c, c.value);
      };
    }
    s.results = {&f.Label12, &f.Label17, &f.Label18, &f.Label19};
    return s;
  };
}

// The non-uniform flow of three rectangular sections; each opening starts from no sections. Its
// table holds inputs only, the profile goes to the print: no result shows on the screen.
ToolScreen NonUniformFlow(tools::FutoryuKeisanForm& f) {
  ToolScreen s;
  s.form = &f;
  s.entries = {{&f.Text1, "3", "4"}, {&f.Text4, "1.005", "1.2"}};
  const char* sections[3][7] = {{"0", "10", "0.03005", "20.0005", "10.0005", "3", "3"},
                                {"100.0005", "10.1005", "0.03", "20", "10", "3.0005", "3"},
                                {"200.5", "10.2", "0.03", "20", "10", "3", "3"}};
  const char* others[7] = {"", "9.95", "0.035", "22", "12", "3.5", "3.5"};
  for (long r = 1; r <= 3; ++r)
    for (long c = 2; c <= 8; ++c)
      s.cells.push_back({&f.fa, r, c, sections[r - 1][c - 2], c == 2 ? std::to_string(100 * r - 50) : others[c - 2]});
  s.options = {{&f.Option3, &f.Option4}, {&f.Option1, &f.Option2}};
  // a level bed has no normal depth to start from
  const CellEntry beds[2] = {{&f.fa, 2, 3, "10", "10.1005"}, {&f.fa, 3, 3, "10", "10.2"}};
  s.refuse = [beds](vb::ScreenDriver& ui) {
    for (const CellEntry& c : beds) EnterCell(ui, c, c.value);
  };
  s.putBack = [beds](vb::ScreenDriver& ui) {
    for (const CellEntry& c : beds) EnterCell(ui, c, c.other);
  };
  // a double click on a cell opens the section panel, whose fields the pass goes through too
  s.passed = [&f](vb::ScreenDriver& ui) { ui.Click(f.Command2); };
  s.compute = &f.Command21;  // computes and shows the preview
  s.print = &f.Command21;
  s.menu = &f.Command20;
  return s;
}

// The sediment removed every year: a new input, the method, its input screen; its next button
// prints and goes to the save screen.
void YearlySediment(vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
  NewInputAndNoSave(ui);
  ChooseOn<tools::PtaisashuruiForm>(ui, &tools::PtaisashuruiForm::Option2);
  On<tools::PtaisajokyoForm>([](tools::PtaisajokyoForm& f) {
    ToolScreen s;
    s.form = &f;
    // the item count first: it shows the items' fields
    s.entries = {{&f.Text1, "2", "1"},           {&f.Text2, "5", "10"},       {&f.Text3[0], "開発地", "宅地"},
                 {&f.Text3[1], "山林", "畑"},     {&f.Text4[0], "150.6665", "100"}, {&f.Text4[1], "80.5", "90"},
                 {&f.Text5[0], "2.0005", "3"},   {&f.Text5[1], "1.15", "2"}};
    // no print turns the page numbers off too, and printing again keeps them off: they are put back after
    s.options = {{&f.Option1, &f.Option2}, {&f.Option5, &f.Option6}};
    s.refused = {&f.Text1, "3", "2"};  // a third item without its area
    s.results = {&f.Label13, &f.Label14, &f.Label15, &f.Label22};
    s.compute = &f.Command2;
    s.print = &f.Command21;
    s.menu = &f.Command21;
    return s;
  })(ui, body);
}

// The probability rainfall: a new input, the records of two durations over fifteen years (amounts
// finer than their cells show); 次画面 computes and shows the results screen, whose 次画面 goes to
// the print options, which print and go to the save screen. The years' field opens once the
// durations are typed; the second duration's records are on a page of their own.
std::string RainDate(int year) { return "S" + std::to_string(44 + year) + ".07.01"; }
std::string RainAmount(int duration, int year) {
  // a thousandth where the cell shows hundredths, on every other year
  const int thousandths = duration == 1 ? 10000 + (year * year % 17) * 1500 + (year % 2) * 5
                                        : 30000 + (year * 7 % 19) * 2250 + (year % 2) * 5;
  return std::to_string(thousandths / 1000) + "." + std::to_string(1000 + thousandths % 1000).substr(1);
}

void ProbabilityRainfall(vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
  NewInputAndNoSave(ui);
  auto back = std::make_shared<bool>(false);  // the results of an earlier case: back to the input
  ui.OnModal<tools::RitkotaeForm>([&ui, back](tools::RitkotaeForm& f) {
    if (std::exchange(*back, false)) {
      ui.Click(f.Command20);
    } else {
      KeepScreen(f);
      ui.Click(f.Command21);
    }
    if (f.Loaded()) f.Unload();
  });
  ui.OnModal<::ui::RitprintForm>([&ui](::ui::RitprintForm& f) {
    ui.Click(f.Option1);  // the results printed
    ui.Click(f.Command21);
    if (f.Loaded()) f.Unload();
  });
  const std::function<ToolScreen(tools::RitInputForm&)> describe = [](tools::RitInputForm& f) {
    ToolScreen s;
    s.form = &f;
    s.entries = {{&f.Text1, "2", "3"}, {&f.Text2, "15", "16"}};
    s.cells = {{&f.fa, 1, 1, "10", "20"}, {&f.fa, 2, 1, "60", "120"}};
    for (int i = 1; i <= 15; ++i) {
      s.cells.push_back({&f.fb, i, 1, RainDate(i), "S30.01.01"});
      s.cells.push_back({&f.fb, i, 2, RainAmount(1, i), "55.5"});
    }
    s.beforeCells = [&f](vb::ScreenDriver& ui) {
      EnterCell(ui, {&f.fa, 1, 1, "", ""}, "10");
      EnterCell(ui, {&f.fa, 2, 1, "", ""}, "60");
      EnterIn(ui, f.Text2, "15");
      ui.Click(f.Command2);  // ▶ the 60 minutes
      for (int i = 1; i <= 15; ++i) {
        EnterCell(ui, {&f.fb, i, 1, "", ""}, RainDate(i));
        EnterCell(ui, {&f.fb, i, 2, "", ""}, RainAmount(2, i));
      }
      ui.Click(f.Command1);  // ◀ back to the 10 minutes
    };
    s.options = {{&f.Option3, &f.Option4}, {&f.Option1, &f.Option2}, {&f.Option6, &f.Option5},
                 {&f.Option12, &f.Option11}, {&f.Option10, &f.Option7}};
    // a year of the 10 minutes without its amount
    const CellEntry missing{&f.fb, 3, 2, "0", RainAmount(1, 3)};
    s.refuse = [missing](vb::ScreenDriver& ui) { EnterCell(ui, missing, missing.value); };
    s.putBack = [missing](vb::ScreenDriver& ui) { EnterCell(ui, missing, missing.other); };
    s.computeLeaves = true;
    s.compute = &f.Command21;
    s.print = &f.Command21;
    s.menu = &f.Command21;
    return s;
  };
  // The earlier case: the other options and the odd years' amounts of the 10 minutes, computed;
  // the screen shown again takes the case.
  std::function<bool(vb::ScreenDriver&, tools::RitInputForm&)> earlier;
  if (gridVisit.earlierRun)
    earlier = [describe, back, done = std::make_shared<bool>(false)](vb::ScreenDriver& ui, tools::RitInputForm& f) {
      if (std::exchange(*done, true)) return false;
      const ToolScreen s = describe(f);
      for (const Entry& e : s.entries)
        if (e.box->Enabled()) EnterIn(ui, *e.box, e.value);
      s.beforeCells(ui);
      for (const CellEntry& c : s.cells)
        EnterCell(ui, c, c.grid == &f.fb && c.col == 2 && c.row % 2 == 1 ? c.other : c.value);
      for (const auto& [chosen, other] : s.options) ui.Click(*other);
      *back = true;
      ui.Click(*s.compute);
      EXPECT_FALSE(*back) << "the earlier case computed: " << (ui.MessageTexts().empty() ? "" : ui.MessageTexts().back());
      return true;
    };
  On<tools::RitInputForm>(describe, earlier)(ui, body);
}

const Tool kTools[] = {
    {"SimpleKind1", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command8; }, {0}, SimpleKind(1), true},
    {"SimpleKind2", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command8; }, {0}, SimpleKind(2), true},
    {"Oorfis", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command10; }, {2},
     On<tools::OorfisForm>([](tools::OorfisForm& f) {
       ToolScreen s;
       s.form = &f;
       s.entries = {{&f.Text1, "2", "2.5"},
                    {&f.Text2, "0.5", "0.4"},
                    {&f.Text3, "1.2", "1.15"},
                    {&f.Text4, "0.6665", "0.6"},
                    {&f.Text5, "1", "2"},
                    {&f.Text6, "2", "3"}};
       s.options = {{&f.Option1, &f.Option2}};
       s.refused = {&f.Text1, "0.6", "2"};  // 0.1 m of depth: too shallow
       s.results = {&f.Label19[0], &f.Label19[1], &f.Label19[2]};
       s.compute = &f.Command2;
       s.print = &f.Command21;
       s.menu = &f.Command20;
       return s;
     })},
    {"Kouzibaki", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command14; }, {7, 8, 9},
     On<tools::KouzibakiForm>([](tools::KouzibakiForm& f) {
       ToolScreen s = Spillway(f, false);
       s.options.push_back({&f.Option1, &f.Option2});
       s.results.insert(s.results.end(), {&f.Label45, &f.Label59, &f.Label5, &f.Label54, &f.Label46, &f.Label53});
       return s;
     })},
    {"EtsuryuZeki", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command4; }, {7, 8, 9},
     On<tools::EtsuryuZekiForm>([](tools::EtsuryuZekiForm& f) { return Spillway(f, true); })},
    {"Ikyodo1", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command12[0]; }, {4},
     [](vb::ScreenDriver& ui, std::function<void(ToolScreen&)> body) {
       // the method first (split at the junction), then the two formulas
       ChooseOn<tools::Ikyodo1Form>(ui, &tools::Ikyodo1Form::Option1);
       On<tools::Ikyodo1inputForm>([](tools::Ikyodo1inputForm& f) {
         ToolScreen s;
         s.form = &f;
         s.entries = {{&f.Text1, "1440", "720"}, {&f.Text11, "180", "120"}, {&f.Text2, "6000", "5000"},
                      {&f.Text3, "30", "25"},    {&f.Text4, "3", "2"},       {&f.Text5, "4", "3"},
                      {&f.Text6, "1500", "1400"}, {&f.Text7, "10", "12"},     {&f.Text8, "1", "2"},
                      {&f.Text9, "2", "3"},      {&f.Text14, "5", "10"}};
         s.refused = {&f.Text14, "2000", "5"};  // a pitch beyond the duration: no point to fit
         s.results = {&f.Label9, &f.Label16};
         s.compute = &f.Command3;
         s.print = &f.Command21;
         s.menu = &f.Command4;
         return s;
       })(ui, body);
     }},
    {"Ikyodo2", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command12[1]; }, {5},
     On<tools::Ikyodo2Form>([](tools::Ikyodo2Form& f) {
       ToolScreen s;
       s.form = &f;
       s.entries = {{&f.Text1, "1440", "720"}, {&f.Text2, "5000", "6000"}, {&f.Text3, "40", "30"},
                    {&f.Text4, "2", "1"},      {&f.Text5, "3", "2"},       {&f.Text14, "10", "5"}};
       s.options = {{&f.Option1, &f.Option2}};
       s.refused = {&f.Text14, "2000", "10"};  // a pitch beyond the duration: no point to fit
       s.results = {&f.Label9, &f.Label16};
       s.compute = &f.Command3;
       s.print = &f.Command21;
       s.menu = &f.Command20;
       return s;
     })},
    {"DesignInfiltration", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command13; }, {6},
     DesignInfiltration, true},
    {"KadoyaArrival", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command9; }, {1},
     Arrival<tools::TkadoyaForm>(&tools::TimeshuruiForm::Option5, KadoyaArrival)},
    {"UniformVelocityArrival", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command9; }, {1},
     Arrival<tools::TtokrabenForm>(&tools::TimeshuruiForm::Option1, ReachArrival({{{"100.005", "120"}, {"1.15", "1.2"}},
                                                    {{"250.5", "200"}, {"0.6665", "0.7"}}}))},
    {"KravenArrival", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command9; }, {1},
     Arrival<tools::TtokrabenForm>(&tools::TimeshuruiForm::Option2, ReachArrival({{{"1000.005", "900"}, {"10.005", "7"}},
                                                    {{"500.5", "600"}, {"2.0005", "8"}}}))},
    // a reach without a fall before the last one has no Rziha time
    {"RzihaArrival", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command9; }, {1},
     Arrival<tools::TrucihaForm>(&tools::TimeshuruiForm::Option3, ReachArrival({{{"1000.005", "900"}, {"10.005", "7"}, {"1", "2"}},
                                                  {{"500.5", "600"}, {"2.0005", "8"}, {"2", "1"}}},
                                                 CellEntry{nullptr, 0, 2, "0", "10.005"}))},
    {"PwriArrival", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command9; }, {1},
     Arrival<tools::TdokenForm>(&tools::TimeshuruiForm::Option4, PwriArrival)},
    {"NonUniformFlow", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command17; }, {},
     On<tools::FutoryuKeisanForm>(NonUniformFlow), true},
    {"SimpleKind4", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command8; }, {0}, SimpleKind(4), true},
    {"SimpleKind5", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command8; }, {0}, SimpleKind(5), true},
    {"SimpleKind3OnSite", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command8; }, {0},
     SimpleKind(3, true), true},
    {"SimpleKind3OffSite", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command8; }, {0},
     SimpleKind(3, false), true},
    {"SedimentYearly", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command11; }, {3}, YearlySediment,
     true},
    {"ProbabilityRainfall", [](ZSonotaKeisanForm& m) -> vb::CommandButton& { return m.Command16; }, {10},
     ProbabilityRainfall, true},
};

enum class History { Fresh, InputsBack, OptionsBack, RefusedThenBack, Reopened, AfterAnother, FocusPassed };

const char* NameOf(History h) {
  switch (h) {
    case History::Fresh: return "fresh";
    case History::InputsBack: return "each input changed and changed back";
    case History::OptionsBack: return "each option switched and back";
    case History::RefusedThenBack: return "a refused calculation, then the inputs put back";
    case History::Reopened: return "the tool closed and reopened";
    case History::AfterAnother: return "another tool's case computed first";
    case History::FocusPassed: return "focus passed through every field without an edit";
  }
  return "";
}

class SingleCalculationHistory : public apptest::AppTest, public ::testing::WithParamInterface<Tool> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    UseRealScreens();  // the whole road of each tool
    apptest::OnePond();
    singlemenutest::MenuOpenedFresh();
    FormulaBDigits = 1;
    DefaultIntensityStandard = 0;
    PrintRequested = 1;
    PrintPreviewMaximized = 1;
  }

  // Opens the menu and the tool, runs `inTool` on its screen before it is computed, prints and
  // goes back to the menu; what every place shows then.
  Fingerprint Visit(const Tool& tool, const std::function<void(vb::ScreenDriver&, ToolScreen&)>& inTool, bool typeCase = true) {
    Fingerprint fp;
    gridVisit.screen.clear();
    vb::ScreenDriver ui;
    ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
      fp.toolPrint = DocTexts(k.Printer1.Doc());
      ui.Click(k.Cancel);
    });
    tool.onScreen(ui, [&](ToolScreen& s) {
      if (typeCase) TypeCase(ui, s);
      ui.ClearRecord();  // a field typed before the others the calculation needs may say so
      if (inTool) inTool(ui, s);
      if (s.computeLeaves) fp.screen = ScreenTexts(*s.form);
      ui.Click(*s.compute);
      if (!s.computeLeaves) fp.screen = ScreenTexts(*s.form);
      EXPECT_TRUE(ui.MessageTexts().empty()) << tool.name << ": " << ui.MessageTexts().front();
      if (s.form->Loaded()) ui.Click(*s.print);
      if (s.form->Loaded()) ui.Click(*s.menu);
    });
    ui.ShowModal<ZSonotaKeisanForm>(tools::ZSonotaKeisan, [&](ZSonotaKeisanForm& m) {
      ui.Click(tool.button(m));
      for (int i : tool.summaryRows) fp.summary.push_back(m.Label11[i].Caption());
      fp.menuPrint = DocTexts(m.Printer2.Doc());
      ui.Click(m.Command21);
    });
    fp.screen.insert(fp.screen.end(), gridVisit.screen.begin(), gridVisit.screen.end());
    return fp;
  }
  static void TypeCase(vb::ScreenDriver& ui, ToolScreen& s) {
    for (auto& [chosen, other] : s.options) ui.Click(*chosen);
    for (const Entry& e : s.entries)
      if (e.box->Visible() && e.box->Enabled()) Enter(ui, *e.box, e.value);
    if (s.beforeCells) s.beforeCells(ui);
    for (const CellEntry& c : s.cells) EnterCell(ui, c, c.value);
  }
  // A calculation between two steps of a history, where the screen stays for it.
  static void ComputeBetween(vb::ScreenDriver& ui, const ToolScreen& s) {
    if (!s.computeLeaves) ui.Click(*s.compute);
  }

  Fingerprint After(const Tool& tool, History h) {
    switch (h) {
      case History::Fresh: break;
      case History::InputsBack: {
        gridVisit.changeBack = gridVisit.earlierRun = true;
        const Fingerprint fp = Visit(tool, [](vb::ScreenDriver& ui, ToolScreen& s) {
          for (const Entry& e : s.entries) {
            if (!e.box->Visible()) continue;
            Enter(ui, *e.box, e.other);
            ComputeBetween(ui, s);
            Enter(ui, *e.box, e.value);
          }
          for (const CellEntry& c : s.cells) {
            EnterCell(ui, c, c.other);
            ComputeBetween(ui, s);
            EnterCell(ui, c, c.value);
          }
          ui.ClearRecord();
        });
        gridVisit.changeBack = gridVisit.earlierRun = false;
        return fp;
      }
      case History::OptionsBack: {
        gridVisit.earlierRun = true;
        const Fingerprint fp = Visit(tool, [](vb::ScreenDriver& ui, ToolScreen& s) {
          for (auto& [chosen, other] : s.options) {
            ui.Click(*other);
            ComputeBetween(ui, s);
            ui.Click(*chosen);
            // a field the other option showed in the chosen one's place takes the case's value again
            for (const Entry& e : s.entries)
              if (e.box->Visible()) Enter(ui, *e.box, e.value);
          }
          ui.ClearRecord();
        });
        gridVisit.earlierRun = false;
        return fp;
      }
      case History::RefusedThenBack: {
        gridVisit.earlierRun = true;
        const Fingerprint fp = Visit(tool, [](vb::ScreenDriver& ui, ToolScreen& s) {
          ComputeBetween(ui, s);
          if (!s.refuse && !s.refused.box) return;
          if (s.refuse)
            s.refuse(ui);
          else
            Enter(ui, *s.refused.box, s.refused.value);
          ui.ClearRecord();
          ui.Click(*s.compute);
          EXPECT_FALSE(ui.MessageTexts().empty()) << "the case is refused";
          for (const vb::Label* l : s.results)
            EXPECT_FALSE(l->EffectivelyVisible() && HasDigit(l->Caption()))
                << NameOf(*l) << " shows \"" << l->Caption() << "\" after a refusal";
          for (const vb::TextBox* b : s.resultBoxes)
            EXPECT_FALSE(b->EffectivelyVisible() && HasDigit(b->Text()))
                << NameOf(*b) << " shows \"" << b->Text() << "\" after a refusal";
          if (s.putBack)
            s.putBack(ui);
          else
            Enter(ui, *s.refused.box, s.refused.other);
          ui.ClearRecord();
        });
        gridVisit.earlierRun = false;
        return fp;
      }
      case History::Reopened:
        Visit(tool, {});
        return Visit(tool, {}, tool.newInput);
      case History::AfterAnother: {
        // the inlet section before the others, the spillway before the inlet section
        const Tool& other = std::string(tool.name) == kTools[2].name ? kTools[3] : kTools[2];
        Visit(other, {});
        return Visit(tool, {});
      }
      case History::FocusPassed: {
        gridVisit.passCells = gridVisit.earlierRun = true;
        const Fingerprint fp = Visit(tool, [](vb::ScreenDriver& ui, ToolScreen& s) {
          ComputeBetween(ui, s);
          for (const CellEntry& c : s.cells) PassCell(ui, *c.grid, c.row, c.col);
          std::vector<vb::Control*> order(s.form->Controls().begin(), s.form->Controls().end());
          std::stable_sort(order.begin(), order.end(),
                           [](const vb::Control* a, const vb::Control* b) { return a->TabIndex() < b->TabIndex(); });
          for (vb::Control* c : order)
            if (dynamic_cast<vb::TextBox*>(c) && c->EffectivelyVisible() && c->EffectivelyEnabled()) ui.Focus(*c);
          if (s.passed) s.passed(ui);
          ui.Focus(*s.compute);
          ui.ClearRecord();
        });
        gridVisit.passCells = gridVisit.earlierRun = false;
        return fp;
      }
    }
    return Visit(tool, {});
  }
};

std::string ShardName(const ::testing::TestParamInfo<Tool>& info) { return info.param.name; }
void PrintTo(const Tool& tool, std::ostream* os) { *os << tool.name; }

TEST_P(SingleCalculationHistory, EveryHistoryGivesTheFreshFigures) {
  const Tool& tool = GetParam();
  const Fingerprint fresh = After(tool, History::Fresh);
  ASSERT_FALSE(fresh.toolPrint.empty()) << "the tool printed";
  ASSERT_FALSE(fresh.menuPrint.empty()) << "the menu's preview";
  if (!tool.summaryRows.empty())
    ASSERT_TRUE(std::any_of(fresh.summary.begin(), fresh.summary.end(), HasDigit)) << "the menu's summary";
  for (History h : {History::InputsBack, History::OptionsBack, History::RefusedThenBack, History::Reopened,
                    History::AfterAnother, History::FocusPassed, History::Fresh}) {
    SCOPED_TRACE(NameOf(h));
    EXPECT_EQ(FirstDifference(fresh, After(tool, h)), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, SingleCalculationHistory, ::testing::ValuesIn(kTools), ShardName);

}  // namespace
