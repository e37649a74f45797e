#pragma once
// Tidying of the dates (YYYY.MM.DD) and times (HH:MM) typed into the recorded-rainfall screens.
#include "platform/runtime/vb_types.h"

namespace model {

// The date in the form year.month.day with month and day of two digits and a two- or three-digit
// year padded to four; "" for a wrong date (no two dots, month over 12, day over 31, year 0 or
// over 3000), which with report 1 also beeps and shows the date message.
vb::String ValidateDateEntry(const vb::String& text, vb::Integer report);
// The beep and "年月日を正確に入力して下さい" when report is 1.
void ShowDateEntryError(vb::Integer report);
// The time as hour:minute, each of two characters; nothing is range-checked.
vb::String ValidateTimeEntry(const vb::String& text);

// What a field or cell takes as typed: a date of digits and dots alone that ValidateDateEntry
// reads, a time of one or two digits of hours and, after a colon, of minutes; "" for any other
// text (a letter, a sign, a third digit would otherwise be dropped or cut without a word).
vb::String TypedDate(const vb::String& text);
vb::String TypedTime(const vb::String& text);

}  // namespace model
