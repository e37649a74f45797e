#pragma once
// Small drivers for the grid and picture box tests: key and mouse events sent the way the window
// system delivers them, and the screenshot folder.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/form.h"
#include "platform/runtime/error_of.h"

namespace gridtest {

inline void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

inline void Type(QWidget* w, const QString& text) {
  for (QChar ch : text) Key(w, ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0') : ch.toUpper().unicode(), QString(ch));
}

inline void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QPointF local(at);
  const QPointF global(w->mapToGlobal(at));
  Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, local, global, button, held, mods);
  QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonPress, at, button);
  Mouse(w, QEvent::MouseButtonRelease, at, button);
}

inline QWidget* Viewport(QWidget* gridWidget) { return static_cast<QAbstractScrollArea*>(gridWidget)->viewport(); }

// PNGs of the demonstrations go here when the variable is set.
inline void Screenshot(const QImage& image, const char* name) {
  const QByteArray dir = qgetenv("TARVO_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(dir));
  image.save(QString::fromLocal8Bit(dir) + "/" + name, "PNG");
}

// A form to put one control on, shown so that focus and painting work.
template <class T>
class HostForm : public vb::Form {
 public:
  HostForm() : vb::Form("HostForm") {
    vb::UiService::Instance().SetScripted(true);
    SetClientSize(12000, 8000);
    Ctl.Move(120, 120, 9000, 4000);
  }
  T Ctl{*this, "Ctl"};
};

}  // namespace gridtest
