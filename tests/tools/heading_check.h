#pragma once
// Headings measured with the fonts of the display: each line of a caption on one line, the
// small "3" of a unit m3 in the blank the caption leaves after its "m".
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <string>

#include "platform/forms/label.h"

namespace labeltest {

inline void ExpectRaisedThreeInItsBlank(vb::Label& three, vb::Label& under, const std::string& before) {
  const auto* u = static_cast<const QLabel*>(under.Widget());
  const QFontMetrics fm(u->font());
  const QString caption = u->text(), lead = QString::fromStdString(before);
  SCOPED_TRACE(caption.toStdString());
  const QRect inside = u->contentsRect();
  const int width = fm.horizontalAdvance(caption);
  EXPECT_LE(width, inside.width()) << "the caption wraps";
  int start = u->geometry().left() + inside.left();
  if (u->alignment() & Qt::AlignHCenter) start += (inside.width() - width) / 2;
  ASSERT_TRUE(caption.startsWith(lead));
  qsizetype next = lead.size();
  while (next < caption.size() && caption[next] == ' ') ++next;
  const int blankLeft = start + fm.horizontalAdvance(lead), blankRight = start + fm.horizontalAdvance(caption.left(next));
  const QWidget* t = three.Widget();
  const int left = t->geometry().left(), right = left + QFontMetrics(t->font()).horizontalAdvance("3");
  EXPECT_GE(left, blankLeft) << "the 3 runs into the m";
  EXPECT_LE(right, blankRight) << "the 3 runs into what follows the m";
  EXPECT_TRUE(three.Visible());
}

// Every line of the caption within the label's width, all of them within its height.
inline void ExpectLinesFit(vb::Label& label) {
  const auto* l = static_cast<const QLabel*>(label.Widget());
  const QFontMetrics fm(l->font());
  const QStringList lines = l->text().split('\n');
  SCOPED_TRACE(l->text().toStdString());
  for (const QString& line : lines) EXPECT_LE(fm.horizontalAdvance(line), l->contentsRect().width()) << "wraps";
  EXPECT_LE(lines.size() * fm.lineSpacing(), l->contentsRect().height()) << "cut below";
}

}  // namespace labeltest
