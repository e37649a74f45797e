#pragma once
// The base of every screen. A screen derives from Form, declares its controls as members (constructed
// with *this as their container), binds their handlers in its constructor and overrides the Form_*
// handlers it has:
//
//   class ModelInputForm : public vb::Form {
//    public:
//     ModelInputForm();
//     vb::TextBox Text1{*this, "Text1"};
//     vb::CommandButton Command1{*this, "Command1"};
//    protected:
//     void Form_Load() override;
//    private:
//     void Command1_Click();
//   };
//   inline vb::FormRef<ModelInputForm> ModelInput;   // the screen's default instance
//
// ModelInput->Show(vbModal) creates and loads the screen on first use; Unload() destroys it once its
// handlers have returned, so the next use starts from fresh form-level variables.
//
// Geometry is in twips: Width/Height are the outer size (a fixed frame allowance is added to the
// client area), ScaleWidth/ScaleHeight the client area below the menu bar.
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

class QWidget;
class QMenuBar;
class QEventLoop;
class QMargins;

namespace vb {

class Menu;

enum : Integer { vbModeless = 0, vbModal = 1 };
enum : Integer { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
// Why a form is being unloaded (Form_QueryUnload's UnloadMode).
enum : Integer { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
// Border styles.
enum : Integer {
  vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3, vbFixedToolWindow = 4,
  vbSizableToolWindow = 5,
};
// Scale modes of forms and picture boxes.
enum : Integer { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbMillimeters = 6 };
// Popup menu flags.
enum : Integer { vbPopupMenuLeftAlign = 0, vbPopupMenuRightButton = 2 };

// The End statement: every form disappears without its unload events and the program's event loops
// end, also one entered later, so the program leaves with code 0. Scripted, it is only recorded
// (an "End" entry) and the windows are hidden.
void End();
// True once End ran (not scripted).
bool Ending();

namespace detail {
class FormWindow;
struct CaptionButtons;
void DestroyOwnedForm(Form* form);
}

class Form : public Container {
 public:
  explicit Form(const String& name = {});
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const String& Name() const { return name_; }

  // Runs Form_Load unless the form is loaded already.
  void Load();
  // Shows the form (loading it first). Modal: returns when the form is hidden or unloaded; under a
  // test script the screen's script runs instead of an event loop. Showing modally a form that is
  // already shown raises error 400.
  void Show(Integer modal = vbModeless);
  void Hide();
  // Form_QueryUnload and Form_Unload (either may cancel), then the form is hidden and, when a FormRef
  // owns it, destroyed after the running handlers return. Returns false when cancelled.
  bool Unload(Integer unloadMode = vbFormCode);
  bool Loaded() const { return loaded_; }
  bool Visible() const;
  void SetVisible(bool visible);
  bool IsModal() const { return modalDepth_ > 0; }

  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  const Picture& Icon() const { return icon_; }
  void SetIcon(const Picture& icon);

  Single Left() const;
  Single Top() const;
  Single Width() const;
  Single Height() const;
  void SetLeft(Single v) { Move(v, Top(), Width(), Height()); }
  void SetTop(Single v) { Move(Left(), v, Width(), Height()); }
  void SetWidth(Single v) { Move(Left(), Top(), v, Height()); }
  void SetHeight(Single v) { Move(Left(), Top(), Width(), v); }
  void Move(Single left) { Move(left, Top(), Width(), Height()); }
  void Move(Single left, Single top) { Move(left, top, Width(), Height()); }
  void Move(Single left, Single top, Single width, Single height);
  // The client area in the form's scale.
  Single ScaleWidth() const;
  Single ScaleHeight() const;
  // Sets the client size in twips (design-time ClientWidth/ClientHeight).
  void SetClientSize(Single widthTwips, Single heightTwips);
  Integer ScaleMode() const { return scaleMode_; }
  void SetScaleMode(Integer mode);
  // User scale: the client area's left-top corner is (x1, y1) and its right-bottom corner (x2, y2).
  void Scale(Single x1, Single y1, Single x2, Single y2);
  void CenterForm();

  Integer WindowState() const;
  void SetWindowState(Integer state);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Close box, minimise and maximise buttons, border style: set before the first show.
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool on);
  void SetMinButton(bool on);
  void SetMaxButton(bool on);
  Integer BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(Integer style);
  Long BackColor() const { return backColor_; }
  void SetBackColor(Long color);
  Long ForeColor() const { return foreColor_; }
  void SetForeColor(Long color) { foreColor_ = color; }
  Integer MousePointer() const { return mousePointer_; }
  void SetMousePointer(Integer pointer);
  const String& FontName() const { return fontName_; }
  void SetFontName(const String& name) { fontName_ = name; }
  Single FontSize() const { return fontSize_; }
  void SetFontSize(Single size) { fontSize_ = size; }
  const String& Tag() const { return tag_; }
  void SetTag(const String& tag) { tag_ = tag; }

  void Refresh();
  Control* ActiveControl() const { return activeControl_; }
  // Shows a menu (usually one hidden from the menu bar) at the mouse or at (x, y) in the form's scale;
  // the chosen item's Click runs before it returns, a dismissed menu runs nothing.
  void PopupMenu(Menu& menu, Integer flags = 0);
  void PopupMenu(Menu& menu, Integer flags, Single x, Single y);

  // Every control of the form, in creation order.
  const std::vector<Control*>& Controls() const { return controls_; }
  // Gives controls created earlier (by a base class of the screen) the place of controls created
  // now, in their order: last in Controls() and among their container's children, on top of their
  // siblings, and every control's default tab index by its new place. For use while the screen's
  // members are constructed, before any tab index is set.
  void MoveToCreationEnd(const std::vector<Control*>& moved);
  // Every menu and menu entry of the form, in creation order.
  const std::vector<Menu*>& Menus() const { return menus_; }

  // Container
  QWidget* ClientWidget() const override;
  Form& OwnerForm() override { return *this; }
  double ScaleToPixels(Axis axis, double v, bool size) const override;
  double PixelsToScale(Axis axis, double px, bool size) const override;

  // Platform side.
  QWidget* Window() const;
  QMenuBar* MenuBar();
  bool HasMenuBar() const { return menuBar_ != nullptr; }
  template <class Fn, class... Args>
  void Fire(Fn&& fn, Args&&... args) {
    if constexpr (requires { static_cast<bool>(fn); }) {
      if (!static_cast<bool>(fn)) return;
    }
    if (dying_) return;
    detail::EventScope scope(this);
    std::forward<Fn>(fn)(std::forward<Args>(args)...);
  }
  // The form the user works in: the last one shown or re-activated.
  static Form* ActiveForm();
  // Every form that exists, in creation order.
  static std::vector<Form*> AllForms();
  static bool IsAlive(const Form* form);

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_QueryUnload(Integer& Cancel, Integer UnloadMode) { (void)Cancel, (void)UnloadMode; }
  virtual void Form_Unload(Integer& Cancel) { (void)Cancel; }
  virtual void Form_Resize() {}
  virtual void Form_Paint() {}
  virtual void Form_KeyDown(Integer& KeyCode, Integer Shift) { (void)KeyCode, (void)Shift; }
  virtual void Form_KeyPress(Integer& KeyAscii) { (void)KeyAscii; }
  virtual void Form_KeyUp(Integer& KeyCode, Integer Shift) { (void)KeyCode, (void)Shift; }
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(Integer Button, Integer Shift, Single X, Single Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void Form_MouseUp(Integer Button, Integer Shift, Single X, Single Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }

 private:
  friend class Control;
  friend class Menu;
  friend class CommandButton;
  friend class detail::FormWindow;
  friend class detail::EventScope;
  template <class T> friend class FormRef;
  friend struct FormAccess;
  friend void detail::DestroyOwnedForm(Form* form);

  void AddControl(Control* c);
  void RemoveControl(Control* c);
  void RequestFocus(Control* c);
  void MoveFocusNow(Control* c);
  void FlushFocus();
  void FocusNext(bool backwards);
  Control* FirstFocusable() const;
  void InitialFocus();
  void LayoutClient();
  void LayoutDocked();
  // The frame inside the window when the form draws its own title bar (none otherwise).
  QMargins FrameInsets() const;
  void ResizeInner(int width, int height);
  void SetOwnFrame(bool own, const detail::CaptionButtons& buttons);
  void FireResizeIfChanged();
  void AfterIdle();
  void OnWindowClose();
  void FireActivate();
  void MenuAccelerators();

  String name_;
  std::unique_ptr<detail::FormWindow> window_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<Menu*> menus_;
  Control* activeControl_ = nullptr;
  Control* defaultButton_ = nullptr;
  Control* cancelButton_ = nullptr;
  Control* pendingFocus_ = nullptr;
  Control* initialFocus_ = nullptr;
  bool loaded_ = false;
  bool loading_ = false;
  bool everShown_ = false;
  bool unloading_ = false;
  bool activating_ = false;
  bool dying_ = false;
  int busy_ = 0;
  int modalDepth_ = 0;
  QEventLoop* modalLoop_ = nullptr;
  Form** slot_ = nullptr;      // the FormRef that owns this form, if any
  bool destroyWhenIdle_ = false;
  String caption_;
  Picture icon_;
  bool keyPreview_ = false;
  bool ownFrame_ = false;
  bool controlBox_ = true;
  bool minButton_ = true;
  bool maxButton_ = true;
  Integer borderStyle_ = vbSizable;
  Integer scaleMode_ = vbTwips;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleW_ = 0, scaleH_ = 0;  // user scale
  Long backColor_ = vbButtonFace;
  Long foreColor_ = vbButtonText;
  Integer mousePointer_ = vbDefault;
  String fontName_ = "ＭＳ Ｐゴシック";
  Single fontSize_ = 9;
  String tag_;
  int lastResizeW_ = -1, lastResizeH_ = -1;
};

// Unload Me / Unload frmX.
inline bool Unload(Form& form) { return form.Unload(); }

// The default instance of a screen: created and loaded on first use, forgotten on unload (the form
// destroys itself once its handlers return), created afresh on the next use.
template <class T>
class FormRef {
 public:
  FormRef() = default;
  FormRef(const FormRef&) = delete;
  FormRef& operator=(const FormRef&) = delete;
  ~FormRef() { detail::DestroyOwnedForm(form_); }

  T& Get() {
    if (!form_) {
      T* created = new T;
      form_ = created;
      created->slot_ = &form_;
      created->Load();
      return *created;
    }
    return static_cast<T&>(*form_);
  }
  T* operator->() { return &Get(); }
  T& operator*() { return Get(); }
  // Whether the screen exists now (VB code tests this by looping over Forms).
  bool Loaded() const { return form_ != nullptr; }
  // Unloads it if it exists; nothing happens otherwise.
  bool Unload() { return form_ ? form_->Unload() : true; }
  T* Peek() const { return static_cast<T*>(form_); }

 private:
  Form* form_ = nullptr;
};

}  // namespace vb
