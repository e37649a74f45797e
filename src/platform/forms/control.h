#pragma once
// The base of every control a screen places on a form: geometry in the container's scale (twips unless
// the container says otherwise), enabled and visible flags, z-order, tag, tab order, tool tip, focus,
// font by its Windows name, colours as &HBBGGRR Longs, and the common events as assignable handlers.
//
// Screens declare controls as members of their form and bind handlers in the constructor:
//
//   TextBox Text1{*this, "Text1"};
//   ...
//   Text1.KeyPress = [this](Integer& KeyAscii) { Text1_KeyPress(KeyAscii); };
//
// Every event runs through Fire(), which keeps the form alive while its handler runs, defers focus
// events until the outermost handler returns, and reports an error escaping a handler that the event
// loop called. Derived controls take (Container&, const String& name) as their constructor so that they
// can sit in a ControlArray.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/forms/colors.h"
#include "platform/runtime/vb_types.h"

class QWidget;
class QObject;
class QEvent;
class QInputMethodEvent;

namespace vb {

class Form;
class Control;

constexpr Long TwipsPerPixel = 15;

// Mouse buttons and shift states as the handlers receive them.
enum : Integer { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : Integer { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Key codes of KeyDown and KeyUp.
enum : Integer {
  vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
  vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
  vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
  vbKey0 = 48, vbKey9 = 57, vbKeyA = 65, vbKeyZ = 90,
  vbKeyNumpad0 = 96, vbKeyNumpad9 = 105, vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySubtract = 109,
  vbKeyDecimal = 110, vbKeyDivide = 111,
  vbKeyF1 = 112, vbKeyF2, vbKeyF3, vbKeyF4, vbKeyF5, vbKeyF6, vbKeyF7, vbKeyF8, vbKeyF9, vbKeyF10,
  vbKeyF11, vbKeyF12,
  vbKeyOemComma = 188, vbKeyOemMinus = 189, vbKeyOemPeriod = 190,
};

// Text alignment of labels and text boxes.
enum : Integer { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// Back styles of labels and shapes.
enum : Integer { vbTransparent = 0, vbOpaque = 1 };

// Docking of aligned controls.
enum : Integer { vbAlignNone = 0, vbAlignTop = 1, vbAlignBottom = 2, vbAlignLeft = 3, vbAlignRight = 4 };

// Mouse pointers.
enum : Integer {
  vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizeNESW = 6, vbSizeNS = 7, vbSizeNWSE = 8,
  vbSizeWE = 9, vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12, vbArrowHourglass = 13, vbSizeAll = 15,
};

// The Windows font names the screens use, mapped to the installed IPA fonts; other names pass through.
String MapFontName(const String& windowsName);

// The Caption of buttons, labels and frames: kept as set, shown by the control on its widget.
class Captioned {
 public:
  virtual ~Captioned() = default;
  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption) {
    caption_ = caption;
    ShowCaption();
  }

 protected:
  virtual void ShowCaption() = 0;
  String caption_;
};

// Where controls live: a form, a frame or a picture box. It converts its own scale to pixels.
class Container {
 public:
  virtual ~Container() = default;
  virtual QWidget* ClientWidget() const = 0;
  virtual Form& OwnerForm() = 0;
  // Positions and sizes of child controls, container scale <-> pixels (twips by default), along
  // one axis: a position counts from the scale's origin, a size (`size`) does not.
  enum class Axis { X, Y };
  virtual double ScaleToPixels(Axis, double v, bool /*size*/) const { return v / TwipsPerPixel; }
  virtual double PixelsToScale(Axis, double px, bool /*size*/) const { return px * TwipsPerPixel; }
  double ScaleXToPixels(double x) const { return ScaleToPixels(Axis::X, x, false); }
  double ScaleYToPixels(double y) const { return ScaleToPixels(Axis::Y, y, false); }
  double PixelsToScaleX(double px) const { return PixelsToScale(Axis::X, px, false); }
  double PixelsToScaleY(double py) const { return PixelsToScale(Axis::Y, py, false); }
  double ScaleWidthToPixels(double w) const { return ScaleToPixels(Axis::X, w, true); }
  double ScaleHeightToPixels(double h) const { return ScaleToPixels(Axis::Y, h, true); }
  double PixelsToScaleWidth(double px) const { return PixelsToScale(Axis::X, px, true); }
  double PixelsToScaleHeight(double py) const { return PixelsToScale(Axis::Y, py, true); }
  // Enabled and visible as far as the children are concerned.
  virtual bool ContainerEnabled() const { return true; }
  virtual bool ContainerVisible() const { return true; }
  // Children re-place themselves when the scale changes.
  void RescaleChildren();
  // The controls placed directly in this container, in creation order.
  const std::vector<Control*>& Children() const { return children_; }

 private:
  friend class Control;
  friend class Form;
  std::vector<Control*> children_;
};

namespace detail {
class ControlBridge;
int SwapHandlerDepth(int depth);
void FlushPendingFocus();
// Keeps a form alive and defers focus events while a handler runs.
class EventScope {
 public:
  explicit EventScope(Form* form);
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

 private:
  Form* form_;
  int uncaught_;
};
// Runs fn; an error escaping it is reported as an unhandled run-time error instead of crossing Qt.
void GuardFromEventLoop(const std::function<void()>& fn);
// True while a handler of any form is running.
bool InsideHandler();
}  // namespace detail

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const String& Name() const { return name_; }
  // The index within its control array; -1 when it is not in one.
  Integer Index() const { return index_; }
  Form& Parent() const { return *form_; }
  Container& ContainerOf() const { return *container_; }

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Enabled and visible with every container up to the form.
  bool EffectivelyEnabled() const;
  bool EffectivelyVisible() const;

  Single Left() const { return left_; }
  Single Top() const { return top_; }
  Single Width() const { return width_; }
  Single Height() const { return height_; }
  void SetLeft(Single v) { Move(v, top_, width_, height_); }
  void SetTop(Single v) { Move(left_, v, width_, height_); }
  void SetWidth(Single v) { Move(left_, top_, v, height_); }
  void SetHeight(Single v) { Move(left_, top_, width_, v); }
  void Move(Single left) { Move(left, top_, width_, height_); }
  void Move(Single left, Single top) { Move(left, top, width_, height_); }
  void Move(Single left, Single top, Single width) { Move(left, top, width, height_); }
  virtual void Move(Single left, Single top, Single width, Single height);
  // 0 brings the control to the front, 1 sends it to the back.
  void ZOrder(Integer position = 0);

  const String& Tag() const { return tag_; }
  void SetTag(const String& tag) { tag_ = tag; }
  Integer TabIndex() const { return tabIndex_; }
  void SetTabIndex(Integer index) { tabIndex_ = index; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop) { tabStop_ = stop; }
  const String& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const String& text);
  Integer MousePointer() const { return mousePointer_; }
  void SetMousePointer(Integer pointer);

  // Moves the focus here; does nothing when the control is hidden, disabled or cannot take the focus.
  // Inside a handler the LostFocus/GotFocus pair runs after the outermost handler returns.
  void SetFocus();
  bool HasFocus() const;
  // Whether this kind of control takes the focus at all (labels, frames and lines do not).
  virtual bool CanTakeFocus() const { return true; }

  const String& FontName() const { return fontName_; }
  void SetFontName(const String& name);
  Single FontSize() const { return fontSize_; }
  void SetFontSize(Single points);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool on);
  bool FontItalic() const { return fontItalic_; }
  void SetFontItalic(bool on);
  bool FontUnderline() const { return fontUnderline_; }
  void SetFontUnderline(bool on);
  bool FontStrikethru() const { return fontStrike_; }
  void SetFontStrikethru(bool on);

  Long ForeColor() const { return foreColor_; }
  void SetForeColor(Long color);
  Long BackColor() const { return backColor_; }
  void SetBackColor(Long color);

  void Refresh();

  // Docking to an edge of the form (toolbars, status bars, picture boxes): 0 none, 1 top, 2 bottom,
  // 3 left, 4 right. A docked control follows the form's client size.
  Integer Align() const { return align_; }
  void SetAlign(Integer align);

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(Integer& KeyCode, Integer Shift)> KeyDown;
  std::function<void(Integer& KeyAscii)> KeyPress;
  std::function<void(Integer& KeyCode, Integer Shift)> KeyUp;
  std::function<void(Integer Button, Integer Shift, Single X, Single Y)> MouseDown;
  std::function<void(Integer Button, Integer Shift, Single X, Single Y)> MouseUp;
  std::function<void(Integer Button, Integer Shift, Single X, Single Y)> MouseMove;

  // Platform side: the widget, for the layer's own code and the test driver.
  QWidget* Widget() const;
  // The widget that takes the keys (the edit field of a combo box, ...).
  virtual QWidget* InputWidget() const { return widget_; }
  // Runs a handler under the layer's rules (see the top of this file).
  template <class Fn, class... Args>
  void Fire(const Fn& handler, Args&&... args) {
    if (!handler || FormDying()) return;
    detail::EventScope scope(form_);
    handler(std::forward<Args>(args)...);
  }

 protected:
  // The derived control creates the widget; the base parents it into the container and watches it.
  Control(Container& container, QWidget* widget, const String& name);
  // True once the form has begun to be destroyed: no handler runs any more.
  bool FormDying() const;
  // Watch a child widget too (the edit field of a combo box, ...), so keys and focus on it count here.
  void Watch(QWidget* child);
  // Hooks of the derived controls, called from the event bridge. Return true to swallow the event.
  virtual bool OnKeyEvent(QEvent* event);
  virtual bool OnMouseEvent(QEvent* event);
  virtual bool OnOtherEvent(QEvent* event);
  // The keys a control handles itself before the form's Tab and default-button handling (a multi-line
  // text box keeps Enter, a grid keeps the arrows).
  virtual bool WantsKey(Integer keyCode, Integer shift) const;
  // Applies the stored font and colours to the widget; derived controls extend it for inner widgets.
  virtual void ApplyFont();
  virtual void ApplyColors();
  // Re-places the widget from the stored geometry (after a move or a change of the container's scale).
  virtual void ApplyGeometry();
  // Whether a left press and release inside runs Click (labels, images, frames); buttons and lists
  // run it from their own signal instead.
  virtual bool ClicksOnRelease() const { return false; }
  // The form's default (Enter) or cancel (Esc) button pressed from the keyboard.
  virtual void PressFromKeyboard() {}
  // Option buttons and check boxes change their value on the release and run MouseUp after Click.
  virtual bool MouseUpAfterClick() const { return false; }
  // Mouse position (pixels of the widget) in the scale the control's mouse handlers expect: the
  // container's, or a drawing surface's own.
  virtual Single ToScaleX(double px) const;
  virtual Single ToScaleY(double py) const;
  // Key code and shift mask of a Qt key event (0 when the key has no code).
  static Integer KeyCodeOf(QEvent* keyEvent);
  static Integer ShiftOf(QEvent* inputEvent);
  static Integer ButtonOf(QEvent* mouseEvent);
  // Runs MouseUp for a release event (used by controls whose widget handles the release first).
  void FireMouseUp(QEvent* mouseEvent);

  // The KeyDown / KeyPress / KeyUp sequence with the form's key preview; returns true to swallow.
  bool DispatchKey(QEvent* event);
  // Whether text committed by an input method goes through KeyPress here (text boxes and combo
  // boxes; controls that take input-method text themselves say no).
  virtual bool FiltersInputMethod() const { return false; }
  // KeyPress for each character an input method commits; returns true when the text was changed.
  bool FilterCommittedText(QInputMethodEvent* event);

 private:
  friend class Form;
  friend class Container;
  friend class detail::ControlBridge;
  template <class T> friend class ControlArray;

  Form* form_;
  Container* container_;
  QWidget* widget_;
  std::unique_ptr<detail::ControlBridge> bridge_;
  String name_;
  Integer index_ = -1;
  bool enabled_ = true;
  bool visible_ = true;
  Single left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
  String tag_;
  Integer tabIndex_ = 0;
  bool tabStop_ = true;
  String toolTip_;
  Integer mousePointer_ = vbDefault;
  String fontName_ = "ＭＳ Ｐゴシック";
  Single fontSize_ = 9;
  bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false, fontStrike_ = false;
  Long foreColor_ = vbWindowText;
  Long backColor_ = vbWindowBackground;
  bool sendingReplacementKey_ = false;
  bool pressedInside_ = false;
  bool removedAlone_ = false;  // unloaded from its control array, the form lives on
  Integer align_ = 0;
};

}  // namespace vb
