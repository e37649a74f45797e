#include "platform/forms/label_metrics.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>

#include "platform/forms/qt_support.h"

namespace vb {

namespace {
const QLabel& Shown(const Label& label) { return *static_cast<const QLabel*>(label.Widget()); }
}  // namespace

Single LabelTextWidth(const Label& label, const String& text) {
  const QFontMetrics fm(Shown(label).font());
  return static_cast<Single>(label.ContainerOf().PixelsToScaleWidth(fm.horizontalAdvance(Q(text))));
}

namespace {
// Where the label sets its text: inside its border, indented by half an x from a bordered side.
QRect TextRect(const QLabel& l) {
  QRect r = l.contentsRect();
  int indent = l.indent();
  if (indent < 0 && l.frameWidth() > 0) indent = QFontMetrics(l.font()).horizontalAdvance(QChar('x')) / 2 - l.margin();
  if (indent > 0) {
    if (l.alignment() & Qt::AlignLeft) r.setLeft(r.left() + indent);
    if (l.alignment() & Qt::AlignRight) r.setRight(r.right() - indent);
    if (l.alignment() & Qt::AlignTop) r.setTop(r.top() + indent);
    if (l.alignment() & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
  }
  return r;
}
// A wrapping label (as every label is but an auto-sized one) sets its first line one leading down.
qreal FirstLineTop(const QLabel& l) { return TextRect(l).top() + (l.wordWrap() ? QFontMetricsF(l.font()).leading() : 0.0); }
}  // namespace

LabelLinePlace LabelLine(const Label& label) {
  const QLabel& l = Shown(label);
  const QFontMetricsF fm(l.font());
  const QRect box = TextRect(l);
  const qreal text = fm.horizontalAdvance(l.text());
  qreal x = box.left();
  if (l.alignment() & Qt::AlignHCenter) x += (box.width() - text) / 2;
  if (l.alignment() & Qt::AlignRight) x += box.width() - text;
  const Container& c = label.ContainerOf();
  return {label.Left() + static_cast<Single>(c.PixelsToScaleWidth(x)),
          label.Top() + static_cast<Single>(c.PixelsToScaleHeight(FirstLineTop(l) + fm.ascent()))};
}

void PlaceRaised(Label& raised, Label& base, const String& before) {
  raised.SetBackStyle(vbTransparent);
  raised.SetAutoSize(false);
  const QLabel& small = Shown(raised);
  const QFontMetricsF fm(small.font()), baseFm(Shown(base).font());
  const qreal wide = fm.horizontalAdvance(small.text());
  auto* shown = static_cast<QLabel*>(base.Widget());
  const QString lead = Q(before);
  // The blanks after `before`: a run narrower than the raised text and a pixel and a half of air
  // (a proportional face's blank) is shown longer, as far as the caption keeps to its one line.
  const auto blanksEnd = [&lead](const QString& text) {
    qsizetype end = lead.size();
    while (end < text.size() && text[end] == ' ') ++end;
    return end;
  };
  const auto room = [&](const QString& text) {
    return baseFm.horizontalAdvance(text.left(blanksEnd(text))) - baseFm.horizontalAdvance(lead);
  };
  QString text = shown->text();
  const bool after = text.startsWith(lead) && blanksEnd(text) > lead.size();
  for (int i = 0; after && i < 3 && room(text) < wide + 1.5; ++i) {
    const QString longer = QString(text).insert(lead.size(), QChar(' '));
    if (baseFm.horizontalAdvance(longer) > TextRect(*shown).width()) break;
    text = longer;
  }
  if (text != shown->text()) shown->setText(text);
  const Container& c = raised.ContainerOf();
  const LabelLinePlace line = LabelLine(base);
  // A pixel to spare either way: the widget's edges round to whole pixels.
  const Single pixel = static_cast<Single>(c.PixelsToScaleWidth(1));
  // In the middle of the blanks after `before`.
  const Single left = line.left + LabelTextWidth(base, before) +
                      std::max(pixel / 2, static_cast<Single>(c.PixelsToScaleWidth(((after ? room(text) : 0) - wide) / 2)));
  // From base's baseline up to the top of its digits, then down to the small text's baseline and
  // up again to the top of its line.
  const qreal up = baseFm.capHeight() - fm.capHeight() + fm.ascent() + FirstLineTop(small);
  raised.Move(left, line.baseline - static_cast<Single>(c.PixelsToScaleHeight(up)),
              static_cast<Single>(c.PixelsToScaleWidth(std::ceil(wide))) + pixel,
              static_cast<Single>(c.PixelsToScaleHeight(std::ceil(FirstLineTop(small) + fm.height()))));
  raised.ZOrder(0);
}

void WrapAtBlanks(Label& label) {
  auto* l = static_cast<QLabel*>(label.Widget());
  const QFontMetricsF fm(l->font());
  const qreal room = TextRect(*l).width();
  const auto fits = [&](const QString& s) { return fm.horizontalAdvance(s) <= room; };
  QStringList lines;
  for (const QString& paragraph : l->text().split('\n')) {
    QString line;
    bool start = true;
    for (qsizetype i = 0, n = paragraph.size(); i < n;) {
      qsizetype b = i;
      while (b < n && paragraph[b] == ' ') ++b;
      qsizetype e = b;
      while (e < n && paragraph[e] != ' ') ++e;
      const QString blanks = paragraph.mid(i, b - i), word = paragraph.mid(b, e - b);
      i = e;
      if (word.isEmpty()) break;  // blanks at the paragraph's end
      const QString candidate = line.isEmpty() && !start ? word : line + blanks + word;
      if (fits(candidate)) {
        line = candidate;
        start = false;
        continue;
      }
      if (!line.isEmpty() || (start && !blanks.isEmpty())) lines << line;
      start = false;
      line = word;
      while (line.size() > 1 && !fits(line)) {
        qsizetype k = line.size() - 1;
        while (k > 1 && !fits(line.left(k))) --k;
        if (k > 1 && line[k - 1].isHighSurrogate()) --k;
        lines << line.left(k);
        line = line.mid(k);
      }
    }
    lines << line;
  }
  l->setText(lines.join('\n'));
}

void PlaceRaised(Label& raised, const String& digit, Label& base, const String& before) {
  raised.SetCaption(digit);
  raised.SetFontSize(6);
  PlaceRaised(raised, base, before);
}

}  // namespace vb
