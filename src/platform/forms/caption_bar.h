#pragma once
// Internal to the platform layer: a title bar and frame of our own, drawn inside a frameless window.
// Window managers differ in the buttons they put on a title bar, and some ignore the hints that
// remove them; a dialog frame of our own shows exactly the buttons the screen has, as on Windows.
#include <QWidget>

namespace vb::detail {

// The frame of a window with our own title bar: a border on each side and the caption below the top
// border. 2 * kOwnBorder and kOwnCaption + 2 * kOwnBorder are the frame allowance of every form.
constexpr int kOwnBorder = 4;
constexpr int kOwnCaption = 22;

struct CaptionButtons {
  bool icon = false;      // the window's icon at the left (a screen with a control box)
  bool close = false;
  bool minimize = false;
  bool maximize = false;
  bool sizable = false;   // the border resizes the window
};

class CaptionBar : public QWidget {
 public:
  CaptionBar(QWidget* window, CaptionButtons buttons);
  const CaptionButtons& Buttons() const { return buttons_; }
  // The buttons from the right, as they are drawn: 'x' close, 'M' maximise, '_' minimise.
  QRect ButtonRect(char which) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  char ButtonAt(QPoint p) const;
  void Place();
  void PaintFrame();
  QWidget* window_;
  CaptionButtons buttons_;
  char pressed_ = 0;
  bool dragging_ = false;
  QPoint dragOffset_;
};

// Makes `window` frameless with our own title bar and frame (once; later calls change the buttons).
// Its contents belong inside OwnFrameMargins().
CaptionBar* AttachCaptionBar(QWidget* window, CaptionButtons buttons);
CaptionBar* CaptionBarOf(const QWidget* window);
inline QMargins OwnFrameMargins() { return {kOwnBorder, kOwnBorder + kOwnCaption, kOwnBorder, kOwnBorder}; }

}  // namespace vb::detail
