#pragma once
// The common controls of the main window.
//  ImageList: pictures addressed by index (from 1) or key, for the toolbar.
//  Toolbar: docked at the top; buttons with a key, an image of its image list, a caption and a tool
//    tip; ButtonClick receives the button. Buttons(i) counts from 1 or takes the key.
//  StatusBar: docked at the bottom; panels from 1 with text and width, or one simple text.
// An index or key that does not exist raises ErrSubscript.
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

class QToolButton;
class QLabel;

namespace vb {

class ImageList {
 public:
  explicit ImageList(Container& container, const String& name = {});
  ImageList() = default;

  // Adds a picture at the end (or before position `index`, from 1); returns its index.
  int Add(const Picture& picture, const String& key = {}, int index = 0);
  void Remove(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  const Picture& Item(int index) const;
  const Picture& Item(const String& key) const;
  // The index of a key (0 when none has it).
  int IndexOf(const String& key) const;
  const String& Name() const { return name_; }

 private:
  struct Entry {
    Picture picture;
    String key;
  };
  String name_;
  std::vector<Entry> items_;
};

enum : Integer { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3, tbrPlaceholder = 4 };

class Toolbar;

class ToolbarButton {
 public:
  const String& Key() const { return key_; }
  Integer Index() const { return index_; }
  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  const String& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const String& text);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  // Pressed state of a check button.
  bool Value() const { return value_; }
  void SetValue(bool on);
  Integer Style() const { return style_; }
  const String& Tag() const { return tag_; }
  void SetTag(const String& tag) { tag_ = tag; }
  // Image of the toolbar's image list, by index (0 none).
  int ImageIndex() const { return image_; }
  void SetImage(int index);

  QToolButton* Widget() const { return button_; }

 private:
  friend class Toolbar;
  Toolbar* owner_ = nullptr;
  QToolButton* button_ = nullptr;
  String key_, caption_, toolTip_, tag_;
  Integer index_ = 0;
  Integer style_ = tbrDefault;
  int image_ = 0;
  bool enabled_ = true, visible_ = true, value_ = false;
};

class Toolbar : public Control {
 public:
  explicit Toolbar(Container& container, const String& name = {});
  ~Toolbar() override;

  void SetImageList(const ImageList* images);
  // Adds a button at the end; image is an index of the image list (0 none).
  ToolbarButton& AddButton(const String& key, const String& caption = {}, int image = 0,
                           Integer style = tbrDefault, const String& toolTip = {});
  ToolbarButton& Buttons(int index);
  ToolbarButton& Buttons(const String& key);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  // Presses a button as the user would (tests): runs ButtonClick when it is enabled and visible.
  bool Press(const String& key);

  bool CanTakeFocus() const override { return false; }

  std::function<void(ToolbarButton& Button)> ButtonClick;

 private:
  friend class ToolbarButton;
  void Clicked(ToolbarButton& b);
  void Relayout();
  const ImageList* images_ = nullptr;
  std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

enum : Integer { sbrNormal = 0, sbrSimple = 1 };
enum : Integer { sbrNoAutoSize = 0, sbrSpring = 1, sbrContents = 2 };

class StatusBar;

class StatusPanel {
 public:
  const String& Text() const { return text_; }
  void SetText(const String& text);
  Single Width() const { return width_; }
  void SetWidth(Single twips);
  Integer AutoSize() const { return autoSize_; }
  void SetAutoSize(Integer mode);
  Integer Alignment() const { return alignment_; }
  void SetAlignment(Integer alignment);
  const String& Key() const { return key_; }
  Integer Index() const { return index_; }

 private:
  friend class StatusBar;
  StatusBar* owner_ = nullptr;
  QLabel* label_ = nullptr;
  String text_, key_;
  Single width_ = 1440;
  Integer autoSize_ = sbrNoAutoSize;
  Integer alignment_ = vbLeftJustify;
  Integer index_ = 0;
};

class StatusBar : public Control {
 public:
  explicit StatusBar(Container& container, const String& name = {});
  ~StatusBar() override;

  StatusPanel& AddPanel(const String& key = {}, const String& text = {});
  StatusPanel& Panels(int index);
  StatusPanel& Panels(const String& key);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  Integer Style() const { return style_; }
  void SetStyle(Integer style);
  const String& SimpleText() const { return simpleText_; }
  void SetSimpleText(const String& text);

  bool CanTakeFocus() const override { return false; }

 private:
  friend class StatusPanel;
  void Relayout();
  std::vector<std::unique_ptr<StatusPanel>> panels_;
  QLabel* simple_ = nullptr;
  Integer style_ = sbrNormal;
  String simpleText_;
};

}  // namespace vb
