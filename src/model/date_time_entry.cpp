/*
 * Reduces typed dates and times to digits and separators, then pads the parts that are too short.
 * The Validate functions drop foreign characters silently, while the Typed functions trim the
 * text, refuse such characters and only then hand over to them. No state is kept between calls.
 */
#include "model/date_time_entry.h"

#include <cctype>

#include "model/ui_hooks.h"
#include "platform/runtime/vb.h"

namespace model {

namespace {

vb::String Keep(const vb::String& text, char separator) {
  vb::String out;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == separator) out += c;
  }
  return out;
}

// Expects digits only. An empty part gives 0, which the date check replaces by "01" for a day or
// month but refuses for a year.
long ValueOf(const vb::String& digits) {
  long v = 0;
  for (const char c : digits) {
    // Tested before multiplying, so v never passes 1000009 and a long run of digits cannot
    // overflow.
    if (v > 100000) break;  // far beyond every limit already
    v = v * 10 + (c - '0');
  }
  return v;
}

vb::String TwoDigits(long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Empty or one digit gets its leading "0"; a longer part keeps its first two characters.
vb::String TimePart(const vb::String& part) {
  if (part.empty()) return "00";
  if (part.size() == 1) return "0" + part;
  return part.substr(0, 2);
}

}  // namespace

void ShowDateEntryError(vb::Integer report) {
  if (report != 1) return;
  UiBeep();
  UiMessage("年月日を正確に入力して下さい");
}

vb::String ValidateDateEntry(const vb::String& text, vb::Integer report) {
  // Letters, era marks and full-width characters are dropped; upper-casing changes none of the rest.
  const vb::String s = Keep(text, '.');
  const auto p1 = s.find('.');
  const auto p2 = p1 == vb::String::npos ? vb::String::npos : s.find('.', p1 + 1);
  // A single dot cannot hold a year, and a third dot would fall inside the day.
  if (p2 == vb::String::npos || s.find('.', p2 + 1) != vb::String::npos) {
    ShowDateEntryError(report);
    return {};
  }
  vb::String year = s.substr(0, p1);
  vb::String month = s.substr(p1 + 1, p2 - p1 - 1);
  vb::String day = s.substr(p2 + 1, 2);
  vb::String result = s;

  const long d = ValueOf(day);
  const long mo = ValueOf(month);
  const long y = ValueOf(year);
  if (d > 31 || mo > 12 || y == 0 || y > 3000) {
    ShowDateEntryError(report);
    return {};
  }
  // The day is padded before the month and year because their rebuilds join the parts as they then
  // stand: "2020..5" becomes "2020..05" here and "2020.01.05" in the month step.
  if (d == 0 || (d < 10 && day.size() == 1)) {
    day = d == 0 ? "01" : TwoDigits(d);
    result = s.substr(0, p2 + 1) + day;
  }
  if (mo == 0 || (mo < 10 && month.size() == 1)) {
    month = mo == 0 ? "01" : TwoDigits(mo);
    result = year + "." + month + "." + day;
  }
  // Zeros are added, not a century: "98.4.1" gives "0098.04.01".
  if ((y < 100 && year.size() == 2) || (y >= 100 && y < 1000 && year.size() == 3)) {
    year = (year.size() == 2 ? "00" : "0") + year;
    result = year + "." + month + "." + day;
  }
  return result;
}

vb::String ValidateTimeEntry(const vb::String& text) {
  const vb::String s = Keep(text, ':');
  const auto colon = s.find(':');
  if (colon == vb::String::npos) return s.substr(0, 2) + ":00";
  return TimePart(s.substr(0, colon)) + ":" + TimePart(s.substr(colon + 1));
}

vb::String TypedDate(const vb::String& text) {
  const vb::String t = vb::Trim(text);
  // Checked before validation, since Keep would turn "2020.1x.3" into an acceptable "2020.1.3".
  if (t.empty() || t.find_first_not_of("0123456789.") != vb::String::npos) return {};
  return ValidateDateEntry(t, 0);
}

vb::String TypedTime(const vb::String& text) {
  const vb::String t = vb::Trim(text);
  const auto colon = t.find(':');
  const vb::String hours = t.substr(0, colon);
  const vb::String minutes = colon == vb::String::npos ? vb::String() : t.substr(colon + 1);
  auto digits = [](const vb::String& part, size_t least) {
    return part.size() >= least && part.size() <= 2 && part.find_first_not_of("0123456789") == vb::String::npos;
  };
  // Minutes may be empty, so "7:" gives "07:00"; a second colon lands in the minutes and fails the
  // digit test.
  if (!digits(hours, 1) || !digits(minutes, 0)) return {};
  return ValidateTimeEntry(t);
}

}  // namespace model
