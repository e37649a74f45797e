// Entry fields and the next-screen check of the level-area-volume screen.
#include "engine/level_volume_input.h"

#include <algorithm>

#include "engine/lateral_channel_tables.h"
#include "engine/outlet_facilities.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"

namespace engine {

namespace {

// A refusal that speaks silences the fields; a silent one (the message was just given) lifts the
// silence again, so that the next click says it once more instead of stopping mutely for good.
HfvCheckResult Refuse(std::string message, HfvFocus focus) {
  SuppressFieldChecks = message.empty() ? 0 : 1;
  return {false, std::move(message), focus, HfvNextScreen::None};
}

// A check that a refusal before has already reported stops without its message again; one that
// passes clears the silence.
bool Passes(bool ok) {
  if (ok) SuppressFieldChecks = 0;
  return ok;
}
std::string Unless(const char* message) { return SuppressFieldChecks != 0 ? std::string() : std::string(message); }

}  // namespace

bool HfvLateralReference() { return IsLateralPond() && PondHasOutlets(CurrentStage, CurrentColumn) == 2; }

Double HfvReferenceLevel() {
  const Integer s = CurrentStage, c = CurrentColumn;
  return HfvLateralReference() ? PondHfvLevel(s, c, 1) : PondSillHeight(s, c, 1);
}

bool HfvMasuAreaValid(Double v) { return v >= 0; }

bool HfvSedimentValid(Double v) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondHfvInputRows(s, c);
  return v > 0 && n >= 1 && n <= kLevelTableGridRows && v <= PondHfvVolume(s, c, n);
}

bool HfvBottomLevelValid(Double v) { return v >= HfvReferenceLevel(); }
bool HfvLevelPitchValid(Single v) { return v > 0; }

std::string HfvNegativeRowMessage(bool working, Integer rows) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const bool byArea = PondHvInputMethod(s, c) == 1;
  const auto& values = byArea ? (working ? PondWorkArea : PondHfvArea) : (working ? PondWorkVolume : PondHfvVolume);
  for (Integer r = 1; r <= std::min<Integer>(rows, kLevelTableGridRows); ++r)
    if (values(s, c, r) < 0) return byArea ? kNegativeAreaMessage : kNegativeVolumeMessage;
  return {};
}

std::string HfvRowWithoutValueMessage() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const bool byArea = PondHvInputMethod(s, c) == 1;
  const auto& values = byArea ? PondHfvArea : PondHfvVolume;
  Integer last = 0;
  for (Integer r = 1; r <= kLevelTableGridRows; ++r)
    if (values(s, c, r) > 0) last = r;
  // The table ends at its first row after row 1 without a value: a row before the last valued one
  // would cut the table there, one after it with a level would be lost.
  for (Integer r = 2; r <= kLevelTableGridRows; ++r) {
    if (values(s, c, r) > 0 || (r > last && PondHfvLevel(s, c, r) == 0)) continue;
    return "No." + std::to_string(r) + "の" + (byArea ? "水面積" : "容量") +
           "が入力されていません\r\n入力するか､行を削除してください";
  }
  return {};
}

std::string HfvLastLevelMessage() {
  return "最後の水位は\r\n洪水吐き(HWL=" + vb::NumText(PondSillHeight(CurrentStage, CurrentColumn, 11)) +
         "m)敷高か敷高より大きいこと";
}

std::string HfvAboveCrestMessage() {
  return "最初の水位は\r\n堰敷高(" + vb::NumText(PondSideWeirCrestHeight(CurrentStage, CurrentColumn)) +
         "m)以下の値を入力のこと";
}

void TrimLevelTable(bool working) {
  const Integer s = CurrentStage, c = CurrentColumn;
  auto& level = working ? PondWorkLevel : PondHfvLevel;
  auto& area = working ? PondWorkArea : PondHfvArea;
  auto& volume = working ? PondWorkVolume : PondHfvVolume;
  auto& rows = working ? PondHfvRecalcRows : PondHfvInputRows;
  const bool byArea = PondHvInputMethod(s, c) == 1;
  for (Integer r = kLevelTableGridRows; r >= 1; --r) {
    if ((byArea ? area(s, c, r) : volume(s, c, r)) > 0) {
      rows(s, c) = r;
      break;
    }
  }
  for (Long r = rows(s, c) + 1; r <= kLevelTableGridRows; ++r) level(s, c, r) = area(s, c, r) = volume(s, c, r) = 0;
}

HfvCheckResult CheckHfvInput() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const bool sediment = PondSedimentVolumeConsidered(s, c) != 2;
  if (!sediment) {
    PondSedimentVolume(s, c) = 0;
    PondMasuInnerArea(s, c) = 0;
  } else if (ComputeHfvVolumes() == HfvRecalcResult::TooManyRows) {
    return Refuse(kRebuildRowsMessage, HfvFocus::FirstLevelCell);
  }
  if (PondHvInputMethod(s, c) == 2 && PondHfvVolume(s, c, 1) > 0) {
    return Refuse(kFirstVolumeMessage, HfvFocus::FirstVolumeCell);
  }
  // A negative row would end the table there and lose the rows after it: refused, kept.
  if (const std::string negative = HfvNegativeRowMessage(false, kLevelTableGridRows); !negative.empty())
    return Refuse(negative, HfvFocus::FirstVolumeCell);
  if (const std::string missing = HfvRowWithoutValueMessage(); !missing.empty())
    return Refuse(missing, HfvFocus::FirstVolumeCell);
  TrimLevelTable(false);
  const Integer n = PondHfvInputRows(s, c);
  for (Integer r = 2; r <= n; ++r) {
    if (PondHfvLevel(s, c, r - 1) > PondHfvLevel(s, c, r)) return Refuse(kFallingLevelMessage, HfvFocus::FirstLevelCell);
  }
  // The first level may have come otherwise than typed into its cell (a row deleted, a paste).
  if (IsLateralPond() && n >= 1 && PondStandsAboveCrest(PondHfvLevel(s, c, 1), PondSideWeirCrestHeight(s, c)))
    return Refuse(HfvAboveCrestMessage(), HfvFocus::FirstLevelCell);
  const Double last = n >= 1 ? PondHfvLevel(s, c, n) : 0;
  if (!Passes(last >= PondSillHeight(s, c, 11))) {
    return Refuse(Unless(HfvLastLevelMessage().c_str()), HfvFocus::FirstLevelCell);
  }
  if (!sediment) CopyEnteredToWorkingTable();
  TrimLevelTable(true);
  if (sediment) {
    if (!Passes(HfvMasuAreaValid(PondMasuInnerArea(s, c)))) {
      return Refuse(Unless(kMasuAreaMessage), HfvFocus::MasuArea);
    }
    if (!Passes(HfvSedimentValid(PondSedimentVolume(s, c)))) {
      return Refuse(Unless(kSedimentMessage), HfvFocus::SedimentVolume);
    }
    const bool lateral = HfvLateralReference();
    if (!Passes(HfvBottomLevelValid(PondBottomLevel(s, c)))) {
      return Refuse(lateral ? std::string(kBottomLevelMessage) : Unless(kBottomLevelMessage), HfvFocus::BottomLevel);
    }
  }
  if (PondVolumePitchMode(s, c) == 2 && !Passes(HfvLevelPitchValid(PondLevelPitch(s, c)))) {
    return Refuse(Unless(kLevelPitchMessage), HfvFocus::LevelPitch);
  }

  HfvCheckResult r;
  r.pass = true;
  if (RiverLevelConsidered == 1) {
    r.next = HfvNextScreen::RiverConditions;
  } else if (CalcContext == 14) {
    r.next = HfvNextScreen::Save;
    if (IsLateralPond()) {
      if (PondHasOutlets(s, c) == 1 && RiverDischargeFormula == 1) {
        r.next = HfvNextScreen::LateralOutletSummary;
      } else {
        FillOutletRiverDefaults();
      }
    }
  }
  return r;
}

void FillOutletRiverDefaults() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = std::min<Integer>(PondOutletCount(s, c), 10);
  const Integer cases = std::min<Integer>(PondCaseCount(s, c), static_cast<Integer>(kSectionCases));
  for (Integer j = 1; j <= n; ++j) {
    for (Integer k = 1; k <= cases; ++k) {
      const Integer t = PondOutletType(s, c, j, k);
      if (!(t == 0 || t == 1 || t == 2 || t == 7 || t == 8)) continue;
      if (PondOutletPipeLength(s, c, j, k) == 0) PondOutletPipeLength(s, c, j, k) = 5;
      if (PondOutletInflowLoss(s, c, j, k) == 0) PondOutletInflowLoss(s, c, j, k) = 0.5F;
      if (PondOutletRoughness(s, c, j, k) == 0) PondOutletRoughness(s, c, j, k) = 0.025F;
    }
  }
}

void ApplyHfvOpeningDefaults() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (PondHvInputMethod(s, c) != 1 && PondHvInputMethod(s, c) != 2) PondHvInputMethod(s, c) = 1;
  if (PondHfvInputRows(s, c) == 0) PondHfvInputRows(s, c) = 1;
  const bool lateralBed = HfvLateralReference();
  const Double sill = PondSillHeight(s, c, 1);
  if (!lateralBed) PondHfvLevel(s, c, 1) = sill;
  if (PondVolumePitchMode(s, c) == 0) PondVolumePitchMode(s, c) = 1;
  if (PondLevelPitch(s, c) == 0) PondLevelPitch(s, c) = 1.0F;
  if (PondSedimentVolumeConsidered(s, c) == 0) PondSedimentVolumeConsidered(s, c) = 2;
  if (!lateralBed && (PondDataVersion(s, c) < 2.225F || PondBottomLevel(s, c) < sill)) PondBottomLevel(s, c) = sill;
}

namespace {
Double volumeBeforeTrip = 0;
}  // namespace

void StartHfvSimpleTrip() {
  volumeBeforeTrip = LastSimpleVolume;
  LastSimpleVolume = 0;
}

namespace {
HfvToolResult toolResultsShown;  // what the screen shows of its tools until it is left
}  // namespace

void ForgetHfvToolResults() { toolResultsShown = {}; }

HfvToolResult TakeOverHfvToolResult() {
  HfvToolResult& r = toolResultsShown;
  if (ToolCallerCode == 5) {
    r.planned = 0;
    if (SedimentCalcType == 1) {
      // Years past the table have no entry to take.
      if (SedimentDesignYears >= 1 && SedimentDesignYears <= kSedimentCumYears) r.planned = SedimentCumVolume(SedimentDesignYears);
    } else {
      r.planned = SedimentPlannedVolume(1);
    }
    r.plannedShown = r.planned != 0;
    Double& volume = PondSedimentVolume(CurrentStage, CurrentColumn);
    if (r.plannedShown && volume == 0) volume = r.planned;
  } else if (ToolCallerCode == 9) {
    r.simpleShown = LastSimpleVolume != 0;
    r.simpleMissing = !r.simpleShown;
    if (r.simpleMissing) LastSimpleVolume = volumeBeforeTrip;
    volumeBeforeTrip = 0;
    CalcGroupKind = 1;
    CalcGroupSubKind = 1;
  }
  ToolCallerCode = 0;
  LevelVolumeToolCall = 0;
  return r;
}

}  // namespace engine
