// Pond body, first part: identification, step counts, title and catchment, rainfall and the
// recorded-rainfall rows.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/runtime/step_arithmetic.h"
#include "model/pond_body.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_io.h"

namespace model {

using namespace pond_body_io;

namespace {

const char* const kLineBreak = "\r\n";

// The first field of a body, read as text, as the version number it stands for. A text that is no
// number is a type mismatch, as the conversion of the original reader raised.
Single VersionFromText(const String& text) {
  // from_chars, not strtod: the desktop's locale may use a decimal comma.
  const char* begin = text.data();
  const char* const last = text.data() + text.size();
  while (begin < last && (*begin == ' ' || *begin == '\t')) ++begin;
  bool negative = false;
  // The sign is taken here because from_chars does not accept a leading plus.
  if (begin < last && (*begin == '+' || *begin == '-')) negative = *begin++ == '-';
  double v = 0;
  const auto r = std::from_chars(begin, last, v);
  if (r.ptr == begin || r.ec == std::errc::invalid_argument) vb::Raise(vb::ErrTypeMismatch);
  const char* end = r.ptr;
  while (end < last && (*end == ' ' || *end == '\t')) ++end;
  // Only blanks may follow the number: "6.02 " passes, "6.02a" is a type mismatch.
  if (end != last) vb::Raise(vb::ErrTypeMismatch);
  if (r.ec == std::errc::result_out_of_range) v = 0;  // too small to tell from 0
  // from_chars also accepts texts such as "inf" and "nan", so finiteness is tested along with the
  // range of a Single.
  if (!std::isfinite(v) || std::fabs(v) > 3.402823e38) vb::Raise(vb::ErrOverflow);
  return static_cast<Single>(negative ? -v : v);
}

// Network facility type that a design kind implies (pond files and old bodies).
void DeriveFacilityTypeFromDesignKind(Integer s, Integer c) {
  // Odd kinds 1 to 7 give type 2, even kinds 2 to 8 give type 3. Kinds without a case, such as the
  // lateral-overflow kinds 11 to 13, leave the type as it is.
  switch (PondDesignKind(s, c)) {
    case 1: case 3: case 5: case 7: PondFacilityType(s, c) = 2; break;
    case 2: case 4: case 6: case 8: PondFacilityType(s, c) = 3; break;
    case 9: PondFacilityType(s, c) = 1; break;
    case 10: PondFacilityType(s, c) = 5; break;
    default: break;
  }
}

// Step arrays of the recorded rainfall, grown to hold every step and every recorded row.
bool GrowRecordedRainArrays(Integer rows) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const long steps = UsableSteps(PondStepCount(s, c));
  // The row arrays must hold whichever is larger: 145 steps with 200 recorded rows need 200. The
  // series that are filled step by step need only the steps.
  const long rowBound = std::max<long>(steps, rows);
  // The chain stops at the first array that cannot grow; those before it stay grown, and the
  // caller refuses the body.
  return GrowSteps(PondRecordedRainRowDate, rowBound) && GrowSteps(PondRecordedRainRowTime, rowBound) &&
         GrowSteps(PondRainSeries, steps) && GrowSteps(PondRecordedRain, rowBound) &&
         GrowSteps(PondIntensitySeries, steps) && GrowSteps(PondStepDateTime, steps + 2L);
}

}  // namespace

void WritePondBodyFirstPart() {
  const Integer s = CurrentStage, c = CurrentColumn;
  // Version and tag are set in memory too, so From answers for the current format once a pond has
  // been written.
  PondDataVersion(s, c) = kPondBodyVersion;
  PondDataTag(s, c) = kPondBodyTag;
  if (PondStepCount(s, c) < 0) PondStepCount(s, c) = 0;

  Put({S(PondDataVersion(s, c)), T(PondDataTag(s, c))});
  Put({L(PondStepCount(s, c)), I(PondDischargeLevelSteps(s, c)), I(PondHfvRecalcRowsPlusOne(s, c))});
  // ReservedSingle keeps the place of the time step that old bodies hold here; dropping it would
  // shift every later field for the reader.
  Put({T(PondTitle(s, c)), T(PondOfficeName(s, c)), I(PondCatchmentRowCount(s, c)), D(PondCatchmentArea(s, c)), S(PondRunoffCoef(s, c)), S(PondArrivalTime(s, c)), S(ReservedSingle), S(PondAllowableDischarge(s, c)), T(PondDesignTypeName(s, c)), D(PondBottomLevel(s, c))});
  for (long r = 1; r <= PondCatchmentRowCount(s, c); ++r) {
    Put({D(PondRowArea(s, c, r)), S(PondRowRunoffCoef(s, c, r))});
  }
  // The order must match the reader's field by field. RainPatternNumber and the recorded-rain
  // factor are single values shared by all ponds, so each body repeats them and each body read
  // sets them again.
  Put({I(PondRainWaveform(s, c)), I(PondRainDurationDays(s, c)), D(PondRain48h(s, c)), D(PondRain72h(s, c)), I(PondTiUnit(s, c)), S(PondTiUnitFactor(s, c)), T(PondTiUnitText(s, c)), I(PondDurationChoice(s, c)), S(PondRainDurationHours(s, c)), D(PondRainLong(s, c)), I(PondIntensityFormulaCount(s, c)), I(PondFormulaJunctionMinutes(s, c)), D(PondFormula1A(s, c)), D(PondFormula1B(s, c)), S(PondExponentN1(s, c)), D(PondFormula2A(s, c)), D(PondFormula2B(s, c)), S(PondExponentN2(s, c)), D(PondMergedFormulaA(s, c)), D(PondMergedFormulaB(s, c)), S(PondExponentNMerged(s, c)), S(PondExponentM1(s, c)), S(PondExponentM2(s, c)), S(PondExponentMMerged(s, c)), I(PondRecordedRainRows(s, c)), S(PondRecordedRainPitch(s, c)), S(PondPeakPosition(s, c)), I(PondDesignKind(s, c)), S(PondDischargePitch(s, c)), I(PondReturnPeriod(s, c)), T(PondRecordedRainStartDate(s, c)), T(PondRecordedRainStartTime(s, c)), T(PondRecordedRainEndDate(s, c)), T(PondRecordedRainEndTime(s, c)), I(RainPatternNumber), I(PondMergeTwoFormulas(s, c)), S(SavedRecordedRainFactor())});
  if (PondRainWaveform(s, c) == 5) {
    for (long r = 1; r <= PondRecordedRainRows(s, c); ++r) {
      Put({D(PondRecordedRain(s, c, r)), T(PondRecordedRainRowDate(s, c, r)), T(PondRecordedRainRowTime(s, c, r))});
    }
  }
}

// False means a refusal, with the file closed and DataErrorState set. True does not by itself mean
// that a body was read: after an older lateral-overflow file it comes with LegacyImported, so the
// caller has to look at result as well.
bool ReadPondBodyFirstPart(const PondBodyReadFrame& frame, PondBodyReadResult& result) {
  const Integer s = CurrentStage, c = CurrentColumn;
  result = PondBodyReadResult::Read;

  // Start of the body: its lines are counted from here.
  BeginDataLines(kDataSlot);
  // Read as text because the field may be the lateral-overflow tag, empty, or a version number.
  const String first = InT();
  if (first == "YOKO-K") {
    if (DesignMode != 1) {
      result = PondBodyReadResult::Refused;
      return RefuseWithMessage(String("基準等の設定､Tarvo1･Tarvo2の切替で") + kLineBreak + "'Tarvo2'に設定して下さい", 2);
    }
    Integer kind = 4;
    ClearCurrentPondData(kind);
    ReadDataTag = first;
    LoadLateralOverflowDataFile();
    PrintPitchMinutes = TimeStepMinutes;
    result = PondBodyReadResult::LegacyImported;
    return true;
  }
  // An empty first field ends the reading with state 2 but, unlike the other refusals, with no
  // message.
  if (first.empty()) {
    CloseInput();
    DataErrorState = 2;
    result = PondBodyReadResult::Refused;
    return false;
  }
  const Single version = VersionFromText(first);
  // Stored before the first call of From, which compares against this element.
  PondDataVersion(s, c) = version;
  if (version == 0) {
    result = PondBodyReadResult::Refused;
    return RefuseNotCalcData(frame, 1);
  }
  // The limit is the next whole version: 6.02 cut to 6, plus 1, is 7. A body of 6.5 is therefore
  // still read, with the fields of the current format, and one of 7 is refused.
  if (version >= static_cast<Single>(static_cast<int>(kPondBodyVersion) + 1)) {
    result = PondBodyReadResult::Refused;
    return RefuseWithMessage("上位バージョンのデータは計算できません", 2);
  }
  if (version < 2.1f) {
    // The oldest bodies have no version field: their file starts with the step counts. That only
    // holds for a pond file without header; inside any other file it is not pond data.
    if (!frame.headerless) {
      result = PondBodyReadResult::Refused;
      return RefuseNotCalcData(frame, 1);
    }
    // Reopening goes back to the start, so the field just taken as a version is read again below
    // as the step count.
    CloseInput();
    ReopenInput(frame.fileName);
  }
  if (From(2.7f)) {
    PondDataTag(s, c) = InT();
    if (PondDataTag(s, c) != kPondBodyTag) {
      result = PondBodyReadResult::Refused;
      return RefuseNotCalcData(frame, 1);
    }
  }
  BodyLineEnd();

  // Line 2.
  PondStepCount(s, c) = InL();
  Integer levelSteps = InI();
  if (!From(2.9f)) {
    // Bodies before 2.9 hold a tenth of today's count. An Integer ends at 32767, so 3276 still
    // becomes 32760, while 3277 would overflow and is held at 32760; negative counts are treated
    // alike.
    if (levelSteps > 3276) {
      levelSteps = 32760;
    } else if (levelSteps < -3276) {
      levelSteps = -32760;
    } else {
      levelSteps = static_cast<Integer>(levelSteps * 10);
    }
  }
  PondDischargeLevelSteps(s, c) = levelSteps;
  PondHfvRecalcRowsPlusOne(s, c) = InI();
  BodyLineEnd();

  // Line 3.
  PondTitle(s, c) = InT();
  PondOfficeName(s, c) = InT();
  PondCatchmentRowCount(s, c) = InI();
  PondCatchmentArea(s, c) = InD();
  PondRunoffCoef(s, c) = InS();
  PondArrivalTime(s, c) = InS();
  // Read from every body to keep the field order, but used only for bodies before 3.1 in a stage
  // whose time-step source is 1.
  Single oldStep = InS();
  PondAllowableDischarge(s, c) = InS();
  PondDesignTypeName(s, c) = InT();
  PondBottomLevel(s, c) = InD();
  BodyLineEnd();

  if (StageTimeStepSource(s) == 1 && !From(3.1f)) {
    if (oldStep <= 0) {
      result = PondBodyReadResult::Refused;
      return RefuseNotCalcData(frame, 2);
    }
    Single arrival = PondArrivalTime(s, c);
    // An arrival time that is no multiple of the step replaces it: arrival 10 with step 4 gives a
    // step of 10. The acceptance test comes afterwards so that it covers the replaced value too.
    if (vb::IsNotMultipleOfStep(arrival, oldStep) == 1) oldStep = arrival;
    // Only a step the step field takes reaches the calculation.
    if (!TimeStepFieldAccepts(oldStep)) {
      result = PondBodyReadResult::Refused;
      return RefuseNotCalcData(frame, 2);
    }
    TimeStepMinutes = oldStep;
  }
  WindowCaption = InputTitle + "【" + PondDesignTypeName(s, c) + "】 " + LastFileName;

  // Line 4.
  if (!Fits(PondCatchmentRowCount(s, c), PondRowArea.UBound(3))) {
    result = PondBodyReadResult::Refused;
    return RefuseNotCalcData(frame, 1);
  }
  for (long r = 1; r <= PondCatchmentRowCount(s, c); ++r) {
    PondRowArea(s, c, r) = InD();
    PondRowRunoffCoef(s, c, r) = InS();
    BodyLineEnd();
  }

  // Line 5, in the pieces the versions hold.
  PondRainWaveform(s, c) = InI();
  PondRainDurationDays(s, c) = InI();
  PondRain48h(s, c) = InD();
  PondRain72h(s, c) = InD();
  if (From(2.225f)) {
    PondTiUnit(s, c) = InI();
    PondTiUnitFactor(s, c) = InS();
    PondTiUnitText(s, c) = InT();
  }
  // These bodies hold a single formula and a duration in days only, so the fields that later
  // versions store are filled in here: 3 days become 72 hours, and the formula count becomes 1.
  if (PondDataVersion(s, c) <= 2.1f) {
    PondFormula1A(s, c) = InD();
    PondFormula1B(s, c) = InD();
    PondExponentN1(s, c) = InS();
    PondIntensityFormulaCount(s, c) = 1;
    PondFormulaJunctionMinutes(s, c) = 1440;
    PondRainDurationHours(s, c) = static_cast<Single>(PondRainDurationDays(s, c) * 24);
    PondDurationChoice(s, c) = 1;
  }
  if (From(2.2f)) {
    PondDurationChoice(s, c) = InI();
    PondRainDurationHours(s, c) = InS();
    PondRainLong(s, c) = InD();
    PondIntensityFormulaCount(s, c) = InI();
    PondFormulaJunctionMinutes(s, c) = InI();
    PondFormula1A(s, c) = InD();
    PondFormula1B(s, c) = InD();
    PondExponentN1(s, c) = InS();
    PondFormula2A(s, c) = InD();
    PondFormula2B(s, c) = InD();
    PondExponentN2(s, c) = InS();
  }
  if (From(2.21f)) {
    PondMergedFormulaA(s, c) = InD();
    PondMergedFormulaB(s, c) = InD();
    PondExponentNMerged(s, c) = InS();
  }
  // From 2.5 on the exponents are stored already multiplied by 1000; older ones are brought to
  // that scale, so 0.65 becomes 650.
  if (From(2.5f)) {
    PondExponentM1(s, c) = InS();
    PondExponentM2(s, c) = InS();
    PondExponentMMerged(s, c) = InS();
  } else {
    // The old exponent n stood for n/1000.
    PondExponentN1(s, c) *= 1000;
    PondExponentN2(s, c) *= 1000;
    PondExponentNMerged(s, c) *= 1000;
    PondExponentM1(s, c) = 1000;
    PondExponentM2(s, c) = 1000;
    PondExponentMMerged(s, c) = 1000;
  }
  // Before 2.6 the waveforms were numbered one lower: a stored 4 becomes 5, the recorded rainfall.
  // This has to happen before the waveform is tested for the rows below.
  if (!From(2.6f)) PondRainWaveform(s, c) = static_cast<Integer>(PondRainWaveform(s, c) + 1);
  // A duration whose steps no step array can hold is refused, as a recorded rainfall of as many
  // rows is.
  if (TimeStepMinutes > 0) {
    // For 24 hours, an arrival time of 10 and a step of 10 minutes this gives (1440 + 10) / 10 + 1
    // = 146 steps. It is worked out in Double, so that a huge duration can be compared before
    // anything is converted to a whole number.
    const double steps =
        (static_cast<double>(PondRainDurationHours(s, c)) * 60 + PondArrivalTime(s, c)) / TimeStepMinutes + 1;
    if (steps > static_cast<double>(StepBoundLimit(PondRainSeries))) {
      result = PondBodyReadResult::Refused;
      return RefuseNotCalcData(frame, 1);
    }
  }
  PondRecordedRainRows(s, c) = InI();
  PondRecordedRainPitch(s, c) = InS();
  PondPeakPosition(s, c) = InS();
  PondDesignKind(s, c) = InI();
  const Single oldLevelPitch = InS();  // never taken into PondDischargePitch
  PondReturnPeriod(s, c) = InI();
  PondRecordedRainStartDate(s, c) = InT();
  PondRecordedRainStartTime(s, c) = InT();
  PondRecordedRainEndDate(s, c) = InT();
  PondRecordedRainEndTime(s, c) = InT();
  RainPatternNumber = InI();
  PondMergeTwoFormulas(s, c) = InI();
  RecordedRainFactor = InS();
  BodyLineEnd();

  // Fix-ups after line 5.
  if (PondDataVersion(s, c) <= 2.8f) {
    // The f suffix matters: the Single nearest to 0.1 does not equal the Double 0.1. A pitch that
    // matches none of the four leaves LevelPitchOption alone.
    if (oldLevelPitch == 0.1f) {
      LevelPitchOption = 1;
    } else if (oldLevelPitch == 0.05f) {
      LevelPitchOption = 2;
    } else if (oldLevelPitch == 0.02f) {
      LevelPitchOption = 3;
    } else if (oldLevelPitch == 0.01f) {
      LevelPitchOption = 4;
    }
  }
  if (PondDataVersion(s, c) <= 2.8f || frame.headerKind == "個データ") DeriveFacilityTypeFromDesignKind(s, c);
  // With two formulas a stored 0 becomes 1; with one formula it stays 0.
  if (PondIntensityFormulaCount(s, c) == 2 && PondMergeTwoFormulas(s, c) == 0) PondMergeTwoFormulas(s, c) = 1;

  // Recorded rainfall rows and what the calculation derives from them.
  if (PondRainWaveform(s, c) == 5) {
    // The count is raised before the arrays grow, because their size is taken from it. It is never
    // lowered: 100 stored steps with a need of 160 become 160, while 200 stay 200.
    if (TimeStepMinutes != 0) PondStepCount(s, c) = std::max(PondStepCount(s, c), RecordedRainStepNeed(s, c));
    if (!GrowRecordedRainArrays(PondRecordedRainRows(s, c))) {
      result = PondBodyReadResult::Refused;
      return RefuseNotCalcData(frame, 1);
    }
    for (long r = 1; r <= PondRecordedRainRows(s, c); ++r) {
      PondRecordedRain(s, c, r) = InD();
      // Longer texts are cut to 10 characters for the date and 5 for the time, so "12:30:00" is
      // kept as "12:30".
      PondRecordedRainRowDate(s, c, r) = LeftChars(InT(), 10);
      PondRecordedRainRowTime(s, c, r) = LeftChars(InT(), 5);
      BodyLineEnd();
    }
    // The labels are built only now because they depend on the rows just read.
    BuildRecordedRainStepLabels();
    if (!From(3.3f)) ConvertOldRecordedRainSeries();
    if (From(2.2f) && !From(2.5f)) {
      // Old bodies carried a step series here that nothing uses any more.
      for (long i = 1; i <= PondStepCount(s, c); ++i) {
        InS();
        InS();
      }
    }
  }
  return true;
}

}  // namespace model
