#include "ui/pond/tarvo2_screen_parts.h"

#include <utility>

#include "ui/common/show_screen.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "tools/formula_tool_fields.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

void RefuseStoredEntry(const vb::String& first, const vb::String& second) { RefuseInput(first + "\r\n" + second); }

StoredEntryField::StoredEntryField(vb::TextBox* box, const char* mask, std::function<double()> get,
                                   std::function<void(double)> set, std::function<bool(double)> accepts,
                                   const char* first, const char* second, std::function<void()> onEnter,
                                   bool rightOnEnter, bool checkOnLeave)
    : box(box), mask(mask), get(std::move(get)), set(std::move(set)), accepts(std::move(accepts)), first(first),
      second(second), onEnter(std::move(onEnter)), rightOnEnter(rightOnEnter), checkOnLeave(checkOnLeave) {}

void WireStoredEntryField(const StoredEntryField& f) {
  vb::TextBox& box = *f.box;
  box.GotFocus = [&box, f] {
    print::ShowFieldValue(box, f.get(), f.mask);
    SelectAllText(box);
  };
  box.KeyPress = SwallowEnter;
  // A number the box cannot show is not stored: it would be shown as another number.
  auto shows = [&box, f](double& v) { return tools::ReadFieldNumber(box, true, v, f.mask); };
  box.KeyDown = [&box, f, shows](vb::Integer& key, vb::Integer) {
    if (key != vb::vbKeyReturn) return;
    double v = 0;
    if (!shows(v)) {
      RefuseStoredEntry(f.first, f.enterSecond.empty() ? vb::String(f.second) : f.enterSecond);
      return;
    }
    f.set(v);
    if (!f.accepts(f.get())) {
      RefuseStoredEntry(f.first, f.enterSecond.empty() ? vb::String(f.second) : f.enterSecond);
      return;
    }
    key = 0;
    if (f.rightOnEnter) box.SetAlignment(vb::vbRightJustify);
    f.onEnter();
  };
  box.LostFocus = [&box, f, shows] {
    double v = 0;
    const bool shown = shows(v);
    if (shown) f.set(v);
    print::ShowFieldValue(box, f.get(), f.mask);
    const bool ok = shown && (!f.checkOnLeave || f.accepts(f.get()));
    if (!ok) RefuseStoredEntry(f.first, f.second);
    if (f.afterLeave) f.afterLeave(ok);
  };
}

void LeaveToNextScreen(vb::Form& screen, const vb::String& next) {
  model::LeavingByButton = 0;
  if (model::DesignMode == 1) model::SkipNextRefresh = 1;
  screen.Unload();
  ui::ShowScreen(next);
}

}  // namespace ui
