/*
 * Lets the user pick one of five calculation kinds, stores the choice in SimpleCalcType and
 * SimpleOnSite, and opens the input screen belonging to it. An option click changes the shared
 * values at once, so Next only has to read them. Loading works the other way round: the stored
 * kind selects its option, and that option's click brings the site frames into line. Next also
 * ties the shared facility rows to one kind before the next screen uses them.
 */
#include "tools/gkanshurui.h"

#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/show_screen.h"

namespace tools {

using namespace model;

namespace {
// Opened by the level-volume table's approximate-volume button.
bool FromLevelTable() { return LevelVolumeToolCall == 9; }
}  // namespace

GkanshuruiForm::GkanshuruiForm() : KindChoiceForm("Gkanshurui", nullptr, 10800) {
  const vb::Long cyan = vb::RGB(128, 255, 255);
  Frame1.SetCaption("計算の種類");
  Frame1.SetForeColor(vb::RGB(0, 0, 255));
  Frame1.Move(1200, 1500, 8400, 4700);
  Label1.SetCaption("浸透施設等設置技術指針");
  Label1.Move(240, 360, 4000, 300);
  Option1.SetCaption("貯留施設の単独計算");
  Option1.Move(360, 760, 4200, 360);
  Frame2.Move(4800, 640, 3360, 560);
  Option6.SetCaption("オンサイト");
  Option6.Move(120, 160, 1500, 320);
  Option7.SetCaption("オフサイト");
  Option7.Move(1740, 160, 1500, 320);
  Option2.SetCaption("浸透施設の単独計算");
  Option2.Move(360, 1360, 4200, 360);
  Option3.SetCaption("貯留施設と浸透施設との併用計算");
  Option3.Move(360, 1960, 4200, 360);
  Label2.SetCaption("防災調節池等技術基準");
  Label2.Move(240, 2800, 4000, 300);
  Option4.SetCaption("貯留・浸透施設との併用計算（貯留・浸透施設を併用）");
  Option4.Move(360, 3200, 7800, 360);
  Option5.SetCaption("貯留・浸透施設との併用計算（浸透施設を併用）");
  Option5.Move(360, 3800, 7800, 360);
  // Frame3 is a child of the form, so Frame1's origin is added to its offsets: 1200 + 4800 = 6000
  // across and 1500 + 1840 = 3340 down. When Frame1 moves, these two sums must follow.
  Frame3.Move(1200 + 4800, 1500 + 1840, 3360, 560);
  Option8.SetCaption("オンサイト");
  Option8.Move(120, 160, 1500, 320);
  Option9.SetCaption("オフサイト");
  Option9.Move(1740, 160, 1500, 320);
  for (vb::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5}) o->SetBackColor(cyan);
  ui::PlaceFootRow(Command1, Command4, Command20, Command21, "前画面", "次画面", {4200, 8520, 1440, 480, 1560});

  Option1.Click = [this] { ChooseKind(1); };
  Option2.Click = [this] { ChooseKind(2); };
  Option3.Click = [this] { ChooseKind(3); };
  Option4.Click = [this] { ChooseKind(4); };
  Option5.Click = [this] { ChooseKind(5); };
  Option6.Click = Option8.Click = [] { SimpleOnSite = 1; };
  Option7.Click = Option9.Click = [] { SimpleOnSite = 2; };
  Command1.Click = [this] { Leave(1, false, "FileDialog"); };
  Command20.Click = [this] { Leave(1, FromLevelTable(), "FileDialog"); };
  Command4.Click = [this] { Leave(0, false, nullptr); };
  Command21.Click = [this] { Next(); };
}

// Keeps SimpleOnSite in step with the kind: 1 or 2 for kinds 1 and 3, and 0 for the others. Going
// from kind 1 to kind 3 keeps the site chosen, while a detour through kind 2 resets it, so the
// next site kind starts on-site.
void GkanshuruiForm::ChooseKind(int kind) {
  SimpleCalcType = static_cast<vb::Integer>(kind);
  const bool site = kind == 1 || kind == 3;
  if (site) {
    if (SimpleOnSite == 0) SimpleOnSite = 1;
  } else {
    SimpleOnSite = 0;
  }
  Frame2.SetVisible(kind == 1);
  Frame3.SetVisible(kind == 3);
  if (kind == 1) (SimpleOnSite == 1 ? Option6 : Option7).SetValue(true);
  if (kind == 3) (SimpleOnSite == 1 ? Option8 : Option9).SetValue(true);
}

void GkanshuruiForm::Form_Load() {
  KindChoiceForm::Form_Load();
  SetCaption(SimpleWindowCaption);
  if (SimpleCalcType == 0) SimpleCalcType = 1;
  vb::OptionButton* kinds[5] = {&Option1, &Option2, &Option3, &Option4, &Option5};
  // The range test guards the array index. A stored kind outside 1 to 5 selects no option, so no
  // click runs and both site frames have to be hidden here.
  if (SimpleCalcType >= 1 && SimpleCalcType <= 5) {
    kinds[SimpleCalcType - 1]->SetValue(true);  // runs the kind's click
  } else {
    Frame2.SetVisible(false);
    Frame3.SetVisible(false);
  }
  Command1.SetVisible(!FromLevelTable());
  Command4.SetVisible(!FromLevelTable());
  Option1.SetTabIndex(0);
  Option2.SetTabIndex(1);
  Option3.SetTabIndex(2);
  Option4.SetTabIndex(3);
  Command21.SetTabIndex(4);
  Command20.SetTabIndex(5);
  Command4.SetTabIndex(6);
  Command1.SetTabIndex(7);
}

// With keepLeaving the leaving value stays unset instead of becoming -1; only the previous-screen
// button asks for that, when the level-volume table opened this screen. A null next becomes an
// empty name.
void GkanshuruiForm::Leave(int skip, bool keepLeaving, const char* next) {
  std::optional<vb::Integer> leaving;
  if (!keepLeaving) leaving = -1;
  LeaveChain(*this, {4, static_cast<vb::Integer>(skip), leaving, false, next ? next : ""});
}

void GkanshuruiForm::Next() {
  const vb::Integer kind = SimpleCalcType;
  // The rows of another kind mean other things: the chosen kind starts from none.
  if (SimpleRowsKind != kind) {
    // A tag of 0 means the rows belong to no kind yet, so they are kept and merely tagged. Rows
    // tagged 4 are cleared when kind 5 is chosen; choosing 4 again leaves them alone.
    if (SimpleRowsKind != 0) ClearSimpleFacilityRows();
    SimpleRowsKind = kind;
  }
  const char* next = kind == 1 || kind == 2 || kind == 4 ? "Gkaninp"
                     : kind == 3                         ? "Gteigenryoff"
                     : kind == 5                         ? "Gteigenryos"
                                                         : "";
  LeaveChain(*this, {4, 1, 0, false, next});
}

}  // namespace tools
