/*
 * Builds a line-based text picture of the visible windows and keeps it in ui.txt in a given
 * folder, where another process can poll it. UiDumpText walks the loaded forms and then the other
 * top-level widgets, and small helpers append their lines to one shared stream. UiDumper decides
 * when to take a picture: shortly after input events, on a slower repeating timer, and when its
 * UiSync reports that a marker has been handled. A picture equal to the last one written is
 * dropped. Window origins are cached in g_origins, which is cleared at the start of each picture.
 */
#include "platform/forms/ui_dump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/textbox.h"
#include "platform/forms/ui_sync.h"
#include "platform/grid/flex_grid.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/printer_control.h"

namespace vb {
namespace {

// One line per item: quotes and line breaks inside texts are escaped so that a reader can split
// fields at blanks outside quotes.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += ch;
    }
  }
  return out + "\"";
}

std::string Rect(const QRect& r) {
  std::ostringstream os;
  os << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height();
  return os.str();
}

// The windows' places as the X server has them, asked once per picture.
std::map<const QWidget*, QPoint> g_origins;

// Adds the widget's offset inside its window to the window's origin, so all widgets of one window
// are placed from the same server answer. Null or hidden widgets give a default QRect, which
// prints as 0 0 0 0.
QRect ScreenRect(const QWidget* w) {
  if (!w || !w->isVisible()) return {};
  const QWidget* top = w->window();
  auto it = g_origins.find(top);
  if (it == g_origins.end()) it = g_origins.emplace(top, UiSync::ScreenOrigin(*top)).first;
  return QRect(it->second + w->mapTo(top, QPoint(0, 0)), w->size());
}

// A negative index means the control carries none: the id is then Form.Name, while index 2 gives
// Form.Name[2].
std::string ControlId(const Control& c) {
  std::string id = c.Parent().Name() + "." + c.Name();
  if (c.Index() >= 0) id += "[" + std::to_string(c.Index()) + "]";
  return id;
}

void DumpGrid(std::ostringstream& os, const std::string& id, const FlexGrid& g) {
  // Reading TopRow also brings the grid's layout and scroll position up to date, which
  // CellScreenRect below relies on but does not do itself.
  os << "grid " << id << " rows=" << g.Rows() << " cols=" << g.Cols() << " row=" << g.Row()
     << " col=" << g.Col() << " toprow=" << g.TopRow() << "\n";
  for (Long r = 0; r < g.Rows(); ++r)
    for (Long c = 0; c < g.Cols(); ++c) {
      const QRect rect = g.CellScreenRect(r, c);
      if (rect.isEmpty()) continue;
      os << "cell " << id << ' ' << r << ' ' << c << ' ' << Rect(rect) << ' ' << Quoted(g.TextMatrix(r, c)) << "\n";
    }
}

void DumpControl(std::ostringstream& os, Control& c) {
  const std::string id = ControlId(c);
  QWidget* w = c.Widget();
  // EffectivelyVisible alone is not enough; the Qt widget must exist and be visible too, or there
  // would be no screen rectangle to report.
  const bool shown = c.EffectivelyVisible() && w && w->isVisible();
  std::string kind = "control", text, extra;
  if (auto* t = dynamic_cast<TextBox*>(&c)) {
    kind = "text";
    text = t->Text();
  } else if (auto* l = dynamic_cast<Label*>(&c)) {
    kind = "label";
    text = l->Caption();
  } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
    kind = "button";
    text = b->Caption();
  } else if (auto* o = dynamic_cast<OptionButton*>(&c)) {
    kind = "option";
    text = o->Caption();
    extra = o->Value() ? " value=1" : " value=0";
  } else if (auto* k = dynamic_cast<CheckBox*>(&c)) {
    kind = "check";
    text = k->Caption();
    extra = " value=" + std::to_string(k->Value());
  } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
    kind = "combo";
    text = cb->Text();
    extra = " index=" + std::to_string(cb->ListIndex()) + " count=" + std::to_string(cb->ListCount());
  } else if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    kind = "list";
    text = lb->Text();
    extra = " index=" + std::to_string(lb->ListIndex()) + " count=" + std::to_string(lb->ListCount());
  } else if (dynamic_cast<FlexGrid*>(&c)) {
    kind = "grid";
  } else if (dynamic_cast<PrinterControl*>(&c)) {
    kind = "printer";
  } else if (auto* fr = dynamic_cast<Frame*>(&c)) {
    kind = "frame";
    text = fr->Caption();
  }
  // A hidden control still gets its line, with an empty rectangle and vis=0, so a reader can tell
  // a hidden control from one that does not exist.
  os << "ctl " << id << ' ' << kind << ' ' << Rect(shown ? ScreenRect(w) : QRect()) << " en="
     << (c.EffectivelyEnabled() ? 1 : 0) << " vis=" << (shown ? 1 : 0) << extra << ' ' << Quoted(text) << "\n";
  if (!shown) return;
  if (auto* g = dynamic_cast<FlexGrid*>(&c)) DumpGrid(os, id, *g);
  if (auto* p = dynamic_cast<PrinterControl*>(&c)) {
    const pagemodel::Document& doc = p->Doc();
    const int page = p->PreviewPage();
    os << "page " << id << ' ' << page << ' ' << doc.PageCount() << "\n";
    // Preview pages count from 1 and TextsOnPage from 0, so page 3 reads index 2. The range test
    // also covers a document without pages.
    if (page >= 1 && page <= doc.PageCount())
      for (const std::string& t : doc.TextsOnPage(page - 1)) os << "ptext " << id << ' ' << Quoted(t) << "\n";
  }
}

// Walks depth first: a container's own line comes right before the lines of its children.
void DumpContainer(std::ostringstream& os, const Container& box) {
  for (Control* c : box.Children()) {
    DumpControl(os, *c);
    if (auto* inner = dynamic_cast<Container*>(c)) DumpContainer(os, *inner);
  }
}

void DumpMenu(std::ostringstream& os, const Menu& m) {
  os << "menu " << m.Parent().Name() << '.' << m.Name();
  if (m.Index() >= 0) os << '[' << m.Index() << ']';
  os << " en=" << (m.Enabled() ? 1 : 0) << " vis=" << (m.Visible() ? 1 : 0) << ' ' << Quoted(m.Caption()) << "\n";
  for (const Menu* item : m.Items()) DumpMenu(os, *item);
}

bool IsFormWindow(const QWidget* w) {
  for (Form* f : Form::AllForms())
    if (f->Loaded() && f->Window() == w) return true;
  return false;
}

void DumpOtherWindow(std::ostringstream& os, QWidget* w) {
  os << "window " << Quoted(w->windowTitle().toStdString()) << ' ' << Rect(ScreenRect(w))
     << " active=" << (w->isActiveWindow() ? 1 : 0) << "\n";
  // findChildren searches all levels, so labels and buttons nested in inner layouts are found.
  // Widgets of other kinds leave no line.
  for (QWidget* child : w->findChildren<QWidget*>()) {
    if (!child->isVisible()) continue;
    if (auto* l = qobject_cast<QLabel*>(child)) {
      if (!l->text().isEmpty()) os << "wlabel " << Rect(ScreenRect(l)) << ' ' << Quoted(l->text().toStdString()) << "\n";
    } else if (auto* b = qobject_cast<QAbstractButton*>(child)) {
      os << "wbutton " << Rect(ScreenRect(b)) << " en=" << (b->isEnabled() ? 1 : 0) << ' '
         << Quoted(b->text().toStdString()) << "\n";
    } else if (auto* e = qobject_cast<QLineEdit*>(child)) {
      os << "wedit " << Rect(ScreenRect(e)) << ' ' << Quoted(e->text().toStdString()) << "\n";
    }
  }
  os << "endwindow\n";
}

// Owns the timers and the sync object and writes the file. The 80 ms one-shot timer gathers a
// burst of events into one write, and the 400 ms timer catches changes that come without input.
class UiDumper : public QObject {
 public:
  explicit UiDumper(QString folder) : folder_(std::move(folder)), sync_(this, [this] { Write(); }) {
    // As children of this object the timers are recognised by UiSync's event filter, which does
    // not count their events as work of the program.
    timer_.setParent(this);
    tick_.setParent(this);
    timer_.setSingleShot(true);
    timer_.setInterval(80);
    connect(&timer_, &QTimer::timeout, this, [this] { Write(); });
    // Screens also change without input (a timer, the end of a calculation).
    tick_.setInterval(400);
    connect(&tick_, &QTimer::timeout, this, [this] { Write(); });
    tick_.start();
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Show: case QEvent::Hide: case QEvent::MouseButtonRelease: case QEvent::KeyRelease:
      case QEvent::WindowActivate: case QEvent::FocusIn: case QEvent::Close:
        // A timer already running is not restarted, so a steady stream of events cannot keep
        // putting the write off.
        if (!timer_.isActive()) timer_.start();
        break;
      default: break;
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  void Write() {
    // A picture taken in the middle of a handler's work is written again once the work is done.
    if (sync_.Busy() && !timer_.isActive()) timer_.start();
    // The state line is part of the compared text, so a newly acknowledged number alone is enough
    // to cause a write.
    const std::string text = sync_.StateLine() + "\n" + UiDumpText();
    if (text == last_) return;
    const QString path = folder_ + "/ui.txt";
    QFile tmp(path + ".tmp");
    // On failure last_ keeps its old value, so a later tick tries the same picture again.
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    tmp.write(text.data(), static_cast<qint64>(text.size()));
    tmp.close();
    // rename(2) puts the new picture in the old one's place in one step: a reader polling the
    // file never finds it missing between two pictures.
    if (std::rename(QFile::encodeName(path + ".tmp").constData(), QFile::encodeName(path).constData()) == 0)
      last_ = text;
  }

  QString folder_;
  QTimer timer_, tick_;
  UiSync sync_;
  std::string last_;
};

}  // namespace

std::string UiDumpText() {
  // Windows move between pictures, and a freed window's address may be used again, so no origin is
  // carried over.
  g_origins.clear();
  std::ostringstream os;
  Form* active = Form::ActiveForm();
  for (Form* f : Form::AllForms()) {
    if (!f->Loaded() || !f->Visible()) continue;
    // The window id is written in hex; std::dec must follow, or later numbers in the same stream
    // would be hex too, with 10 printed as a.
    os << "form " << f->Name() << ' ' << Quoted(f->Caption()) << ' ' << Rect(ScreenRect(f->Window()))
       << " active=" << (f == active ? 1 : 0) << " modal=" << (f->IsModal() ? 1 : 0) << " window=0x" << std::hex
       << f->Window()->effectiveWinId() << std::dec << "\n";
    // Only menus without a parent start here; DumpMenu reaches the others through their parents.
    for (const Menu* m : f->Menus())
      if (!m->ParentMenu()) DumpMenu(os, *m);
    DumpContainer(os, *f);
    os << "endform\n";
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !IsFormWindow(w)) DumpOtherWindow(os, w);
  return os.str();
}

namespace {

// KeepReport receives nothing but the document, so the path is held here. It must be set before
// the observer is registered.
std::string& ReportFile() {
  static std::string path;
  return path;
}

void KeepReport(const pagemodel::Document& doc) { doc.SaveToFile(ReportFile()); }

}  // namespace

void InstallUiDumpFromEnvironment() {
  const char* dir = std::getenv("TARVO_UI_DUMP");
  if (!dir || !*dir || !QDir(QString::fromLocal8Bit(dir)).exists()) return;
  ReportFile() = std::string(dir) + "/report.doc";
  pagemodel::DocumentTarget::SetFinishedObserver(&KeepReport);
  // The application object becomes the owner, and a filter on it sees the events of the other
  // objects in its thread. It must therefore exist before this call.
  auto* dumper = new UiDumper(QString::fromLocal8Bit(dir));
  dumper->setParent(qApp);
  qApp->installEventFilter(dumper);
}

}  // namespace vb
