#pragma once
// A control array: controls of one kind sharing a name and handlers, addressed by index (Option1[3]).
// The handlers receive the index first, as in "Option1_Click(Index As Integer)":
//
//   vb::ControlArray<vb::OptionButton> Option1{"Option1"};
//   // in the form's constructor:
//   Option1.Load(0, Frame1); Option1.Load(1, Frame1);
//   Option1.Click = [this](Integer Index) { Option1_Click(Index); };
//
// Load(index) at run time adds an element in the container of the lowest one, hidden, with its size
// and font. An index that is not loaded raises ErrSubscript.
#include <functional>
#include <map>
#include <memory>

#include "platform/forms/control.h"
#include "platform/runtime/vb_types.h"

namespace vb {

template <class T>
class ControlArray {
 public:
  explicit ControlArray(const String& name = {}) : name_(name) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  T& operator[](int index) { return At(index); }
  const T& operator[](int index) const { return At(index); }
  T& operator()(int index) { return At(index); }

  T& At(int index) const {
    auto it = items_.find(index);
    if (it == items_.end()) Raise(ErrSubscript, name_.empty() ? String{} : name_ + "(" + std::to_string(index) + ")");
    return *it->second;
  }
  bool Exists(int index) const { return items_.count(index) != 0; }

  // Creates element `index` in `container` (the form designer's elements, or a run-time Load).
  T& Load(int index, Container& container) {
    if (index < 0 || index > 32767) Raise(ErrSubscript, name_);
    if (Exists(index)) Raise(360, "Object already loaded");
    auto item = std::make_unique<T>(container, name_);
    T& ref = *item;
    ref.index_ = static_cast<Integer>(index);
    items_.emplace(index, std::move(item));
    Wire(ref, static_cast<Integer>(index));
    return ref;
  }
  // Run-time Load: same container, size and font as the lowest element, hidden.
  T& Load(int index) {
    if (items_.empty()) Raise(ErrSubscript, name_);
    T& first = *items_.begin()->second;
    T& ref = Load(index, first.ContainerOf());
    ref.Move(first.Left(), first.Top(), first.Width(), first.Height());
    ref.SetFontName(first.FontName());
    ref.SetFontSize(first.FontSize());
    ref.SetFontBold(first.FontBold());
    ref.SetForeColor(first.ForeColor());
    ref.SetBackColor(first.BackColor());
    ref.SetVisible(false);
    return ref;
  }
  // Removes a run-time element; an index that is not loaded raises ErrSubscript.
  void Unload(int index) {
    auto it = items_.find(index);
    if (it == items_.end()) Raise(ErrSubscript, name_);
    it->second->removedAlone_ = true;
    items_.erase(it);
  }

  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const {
    if (items_.empty()) Raise(ErrSubscript, name_);
    return items_.begin()->first;
  }
  int UBound() const {
    if (items_.empty()) Raise(ErrSubscript, name_);
    return items_.rbegin()->first;
  }
  const String& Name() const { return name_; }

  // Iterates the loaded elements in index order.
  class iterator {
   public:
    using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
    explicit iterator(Inner it) : it_(it) {}
    T& operator*() const { return *it_->second; }
    T* operator->() const { return it_->second.get(); }
    iterator& operator++() { ++it_; return *this; }
    bool operator!=(const iterator& o) const { return it_ != o.it_; }
    bool operator==(const iterator& o) const { return it_ == o.it_; }
   private:
    Inner it_;
  };
  iterator begin() const { return iterator(items_.begin()); }
  iterator end() const { return iterator(items_.end()); }

  std::function<void(Integer Index)> Click;
  std::function<void(Integer Index)> DblClick;
  std::function<void(Integer Index)> GotFocus;
  std::function<void(Integer Index)> LostFocus;
  std::function<void(Integer Index)> Change;
  std::function<void(Integer Index)> Scroll;
  std::function<void(Integer Index)> Timer;
  std::function<void(Integer Index, Integer& KeyCode, Integer Shift)> KeyDown;
  std::function<void(Integer Index, Integer& KeyAscii)> KeyPress;
  std::function<void(Integer Index, Integer& KeyCode, Integer Shift)> KeyUp;
  std::function<void(Integer Index, Integer Button, Integer Shift, Single X, Single Y)> MouseDown;
  std::function<void(Integer Index, Integer Button, Integer Shift, Single X, Single Y)> MouseUp;
  std::function<void(Integer Index, Integer Button, Integer Shift, Single X, Single Y)> MouseMove;

 private:
  // Each element forwards its events to the array's handlers with its index.
  void Wire(T& c, Integer i) {
    if constexpr (requires { c.Click; }) c.Click = [this, i] { if (Click) Click(i); };
    if constexpr (requires { c.DblClick; }) c.DblClick = [this, i] { if (DblClick) DblClick(i); };
    if constexpr (requires { c.GotFocus; }) c.GotFocus = [this, i] { if (GotFocus) GotFocus(i); };
    if constexpr (requires { c.LostFocus; }) c.LostFocus = [this, i] { if (LostFocus) LostFocus(i); };
    if constexpr (requires { c.Change; }) c.Change = [this, i] { if (Change) Change(i); };
    if constexpr (requires { c.Scroll; }) c.Scroll = [this, i] { if (Scroll) Scroll(i); };
    if constexpr (requires { c.TimerEvent; }) c.TimerEvent = [this, i] { if (Timer) Timer(i); };
    if constexpr (requires { c.KeyDown; })
      c.KeyDown = [this, i](Integer& k, Integer s) { if (KeyDown) KeyDown(i, k, s); };
    if constexpr (requires { c.KeyPress; })
      c.KeyPress = [this, i](Integer& k) { if (KeyPress) KeyPress(i, k); };
    if constexpr (requires { c.KeyUp; })
      c.KeyUp = [this, i](Integer& k, Integer s) { if (KeyUp) KeyUp(i, k, s); };
    if constexpr (requires { c.MouseDown; })
      c.MouseDown = [this, i](Integer b, Integer s, Single x, Single y) { if (MouseDown) MouseDown(i, b, s, x, y); };
    if constexpr (requires { c.MouseUp; })
      c.MouseUp = [this, i](Integer b, Integer s, Single x, Single y) { if (MouseUp) MouseUp(i, b, s, x, y); };
    if constexpr (requires { c.MouseMove; })
      c.MouseMove = [this, i](Integer b, Integer s, Single x, Single y) { if (MouseMove) MouseMove(i, b, s, x, y); };
  }

  String name_;
  std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace vb
