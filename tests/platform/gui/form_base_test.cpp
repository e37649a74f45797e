/*
 * Checks the form base through bare line-edit controls: the order of load, activation, focus and
 * unload events, a quit issued while a form unloads, and where controls declared by a base class
 * end up. In the first test the form's handlers append to a log the form itself holds, and the
 * expected sequences are read back from it. Since log and load counter are members, a fresh
 * instance starts with both empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace {

using namespace vb;

// A bare control on the base alone, so that the base is tested apart from the concrete controls.
class Field : public Control {
 public:
  explicit Field(Container& c, const String& name = {}) : Control(c, new QLineEdit, name) {}
};

struct Log {
  std::vector<std::string> lines;
  void operator()(const std::string& s) { lines.push_back(s); }
};

class BaseForm : public Form {
 public:
  BaseForm() : Form("BaseForm") {
    A.Move(120, 120, 1500, 300);
    B.Move(120, 600, 1500, 300);
    A.GotFocus = [this] { log("A.GotFocus"); };
    A.LostFocus = [this] { log("A.LostFocus"); };
    B.GotFocus = [this] { log("B.GotFocus"); };
    B.LostFocus = [this] { log("B.LostFocus"); };
    // Index 1 is left out on purpose: the test asks for that gap as well as for 7, past the end.
    Arr.Load(0, *this);
    Arr.Load(2, *this);
    Arr.GotFocus = [this](Integer i) { log("Arr(" + std::to_string(i) + ").GotFocus"); };
  }
  Field A{*this, "A"};
  Field B{*this, "B"};
  ControlArray<Field> Arr{"Arr"};
  Log log;
  int loads = 0;

 protected:
  void Form_Load() override { ++loads; log("Load"); }
  void Form_Activate() override { log("Activate"); }
  void Form_Unload(Integer&) override { log("Unload"); }
};

TEST(FormBase, LoadShowFocusAndUnload) {
  UiService::Instance().SetScripted(true);
  FormRef<BaseForm> ref;
  ref->Show();
  ASSERT_TRUE(ref.Loaded());
  EXPECT_EQ(ref->loads, 1);
  // Activate comes before the first focus event, and the focus lands on A, the control declared
  // first.
  EXPECT_EQ(ref->log.lines, (std::vector<std::string>{"Load", "Activate", "A.GotFocus"}));
  ref->B.SetFocus();
  EXPECT_EQ(ref->log.lines.back(), "B.GotFocus");
  EXPECT_EQ(ref->log.lines[ref->log.lines.size() - 2], "A.LostFocus");
  ref->Arr[2].SetFocus();
  EXPECT_EQ(ref->log.lines.back(), "Arr(2).GotFocus");
  EXPECT_THROW(ref->Arr[1], RuntimeError);
  try {
    ref->Arr[7];
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), ErrSubscript);
  }
  ref->B.SetVisible(false);
  // The focus is on Arr(2) here, so an unchanged count shows that neither a LostFocus nor a
  // GotFocus ran.
  const size_t n = ref->log.lines.size();
  ref->B.SetFocus();
  EXPECT_EQ(ref->log.lines.size(), n);
  ref->Unload();
  EXPECT_FALSE(ref.Loaded());
  QCoreApplication::processEvents();
  ref->Show();
  EXPECT_EQ(ref->loads, 1);  // a fresh instance
  ref->Unload();
  QCoreApplication::processEvents();
}

}  // namespace

// The application's quit asks every window to close; a window whose form is unloading (the quit came
// from its unload handler) must let go, or the quit is cancelled and the process lives on.
TEST(FormBase, QuitFromInsideAnUnloadHandlerEndsTheEventLoop) {
  class QuittingForm : public Form {
   protected:
    void Form_Unload(Integer&) override { QCoreApplication::quit(); }
  };
  UiService::Instance().SetScripted(true);
  FormRef<QuittingForm> ref;
  ref->Show();
  bool timedOut = false;
  // The unload has to happen inside exec(), because a quit made before the loop runs has no
  // effect.
  QTimer::singleShot(0, qApp, [&] { ref->Unload(); });
  QTimer limit;  // ends with the test
  limit.setSingleShot(true);
  // Exit code 1 separates a timeout from the quit's 0, and keeps a surviving loop from hanging the
  // test.
  QObject::connect(&limit, &QTimer::timeout, [&] { timedOut = true; QCoreApplication::exit(1); });
  limit.start(3000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(ref.Loaded());
  UiService::Instance().SetScripted(false);
}

namespace {

// Controls a base class creates before the screen's own, given the place where the screen
// declares them.
class EarlyBase : public Form {
 public:
  EarlyBase() : Form("Late") {}
  Field Early1{*this, "Early1"};
  Field Early2{*this, "Early2"};
  std::vector<Control*> early{&Early1, &Early2};
};

class LateForm : public EarlyBase {
 public:
  Field First{*this, "First"};
  // Members are built in declaration order, so this constructor runs after First and before Last.
  // The base's Early1 and Early2 already exist by then and are moved behind First; Last is then
  // created after them. Moving this member would change the resulting order.
  struct Here {
    explicit Here(EarlyBase& f) { f.MoveToCreationEnd(f.early); }
  } here{*this};
  Field Last{*this, "Last"};
};

}  // namespace

TEST(FormBase, ControlsMovedToTheCreationEndStandAsIfCreatedThere) {
  LateForm f;
  std::vector<std::string> names, tabs, stack, kids;
  for (Control* c : f.Controls()) names.push_back(c->Name());
  for (Control* c : f.Controls()) tabs.push_back(c->Name() + "=" + std::to_string(c->TabIndex()));
  for (Control* c : f.Children()) kids.push_back(c->Name());
  // Qt keeps child widgets in stacking order, so this checks the real widgets as well as the
  // form's own lists.
  for (QObject* o : f.ClientWidget()->children())
    for (Control* c : f.Controls())
      if (c->Widget() == o) stack.push_back(c->Name());
  const std::vector<std::string> order{"First", "Early1", "Early2", "Last"};
  EXPECT_EQ(names, order);
  EXPECT_EQ(kids, order);
  EXPECT_EQ(stack, order);
  EXPECT_EQ(tabs, (std::vector<std::string>{"First=0", "Early1=1", "Early2=2", "Last=3"}));
}
