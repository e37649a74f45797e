#pragma once
// Field-level access of the pond body to the data file in slot 1, and the helpers the body pieces
// share (version tests, count checks, refusals).
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "model/data_file.h"
#include "model/pond_body.h"
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model::pond_body_io {

using namespace vb::element_types;

// Field values with the type the body gives them, whatever the variable holding them.
inline DataValue I(Integer v) { return DataValue(v); }
inline DataValue L(Long v) { return DataValue(v); }
inline DataValue S(Single v) { return DataValue(v); }
inline DataValue D(Double v) { return DataValue(v); }
inline DataValue T(const String& v) { return DataValue(v); }

// One line of the body into slot 1.
inline void Put(std::initializer_list<DataValue> values) { WriteDataLine(kDataSlot, values); }

Integer InI();
Long InL();
Single InS();
Double InD();
String InT();
Double InVariantNumber();  // a variant field holding a number (a text reads as its leading number)

void CloseInput();
void ReopenInput(const String& path);

// The body's lines: fields are read across line ends, so a line missing, cut or too long would
// shift every later field into the wrong value. LineEnd follows the last field of each line and
// stops the reading (ErrSubscript, which the reader reports as not its kind of data) when the
// fields read since the previous check are not one whole line. BeginLines starts the checks where
// a line must start. BodyLineEnd checks the lines of the bodies in the current layout (6.01 on),
// the only ones whose lines are known to the field.
void BeginLines();
void LineEnd();
void BodyLineEnd();

void Beep();
void Message(const String& text);

// Version of the body being read (the current pond's) at least the threshold, as Singles.
bool From(Single version);

// Count held in a Single or Double as a loop bound: nearest whole number, halves to even; a count
// too large for any array reads as a huge bound that no check lets through.
long RoundCount(Double count);
Long RoundLong(Double value);  // nearest, halves to even; ErrOverflow outside 32 bits
Integer RoundInteger(Double value);  // nearest, halves to even; ErrOverflow outside 16 bits

// Refusals: close the input, beep, message, DataErrorState. Both return false for the caller.
// The not-calculation-data message names the file as LoadProjectFile was given it.
bool RefuseNotCalcData(const PondBodyReadFrame& frame, Integer state);
bool RefuseWithMessage(const String& text, Integer state);

// A count read from the file for rows 1..count of an array whose upper bound is `upper`: counts
// of 0 or less fit (no rows).
inline bool Fits(long count, long upper) { return count <= upper; }

// The largest last bound an array of steps may grow to: kMaxStepArrayElements over all its cells.
template <typename T, int R>
long StepBoundLimit(const vb::Array<T, R>& a) {
  long perStep = 1;
  for (int d = 1; d < R; ++d) perStep *= std::max(0L, a.UBound(d) - a.LBound(d) + 1);
  return perStep > 0 ? kMaxStepArrayElements / perStep : std::numeric_limits<long>::max();
}

// Grows the last dimension of an array to at least `bound`, contents kept; false when the grown
// array would pass kMaxStepArrayElements.
template <typename T, int R>
bool GrowSteps(vb::Array<T, R>& a, long bound) {
  const long last = a.UBound(R);
  if (bound <= last) return true;
  if (bound > StepBoundLimit(a)) return false;
  a.ReDimPreserve(bound);
  return true;
}

String LeftChars(const String& s, long n);  // first n characters (UTF-8 aware)
String LeftChars(String&& s, long n);  // the same, keeping the text itself when it fits
String MidChars(const String& s, long start, long n);
Double ValOf(const String& s);  // leading number of a text, 0 when none

// The rain-pattern choice as the reader derives it from the criteria it reads
// (ApplyMieRainPatternDefaults, and the factor a pattern series takes): an unset or inactive
// choice is written as the value it is read back with, so that a second save writes the same bytes.
Integer SavedMieRainPatternUse();
Integer SavedRainPatternArea();
Single SavedRecordedRainFactor();
// An intensity standard as the end of every body reading leaves it: -1 (not set) or one above 2
// is read back as 0.
Integer SavedIntensityStandard(Integer standard);

}  // namespace model::pond_body_io
