/*
 * Builds the push, option and check buttons on Qt widgets while keeping the values in the controls
 * themselves. Qt reports a click, the control brings its own value up to date, writes it back to
 * the widget through Sync where there is one, and only then fires Click, so a handler sees the new
 * state. Keys are offered to DispatchKey before a button acts on them. The form's default and
 * cancel buttons are registered with the form, and each button's flags must agree with that
 * registration.
 */
#include "platform/forms/buttons.h"

#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "platform/forms/control_bridge.h"
#include "platform/forms/qt_support.h"

namespace vb {

namespace {

// Option buttons and check boxes: the box left of the caption, or right of it (vbRightJustify).
void PlaceBoxOfCaption(QWidget& button, Integer alignment) {
  // Other alignments are refused before the widget is touched. Right-to-left layout is what moves
  // the box to the right of the caption.
  if (alignment != vbLeftJustify && alignment != vbRightJustify) Raise(380, "Invalid property value");
  button.setLayoutDirection(alignment == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// The graphical style: the picture centred above the caption, on the button's own colour.
class PictureButton : public QPushButton {
 public:
  bool graphical = false;
  const Picture* picture = nullptr;

  // Opens Qt's protected hit test to CommandButton::OnMouseEvent.
  bool Hits(const QPoint& pos) const { return hitButton(pos); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!graphical) {
      QPushButton::paintEvent(e);
      return;
    }
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    const QRect inner = rect().adjusted(3, 3, -3, -3);
    const QFontMetrics fm(font());
    // Room for the caption, one font height per line: a caption with one line break in a 12-pixel
    // font takes 24 pixels, an empty one none.
    const int textH = text().isEmpty() ? 0 : fm.height() * (1 + static_cast<int>(text().count('\n')));
    // A pressed button draws its picture and caption one pixel down and to the right.
    const int shift = isDown() ? 1 : 0;
    if (picture && picture->Image()) {
      // With an inner height of 50 and a caption of 12, the picture has 38 pixels. One 48 high is
      // scaled to 38 with its width in proportion; one 32 high keeps its size and starts 3 pixels
      // down.
      const int areaH = inner.height() - textH;
      // A picture taller than the room above the caption is shrunk so that the caption shows.
      const QImage& source = *picture->Image();
      const QImage img = textH > 0 && areaH > 0 && source.height() > areaH
                             ? source.scaledToHeight(areaH, Qt::SmoothTransformation)
                             : source;
      const QPoint at(inner.x() + (inner.width() - img.width()) / 2 + shift,
                      inner.y() + std::max(0, (areaH - img.height()) / 2) + shift);
      if (isEnabled()) {
        p.drawImage(at, img);
      } else {
        p.setOpacity(0.4);
        p.drawImage(at, img);
        p.setOpacity(1.0);
      }
    }
    if (textH > 0) {
      p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
      // QRect::bottom() is the last row inside the rectangle, hence the + 1 that makes the text
      // end exactly there.
      const QRect tr(inner.x() + shift, inner.bottom() - textH + 1 + shift, inner.width(), textH);
      p.drawText(tr, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextShowMnemonic, text());
    }
    if (hasFocus()) {
      QStyleOptionFocusRect fr;
      fr.initFrom(this);
      fr.rect = inner;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
    }
  }
};

// Radio and check buttons that tell their owner after Qt has handled the release.
template <class Base>
class ReleaseHookButton : public Base {
 public:
  std::function<void(QMouseEvent*)> afterRelease;

 protected:
  // The whole control is clickable, not only the indicator and the caption.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
  // Qt emits clicked inside the base call, so Click has run by the time afterRelease fires
  // MouseUp.
  void mouseReleaseEvent(QMouseEvent* e) override {
    Base::mouseReleaseEvent(e);
    if (afterRelease) afterRelease(e);
  }
};

using RadioWidget = ReleaseHookButton<QRadioButton>;
using CheckWidget = ReleaseHookButton<QCheckBox>;

}  // namespace

// ---------------------------------------------------------------------------------------------------

CommandButton::CommandButton(Container& container, const String& name)
    : Control(container, new PictureButton, name) {
  auto* b = static_cast<PictureButton*>(Widget());
  b->picture = &picture_;
  // Auto-default would let a focused button in a dialog act as the default one; here that role
  // comes from SetDefault alone.
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::StrongFocus);
  SetForeColor(vbButtonText);
  SetBackColor(vbButtonFace);
  Move(0, 0, 1215, 495);
  // Space and ordinary mouse clicks arrive here. The widget is the context object, so the
  // connection ends with it.
  QObject::connect(b, &QPushButton::clicked, b, [this] { detail::GuardFromEventLoop([&] { Fire(Click); }); });
}

// The form holds plain pointers to its key buttons, so a button that has a role must take itself
// out before it goes.
CommandButton::~CommandButton() {
  if (default_) FormAccess::SetKeyButton(Parent(), nullptr, true);
  if (cancel_) FormAccess::SetKeyButton(Parent(), nullptr, false);
}

void CommandButton::ShowCaption() {
  static_cast<QPushButton*>(Widget())->setText(QLines(caption_));
}

void CommandButton::SetStyle(Integer style) {
  if (style != vbButtonStandard && style != vbButtonGraphical) Raise(380, "Invalid property value");
  style_ = style;
  static_cast<PictureButton*>(Widget())->graphical = style == vbButtonGraphical;
  Widget()->update();
}

void CommandButton::SetPicture(const Picture& picture) {
  picture_ = picture;
  Widget()->update();
}

// Keeps one button per role. If OK is the default and Save.SetDefault(true) is called, OK's flag
// is cleared first and then the form is pointed at Save. Turning a role off clears the form's
// pointer only if it names this button, so another button's role is left alone.
void CommandButton::SetKeyRole(bool on, bool enter) {
  Form& f = Parent();
  if (on) {
    if (Control* old = FormAccess::KeyButton(f, enter); old && old != this) {
      // The cast relies on key buttons being CommandButtons, the only kind registered here.
      auto* previous = static_cast<CommandButton*>(old);
      (enter ? previous->default_ : previous->cancel_) = false;
    }
    FormAccess::SetKeyButton(f, this, enter);
  } else if (FormAccess::KeyButton(f, enter) == this) {
    FormAccess::SetKeyButton(f, nullptr, enter);
  }
  (enter ? default_ : cancel_) = on;
}

void CommandButton::SetDefault(bool on) {
  SetKeyRole(on, true);
  static_cast<QPushButton*>(Widget())->setDefault(on);
}

void CommandButton::SetCancel(bool on) { SetKeyRole(on, false); }

// Fires Click directly, without moving the focus; false does nothing.
void CommandButton::SetValue(bool on) {
  if (on) Fire(Click);
}

void CommandButton::PressFromKeyboard() {
  // The default or cancel button takes the focus first, as a click would give it.
  SetFocus();
  Fire(Click);
}

bool CommandButton::OnKeyEvent(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
    if (DispatchKey(event)) return true;
    // Returning true keeps the key from Qt, whose default push button clicks on Return by itself
    // and would run Click a second time. Space is not handled here and is left to Qt's press and
    // release.
    if (enter) {
      Fire(Click);
      return true;
    }
    return false;
  }
  return DispatchKey(event);
}

bool CommandButton::OnMouseEvent(QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return Control::OnMouseEvent(event);
  auto* b = static_cast<PictureButton*>(Widget());
  auto* m = static_cast<QMouseEvent*>(event);
  // Qt lets the press go when the button loses the focus, so a MouseUp that moves the focus (or opens
  // a window) would cost the Click; Windows still clicks a button released over itself.
  const bool armed = m->button() == Qt::LeftButton && b->isDown() && b->Hits(m->position().toPoint());
  const QPointer<PictureButton> alive(b);
  const bool swallow = Control::OnMouseEvent(event);
  // The order matters: alive is tested before b is used again, since the handler may have
  // destroyed the widget. A button still down has kept its press, so Qt will emit clicked itself
  // and firing here would click twice.
  if (!armed || !alive || b->isDown() || FormDying()) return swallow;
  Form& f = Parent();
  // The MouseUp handler may also have unloaded or hidden the form, or disabled or hidden the
  // button; then there is no click.
  if (!f.Loaded() || !f.Visible() || !EffectivelyEnabled() || !EffectivelyVisible()) return swallow;
  Fire(Click);
  return true;  // the click is done; the release must not travel on to the form
}

void CommandButton::ApplyColors() { Control::ApplyColors(); }

// ---------------------------------------------------------------------------------------------------

OptionButton::OptionButton(Container& container, const String& name) : Control(container, new RadioWidget, name) {
  auto* r = static_cast<RadioWidget*>(Widget());
  // Qt's own exclusivity would uncheck the sibling widgets without changing their value_; Select
  // keeps the group instead.
  r->setAutoExclusive(false);
  r->setFocusPolicy(Qt::StrongFocus);
  SetForeColor(vbButtonText);
  SetBackColor(vbButtonFace);
  Move(0, 0, 1215, 255);
  QObject::connect(r, &QRadioButton::clicked, r, [this] {
    detail::GuardFromEventLoop([&] {
      // Qt has already toggled the widget by now, so a click on the selected option has unchecked
      // it and Sync must check it again.
      if (value_)
        Sync();  // clicking the selected option leaves it selected and runs nothing
      else
        Select(true);
    });
  });
  r->afterRelease = [this](QMouseEvent* e) { detail::GuardFromEventLoop([&] { FireMouseUp(e); }); };
}

// MouseUp is fired by afterRelease, once the release has run Click.
bool OptionButton::MouseUpAfterClick() const { return true; }

void OptionButton::ShowCaption() {
  static_cast<QRadioButton*>(Widget())->setText(QLines(caption_));
}

// value_ is the truth and the widget follows it. Signals are blocked so that the correction is not
// taken for a change by the user.
void OptionButton::Sync() {
  auto* r = static_cast<QRadioButton*>(Widget());
  const QSignalBlocker block(r);
  r->setChecked(value_);
}

void OptionButton::SetValue(bool on) {
  if (on) {
    if (!value_) Select(false);
    return;
  }
  // Clearing selects no other option, so a group may be left with none selected.
  value_ = false;
  Sync();
}

// Clears the others before setting this one and firing, so Click sees a single selected option.
// With A selected, selecting B clears A silently and runs only B's Click. Children of other kinds
// are passed over.
void OptionButton::Select(bool) {
  for (Control* c : ContainerOf().Children()) {
    if (c == this) continue;
    if (auto* o = dynamic_cast<OptionButton*>(c); o && o->value_) {
      o->value_ = false;
      o->Sync();
    }
  }
  value_ = true;
  Sync();
  Fire(Click);
}

void OptionButton::SetAlignment(Integer alignment) {
  PlaceBoxOfCaption(*Widget(), alignment);
  alignment_ = alignment;
}

void OptionButton::SetStyle(Integer style) {
  if (style != vbButtonStandard && style != vbButtonGraphical) Raise(380, "Invalid property value");
  style_ = style;
}

bool OptionButton::OnKeyEvent(QEvent* event) {
  if (DispatchKey(event)) return true;
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool next = key == Qt::Key_Down || key == Qt::Key_Right;
  const bool prev = key == Qt::Key_Up || key == Qt::Key_Left;
  if (!next && !prev) return false;
  // Arrow keys walk the group and select as they go, as on Windows.
  std::vector<OptionButton*> group;
  // Disabled and hidden options are left out, so the arrows step over them.
  for (Control* c : ContainerOf().Children())
    if (auto* o = dynamic_cast<OptionButton*>(c); o && o->EffectivelyEnabled() && o->EffectivelyVisible())
      group.push_back(o);
  auto it = std::find(group.begin(), group.end(), this);
  // An option without a neighbour still consumes the arrow key.
  if (group.size() < 2 || it == group.end()) return true;
  const size_t i = static_cast<size_t>(it - group.begin());
  // Wraps at both ends. With three options, Down from index 2 gives (2 + 1) % 3 = 0 and Up from 0
  // gives (0 + 3 - 1) % 3 = 2; adding the size first keeps the unsigned index from going below
  // zero.
  OptionButton* target = group[next ? (i + 1) % group.size() : (i + group.size() - 1) % group.size()];
  target->SetFocus();
  // value_ is read after the focus has moved, so an option already selected by then does not run
  // Click again.
  if (!target->value_) target->Select(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------

CheckBox::CheckBox(Container& container, const String& name) : Control(container, new CheckWidget, name) {
  auto* c = static_cast<CheckWidget*>(Widget());
  c->setFocusPolicy(Qt::StrongFocus);
  SetForeColor(vbButtonText);
  SetBackColor(vbButtonFace);
  Move(0, 0, 1215, 255);
  QObject::connect(c, &QCheckBox::clicked, c, [this] {
    detail::GuardFromEventLoop([&] {
      // A click never leads to gray: checked becomes unchecked, and both unchecked and grayed
      // become checked. Sync then replaces whatever state Qt chose.
      value_ = value_ == vbChecked ? vbUnchecked : vbChecked;
      Sync();
      Fire(Click);
    });
  });
  c->afterRelease = [this](QMouseEvent* e) { detail::GuardFromEventLoop([&] { FireMouseUp(e); }); };
}

bool CheckBox::MouseUpAfterClick() const { return true; }

void CheckBox::ShowCaption() {
  static_cast<QCheckBox*>(Widget())->setText(Q(caption_));
}

void CheckBox::Sync() {
  auto* c = static_cast<QCheckBox*>(Widget());
  const QSignalBlocker block(c);
  // The three-state mode is on only while the value is grayed.
  c->setTristate(value_ == vbGrayed);
  c->setCheckState(value_ == vbChecked ? Qt::Checked : (value_ == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked));
}

void CheckBox::SetValue(Integer value) {
  if (value < vbUnchecked || value > vbGrayed) Raise(380, "Invalid property value");
  // From 0, SetValue(1) runs Click and a second SetValue(1) runs nothing; 3 raises error 380. A
  // handler that sets the same value again therefore does not loop.
  if (value == value_) return;
  value_ = value;
  Sync();
  Fire(Click);
}

void CheckBox::SetAlignment(Integer alignment) {
  PlaceBoxOfCaption(*Widget(), alignment);
  alignment_ = alignment;
}

}  // namespace vb
