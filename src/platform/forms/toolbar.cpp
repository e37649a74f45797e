/*
 * Implements the image list, the toolbar and the status bar of a window. A toolbar button takes
 * its icon from the image list by index, and its Qt click passes through Clicked, which updates
 * the check state before ButtonClick runs. Status panels are labels placed by hand: their setters
 * for text, width and sizing call StatusBar::Relayout, as does a resize of the bar. Buttons and
 * panels are owned through unique_ptr, so references to them stay valid while more are added.
 */
#include "platform/forms/toolbar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QToolButton>
#include <QWidget>

#include "platform/forms/qt_support.h"

namespace vb {

ImageList::ImageList(Container&, const String& name) : name_(name) {}

// Index 0 appends, and 1 to Count() + 1 inserts before that position. With three pictures, index 2
// stores at offset 1 and returns 2, and the former second and third become third and fourth.
int ImageList::Add(const Picture& picture, const String& key, int index) {
  if (index < 0 || index > Count() + 1) Raise(ErrSubscript, name_ + ".ListImages.Add");
  // Empty keys may repeat; only a real key has to be unique.
  if (!key.empty() && IndexOf(key) != 0) Raise(35602, "Key is not unique in collection");
  const size_t at = index == 0 ? items_.size() : static_cast<size_t>(index - 1);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Entry{picture, key});
  return static_cast<int>(at) + 1;
}

// Later pictures move down by one index. References from Item may no longer be valid after Add,
// Remove or Clear, since the entries lie in a vector.
void ImageList::Remove(int index) {
  if (index < 1 || index > Count()) Raise(ErrSubscript, name_ + ".ListImages(" + std::to_string(index) + ")");
  items_.erase(items_.begin() + (index - 1));
}

void ImageList::Clear() { items_.clear(); }

const Picture& ImageList::Item(int index) const {
  if (index < 1 || index > Count()) Raise(ErrSubscript, name_ + ".ListImages(" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index - 1)].picture;
}

const Picture& ImageList::Item(const String& key) const {
  const int i = IndexOf(key);
  if (i == 0) Raise(ErrSubscript, name_ + ".ListImages(\"" + key + "\")");
  return Item(i);
}

// An empty key matches nothing, even entries stored without one. 0 is free to mean "not found"
// because indexes start at 1.
int ImageList::IndexOf(const String& key) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (!key.empty() && items_[i].key == key) return static_cast<int>(i) + 1;
  return 0;
}

// ---------------------------------------------------------------------------------------------------

namespace {
class ToolbarWidget : public QWidget {
 public:
  ToolbarWidget() {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(1);
    // The stretch stays the last layout item and keeps the buttons packed to the left.
    lay->addStretch(1);
  }
  void Insert(QWidget* w) {
    auto* lay = static_cast<QHBoxLayout*>(layout());
    // Inserts just before the stretch, so buttons appear in the order they were added.
    lay->insertWidget(lay->count() - 1, w);
  }
};
}  // namespace

void ToolbarButton::SetCaption(const String& caption) {
  caption_ = caption;
  button_->setText(Q(caption));
  button_->setToolButtonStyle(caption.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}
void ToolbarButton::SetToolTipText(const String& text) {
  toolTip_ = text;
  button_->setToolTip(Q(text));
}
void ToolbarButton::SetEnabled(bool on) {
  enabled_ = on;
  button_->setEnabled(on);
}
void ToolbarButton::SetVisible(bool on) {
  visible_ = on;
  button_->setVisible(on);
}
void ToolbarButton::SetValue(bool on) {
  value_ = on;
  // Keeps the button from emitting toggled when the program sets the state.
  const QSignalBlocker block(button_);
  button_->setChecked(on);
}
void ToolbarButton::SetImage(int index) {
  // Without an image list only 0 is accepted; with one, 0 to its Count().
  if (index < 0 || (owner_->images_ && index > owner_->images_->Count()) || (!owner_->images_ && index != 0))
    Raise(ErrSubscript, "Image");
  image_ = index;
  if (index == 0) {
    button_->setIcon(QIcon());
    return;
  }
  const Picture& p = owner_->images_->Item(index);
  // The icon gets its own copy of the pixels, so later changes to the image list do not reach this
  // button.
  if (p.Image()) button_->setIcon(QIcon(QPixmap::fromImage(*p.Image())));
}

Toolbar::Toolbar(Container& container, const String& name) : Control(container, new ToolbarWidget, name) {
  Widget()->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  Move(0, 0, 6000, 420);
  SetAlign(vbAlignTop);
}

Toolbar::~Toolbar() = default;

// Keeps only a pointer, so the list must outlive its use here. Set it before adding buttons with
// an image, because SetImage raises without a list. Icons already on buttons stay as they are.
void Toolbar::SetImageList(const ImageList* images) { images_ = images; }

ToolbarButton& Toolbar::AddButton(const String& key, const String& caption, int image, Integer style,
                                  const String& toolTip) {
  if (!key.empty())
    for (auto& b : buttons_)
      if (b->key_ == key) Raise(35602, "Key is not unique in collection");
  auto b = std::make_unique<ToolbarButton>();
  b->owner_ = this;
  b->key_ = key;
  b->style_ = style;
  b->index_ = static_cast<Integer>(buttons_.size() + 1);
  auto* w = static_cast<ToolbarWidget*>(Widget());
  b->button_ = new QToolButton(w);
  b->button_->setFocusPolicy(Qt::NoFocus);
  b->button_->setAutoRaise(true);
  b->button_->setIconSize(QSize(16, 16));
  // Separators and placeholders are disabled buttons 8 pixels wide, serving only as gaps.
  if (style == tbrSeparator || style == tbrPlaceholder) {
    b->button_->setEnabled(false);
    b->button_->setFixedWidth(8);
  }
  if (style == tbrCheck) b->button_->setCheckable(true);
  w->Insert(b->button_);
  // The lambda can hold this pointer because growth of the vector moves the unique_ptrs, not the
  // buttons they own.
  ToolbarButton* raw = b.get();
  QObject::connect(b->button_, &QToolButton::clicked, b->button_, [this, raw] {
    detail::GuardFromEventLoop([&] { Clicked(*raw); });
  });
  buttons_.push_back(std::move(b));
  // The setters run after owner_ and button_ are filled in, as they use both without a test.
  raw->SetCaption(caption);
  raw->SetToolTipText(toolTip);
  if (image) raw->SetImage(image);
  return *raw;
}

void Toolbar::Clicked(ToolbarButton& b) {
  // Qt has already switched the checked state when clicked arrives, so value_ is copied from it
  // before the event and the handler sees the new state.
  if (b.style_ == tbrCheck) b.value_ = b.button_->isChecked();
  Fire(ButtonClick, b);
}

ToolbarButton& Toolbar::Buttons(int index) {
  if (index < 1 || index > ButtonCount()) Raise(ErrSubscript, Name() + ".Buttons(" + std::to_string(index) + ")");
  return *buttons_[static_cast<size_t>(index - 1)];
}

// Returns the first match. An unknown key raises, so there is no null result to test for.
ToolbarButton& Toolbar::Buttons(const String& key) {
  for (auto& b : buttons_)
    if (b->key_ == key) return *b;
  Raise(ErrSubscript, Name() + ".Buttons(\"" + key + "\")");
}

// Returns false if the button or the toolbar is disabled or hidden, or for a separator; an unknown
// key raises instead. The click takes the same path as one by the user, so ButtonClick has run
// when this returns.
bool Toolbar::Press(const String& key) {
  ToolbarButton& b = Buttons(key);
  if (!b.enabled_ || !b.visible_ || !EffectivelyEnabled() || !EffectivelyVisible() || b.style_ == tbrSeparator)
    return false;
  b.button_->click();
  return true;
}

// ---------------------------------------------------------------------------------------------------

namespace {
class StatusWidget : public QWidget {
 public:
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    // The test is needed because the callback is assigned only after the widget has been built.
    if (onResize) onResize();
  }
};
}  // namespace

void StatusPanel::SetText(const String& text) {
  text_ = text;
  label_->setText(Q(text));
  // A panel sized to its contents changes width with its text, which moves the panels after it.
  owner_->Relayout();
}
void StatusPanel::SetWidth(Single twips) {
  // Written as a negation so that NaN is refused along with negative widths.
  if (!(twips >= 0)) Raise(380, "Invalid property value");
  width_ = twips;
  owner_->Relayout();
}
void StatusPanel::SetAutoSize(Integer mode) {
  if (mode < sbrNoAutoSize || mode > sbrContents) Raise(380, "Invalid property value");
  autoSize_ = mode;
  owner_->Relayout();
}
void StatusPanel::SetAlignment(Integer alignment) {
  if (alignment < vbLeftJustify || alignment > vbCenter) Raise(380, "Invalid property value");
  alignment_ = alignment;
  label_->setAlignment((alignment == vbRightJustify ? Qt::AlignRight : alignment == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                       Qt::AlignVCenter);
}

StatusBar::StatusBar(Container& container, const String& name) : Control(container, new StatusWidget, name) {
  auto* w = static_cast<StatusWidget*>(Widget());
  w->setFocusPolicy(Qt::NoFocus);
  // Must exist before onResize is set, since Relayout uses the label without a test.
  simple_ = new QLabel(w);
  simple_->hide();
  w->onResize = [this] { Relayout(); };
  SetTabStop(false);
  Move(0, 0, 6000, 330);
  SetAlign(vbAlignBottom);
}

StatusBar::~StatusBar() = default;

StatusPanel& StatusBar::AddPanel(const String& key, const String& text) {
  auto p = std::make_unique<StatusPanel>();
  p->owner_ = this;
  p->key_ = key;
  p->index_ = static_cast<Integer>(panels_.size() + 1);
  p->label_ = new QLabel(Widget());
  p->label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusPanel* raw = p.get();
  // Added before SetText, so that the Relayout it starts already places the new panel.
  panels_.push_back(std::move(p));
  raw->SetText(text);
  return *raw;
}

StatusPanel& StatusBar::Panels(int index) {
  if (index < 1 || index > PanelCount()) Raise(ErrSubscript, Name() + ".Panels(" + std::to_string(index) + ")");
  return *panels_[static_cast<size_t>(index - 1)];
}

StatusPanel& StatusBar::Panels(const String& key) {
  for (auto& p : panels_)
    if (p->key_ == key) return *p;
  Raise(ErrSubscript, Name() + ".Panels(\"" + key + "\")");
}

void StatusBar::SetStyle(Integer style) {
  if (style != sbrNormal && style != sbrSimple) Raise(380, "Invalid property value");
  style_ = style;
  Relayout();
}

// The label is kept up to date in either style but shows only in sbrSimple, so the text can be set
// before the style.
void StatusBar::SetSimpleText(const String& text) {
  simpleText_ = text;
  simple_->setText(Q(text));
}

// Works in two passes: the first adds up the panels of known width and counts the springs, the
// second places the labels from left to right. Panels keep their positions in the simple style
// too, but are hidden.
void StatusBar::Relayout() {
  QWidget* w = Widget();
  const int h = w->height();
  simple_->setVisible(style_ == sbrSimple);
  simple_->setGeometry(2, 1, std::max(0, w->width() - 4), std::max(0, h - 2));
  int fixed = 0, springs = 0;
  for (auto& p : panels_) {
    if (p->autoSize_ == sbrSpring) ++springs;
    else if (p->autoSize_ == sbrContents) fixed += p->label_->sizeHint().width();
    else fixed += TwipsToPixels(p->width_);
  }
  // Springs share what is left after the fixed panels and a margin of 2 pixels a side. With a
  // width of 604, 200 fixed and two springs, spare is 400 and each gets 200. When the fixed panels
  // overfill the bar, springs shrink to 0.
  const int spare = std::max(0, w->width() - fixed - 4);
  int x = 2;
  for (auto& p : panels_) {
    p->label_->setVisible(style_ == sbrNormal);
    int pw = p->autoSize_ == sbrSpring ? (springs ? spare / springs : 0)
                                       : (p->autoSize_ == sbrContents ? p->label_->sizeHint().width() : TwipsToPixels(p->width_));
    // The height leaves one pixel above and below; the lower bound of 0 covers a bar too small for
    // that.
    p->label_->setGeometry(x, 1, std::max(0, pw), std::max(0, h - 2));
    x += pw;
  }
}

}  // namespace vb
