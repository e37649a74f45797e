#include "platform/forms/layer_style.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QStyleOption>

namespace vb::detail {

namespace {

class LayerStyle : public QProxyStyle {
 public:
  explicit LayerStyle(const QString& base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    if (pe == PE_FrameFocusRect) {
      // Windows' focus frame: a dotted rectangle just inside the given one.
      p->save();
      QPen pen(opt->palette.color(QPalette::WindowText), 1, Qt::DotLine);
      p->setPen(pen);
      p->setBrush(Qt::NoBrush);
      p->drawRect(opt->rect.adjusted(0, 0, -1, -1));
      p->restore();
      return;
    }
    WithFocusShown(opt, [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(pe, o, p, w); });
  }
  int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
    // Option and check boxes of Windows: a 13-pixel box and 4 pixels to the caption (the platform
    // style takes 14 and 6, which cut captions that fit on Windows).
    switch (m) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight: return 13;
      case PM_RadioButtonLabelSpacing:
      case PM_CheckBoxLabelSpacing: return 4;
      default: return QProxyStyle::pixelMetric(m, opt, w);
    }
  }
  int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const override {
    // Buttons of boxes and dialogs in the Windows order (OK before キャンセル, はい before いいえ).
    if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, opt, w, ret);
  }
  void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    WithFocusShown(opt, [&](const QStyleOption* o) { QProxyStyle::drawControl(ce, o, p, w); });
    // The platform style marks a focused push button by its outline only; Windows adds the frame.
    if (ce == CE_PushButton && (opt->state & State_HasFocus)) {
      QStyleOptionFocusRect fr;
      fr.QStyleOption::operator=(*opt);
      fr.rect = opt->rect.adjusted(4, 4, -4, -4);
      drawPrimitive(PE_FrameFocusRect, &fr, p, w);
    }
  }

 private:
  // The platform style shows focus only after a key moved it; ours shows it whenever a control has it.
  template <class Draw>
  static void WithFocusShown(const QStyleOption* opt, Draw draw) {
    if (opt && (opt->state & State_HasFocus) && !(opt->state & State_KeyboardFocusChange)) {
      if (auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
        QStyleOptionButton shown(*b);
        shown.state |= State_KeyboardFocusChange;
        return draw(&shown);
      }
      if (auto* f = qstyleoption_cast<const QStyleOptionFocusRect*>(opt)) {
        QStyleOptionFocusRect shown(*f);
        shown.state |= State_KeyboardFocusChange;
        return draw(&shown);
      }
    }
    draw(opt);
  }
};

}  // namespace

void InstallLayerStyle() {
  if (!qApp || dynamic_cast<LayerStyle*>(QApplication::style())) return;
  QApplication::setStyle(new LayerStyle(QApplication::style()->name()));
  // Qt's own dialogs (files, printing) and buttons in Japanese, from the system's Qt translations.
  auto* qt = new QTranslator(qApp);
  if (qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
}

}  // namespace vb::detail
