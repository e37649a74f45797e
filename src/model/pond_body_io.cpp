/*
 * Gives the pond-body reader and writer their common tools: typed field reads from the data slot,
 * line checks, version tests, rounding, refusals, text cutting by character, and the values to
 * save for some settings. The version test looks at the current pond, so its version must be
 * stored before any version-dependent field or line end is handled. Every refusal passes through
 * one routine that closes the file, tells the user and sets DataErrorState, in that order.
 */
#include "model/pond_body_io.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/ui_hooks.h"

namespace model::pond_body_io {

namespace {

// Byte length of the UTF-8 character that starts with lead.
std::size_t CharBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  // A byte that cannot start a character counts as one, so a walk over malformed text still moves
  // on.
  return 1;
}

// Byte offset of the character with the 0-based index n (the end when the text is shorter).
std::size_t OffsetOfChar(const String& s, long n) {
  std::size_t pos = 0;
  for (long i = 0; i < n && pos < s.size(); ++i) pos += CharBytes(static_cast<unsigned char>(s[pos]));
  // A character cut off at the end of the text would carry the offset past it, hence the limit.
  return std::min(pos, s.size());
}

}  // namespace

Integer InI() { return ReadDataField<Integer>(kDataSlot); }
Long InL() { return ReadDataField<Long>(kDataSlot); }
Single InS() { return ReadDataField<Single>(kDataSlot); }
Double InD() { return ReadDataField<Double>(kDataSlot); }
String InT() { return ReadDataField<String>(kDataSlot); }

Double InVariantNumber() {
  const DataVariant v = ReadDataVariant(kDataSlot);
  if (v.kind == DataValue::Kind::Double) return v.number;
  if (v.kind == DataValue::Kind::String) return ValOf(v.text);
  return 0;
}

void CloseInput() { AbandonDataFile(kDataSlot); }

void ReopenInput(const String& path) { OpenDataFile(kDataSlot, path, DataFileMode::Input); }

void BeginLines() {
  if (!BeginDataLines(kDataSlot)) vb::Raise(vb::ErrSubscript, "a line of the body is cut");
}

void LineEnd() {
  if (!DataLineEnds(kDataSlot)) vb::Raise(vb::ErrSubscript, "a line of the body does not fit its fields");
}

void BodyLineEnd() {
  // Older bodies are read field after field with no check on where their lines end.
  if (From(6.01f)) LineEnd();
}

void Beep() { UiBeep(); }

void Message(const String& text) { UiMessage(text); }

bool From(Single version) { return PondDataVersion(CurrentStage, CurrentColumn) >= version; }

long RoundCount(Double count) {
  if (!(count > -1e9)) return 0;  // NaN or hugely negative: no rows
  if (count > 1e9) return 1000000000L;
  // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<long>(std::nearbyint(count));
}

Long RoundLong(Double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) vb::Raise(vb::ErrOverflow);
  return static_cast<Long>(r);
}

Integer RoundInteger(Double value) {
  const double r = std::nearbyint(value);
  // The range is tested after rounding: 32767.4 gives 32767, while 32767.5 rounds to 32768 and
  // raises overflow. Written as a negation, the test also catches NaN.
  if (!(r >= -32768.0 && r <= 32767.0)) vb::Raise(vb::ErrOverflow);
  return static_cast<Integer>(r);
}

bool RefuseNotCalcData(const PondBodyReadFrame& frame, Integer state) {
  return RefuseWithMessage("'" + frame.fileName + "'は､\r\n厳密解法による洪水調節計算データではありません", state);
}

bool RefuseWithMessage(const String& text, Integer state) {
  CloseInput();
  Beep();
  Message(text);
  DataErrorState = state;
  // Always false, so that a reader can refuse and return in one statement.
  return false;
}

String LeftChars(const String& s, long n) {
  if (n <= 0) return {};
  return s.substr(0, OffsetOfChar(s, n));
}

String LeftChars(String&& s, long n) {
  // A character takes at least one byte, so a text of at most n bytes has at most n characters and
  // is handed on without being scanned.
  if (n > 0 && s.size() <= static_cast<std::size_t>(n)) return std::move(s);
  return LeftChars(static_cast<const String&>(s), n);
}

String MidChars(const String& s, long start, long n) {
  if (start < 1 || n <= 0) return {};
  // start counts from 1 and OffsetOfChar from 0: start 2 with n 3 takes the text between offsets 1
  // and 4, in characters.
  const std::size_t from = OffsetOfChar(s, start - 1);
  const std::size_t to = OffsetOfChar(s, start - 1 + n);
  return s.substr(from, to - from);
}

// Takes the number at the start and ignores what follows: "12.5m" gives 12.5, "abc" gives 0.
// Exponents are not read, so "1e3" gives 1.
Double ValOf(const String& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  std::size_t j = i;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  std::size_t digits = 0;
  while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++digits;
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++digits;
  }
  // This return also covers an empty or blank text, so s[i] below exists.
  if (digits == 0) return 0;
  // from_chars, not strtod: the desktop's locale may use a decimal comma.
  const bool negative = s[i] == '-';
  if (s[i] == '+' || s[i] == '-') ++i;
  double v = 0;
  std::from_chars(s.data() + i, s.data() + j, v);
  return negative ? -v : v;
}

Integer SavedMieRainPatternUse() {
  if (MieFlowFormula != 1) return 2;
  return MieRainPatternUse == 0 ? 1 : MieRainPatternUse;
}

Integer SavedRainPatternArea() {
  // Only under formula 1 is an area outside 1 to 20 saved as 1; otherwise the value is saved as it
  // stands.
  if (MieFlowFormula == 1 && (RainPatternArea < 1 || RainPatternArea > 20)) return 1;
  return RainPatternArea;
}

Integer SavedIntensityStandard(Integer standard) { return standard == -1 || standard > 2 ? 0 : standard; }

Single SavedRecordedRainFactor() {
  const bool patternSeries = PondRainWaveform(CurrentStage, CurrentColumn) == 5 && SavedMieRainPatternUse() == 1;
  // A factor of 0 is saved as 1 only for waveform 5 with the rain pattern in use;
  // RecordedRainFactor itself is not changed.
  return patternSeries && RecordedRainFactor == 0 ? 1 : RecordedRainFactor;
}

}  // namespace model::pond_body_io
