#pragma once
// Where a control draws on a real display: the pixels of its container that change when it is
// shown, so that a test measures what a user sees rather than the numbers the layout used.
#include <QImage>
#include <QRect>
#include <QWidget>

#include "platform/forms/control.h"

namespace inktest {

// The container drawn without and with `c`, and the box, in the container's pixels, of the
// pixels that differ (empty when it draws nothing).
struct Drawn {
  QImage without, with;
  QRect box;
  bool Changed(int x, int y) const { return with.pixel(x, y) != without.pixel(x, y); }
};
inline Drawn DrawnBy(vb::Control& c) {
  QWidget* parent = c.Widget()->parentWidget();
  const bool shown = c.Visible();
  Drawn d;
  c.SetVisible(false);
  d.without = parent->grab().toImage().convertToFormat(QImage::Format_RGB32);
  c.SetVisible(true);
  d.with = parent->grab().toImage().convertToFormat(QImage::Format_RGB32);
  c.SetVisible(shown);
  for (int y = 0; y < d.with.height() && y < d.without.height(); ++y)
    for (int x = 0; x < d.with.width() && x < d.without.width(); ++x)
      if (d.Changed(x, y)) d.box |= QRect(x, y, 1, 1);
  return d;
}
inline QRect InkOf(vb::Control& c) { return DrawnBy(c).box; }

// Ink: text is drawn dark, darker than any face or background colour (bright green included).
inline bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 96; }

}  // namespace inktest
