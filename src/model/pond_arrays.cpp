/*
 * Expands one list of arrays under differently defined macros to give the arrays storage,
 * dimension them by group, copy them to and from a snapshot, and count them, so an array added to
 * the list reaches all four. The dimensioning procedures choose the groups from the design mode,
 * the river setting and the inflow formula, and set the section bounds before the groups that read
 * them. The backup walks bounds and arrays together in both directions. The functions at the end
 * answer questions about one pond from its design kind and river setting.
 */
#include "model/pond_arrays.h"

#include <array>
#include <string_view>

#include "model/model_state.h"

namespace model {

long LateralSetBound = 1;
long LateralSectionBound = 200;
long LateralHqRowBound = 100;
long ChannelSetBound = 1;
long ChannelSectionBound = 1;

namespace {

// The step series that a run clears and walks one pond at a time keep a pond's steps side by side;
// a copy of an array takes its layout with it, so every snapshot keeps these too.
constexpr vb::Layout LayoutOf(std::string_view name) {
  for (std::string_view series : {"PondInflowSeries", "PondEnteredInflowSeries", "PondGivenInflowSeries",
                                  "PondGivenHydrograph", "PondRainSeries", "PondIntensitySeries", "PondOutflowSeries",
                                  "StageGivenInflowTotal"})
    if (name == series) return vb::Layout::LastIndexFastest;
  return vb::Layout::FirstIndexFastest;
}

}  // namespace

// The array's name is turned into text to look up its layout, so a renamed step series that is not
// renamed in LayoutOf falls back to FirstIndexFastest without an error.
#define POND_ARRAY_LAYOUT(name) {LayoutOf(#name)}
#include "model/pond_array_declarations.inc"

namespace {

enum class Group {
  Always,
  UnitHydro,
  RiverRain,
  RiverStep,
  ChannelSections,
  RiverBed,
  Lateral,
  LateralInputMode,
  LateralPoints,
};

// Dimensions every array of one group. Bounds are read when the call runs, so the Lateral* and
// Channel* bounds set just before take effect.
void DimensionGroup(Group group) {
  const long s = StageBound();
  const long c = MaxColumns;
// Each list entry becomes one if on its group, so a call walks the whole list but leaves the
// arrays of other groups as they are.
#define POND_ARRAY2(g, name, T) \
  if (group == Group::g) name.ReDim(s, c);
#define POND_ARRAY3(g, name, T, a) \
  if (group == Group::g) name.ReDim(s, c, a);
#define POND_ARRAY4(g, name, T, a, b) \
  if (group == Group::g) name.ReDim(s, c, a, b);
#define POND_ARRAY5(g, name, T, a, b, d) \
  if (group == Group::g) name.ReDim(s, c, a, b, d);
#define STAGE_ARRAY1(g, name, T, lower) \
  if (group == Group::g) name.ReDimBounds({vb::Bounds{lower, s}});
#define STAGE_ARRAY2(g, name, T, a) \
  if (group == Group::g) name.ReDim(s, a);
#include "model/pond_arrays.def"
#include "model/pond_arrays_undef.inc"
}

bool RiverGroupsWanted() { return RiverLevelConsidered == 0 || RiverLevelConsidered == 1; }

void SetChannelSectionBounds() {
  ChannelSetBound = 1;
  ChannelSectionBound = DesignMode == 1 ? 200 : 1;
}

}  // namespace

void DimensionPondArrays() {
  PondArraysDimensioned = 1;
  DimensionGroup(Group::Always);
  if (RiverGroupsWanted()) {
    DimensionGroup(Group::RiverRain);
    DimensionGroup(Group::RiverStep);
  }
  if (InflowFormula == 1) DimensionGroup(Group::UnitHydro);
  LateralSetBound = 1;
  LateralSectionBound = 200;
  LateralHqRowBound = 100;
  if (DesignMode == 1) DimensionGroup(Group::Lateral);
  // Without mode 1 and without the river groups, the channel, bed and lateral arrays keep the
  // dimensions they had.
  if (DesignMode != 1 && !RiverGroupsWanted()) return;
  SetChannelSectionBounds();
  DimensionGroup(Group::ChannelSections);
  DimensionGroup(Group::RiverBed);
  if (DesignMode == 1) {
    DimensionGroup(Group::LateralInputMode);
    DimensionGroup(Group::LateralPoints);
  }
}

void DimensionRiverArrays() {
  DimensionGroup(Group::RiverRain);
  DimensionGroup(Group::RiverBed);
  if (DesignMode == 1 || RiverGroupsWanted()) {
    SetChannelSectionBounds();
    DimensionGroup(Group::ChannelSections);
    DimensionGroup(Group::RiverBed);
    DimensionGroup(Group::LateralInputMode);
    if (DesignMode == 1) DimensionGroup(Group::LateralPoints);
  }
  DimensionGroup(Group::RiverStep);
}

// The shared declarations expand to members here, so each member bears the name of its global;
// ForEachKept relies on this when it pairs k.name with name.
struct PondArraysSnapshot {
  long lateralSet, lateralSection, lateralHqRow, channelSet, channelSection;
  vb::Integer dimensioned;
#include "model/pond_array_declarations.inc"
};

namespace {

// Calls f(kept, live) for each bound and array of the snapshot and the global it keeps.
template <class F>
void ForEachKept(PondArraysSnapshot& k, F f) {
  f(k.lateralSet, LateralSetBound);
  f(k.lateralSection, LateralSectionBound);
  f(k.lateralHqRow, LateralHqRowBound);
  f(k.channelSet, ChannelSetBound);
  f(k.channelSection, ChannelSectionBound);
  f(k.dimensioned, PondArraysDimensioned);
#define POND_ARRAY2(g, name, T) f(k.name, name);
#define POND_ARRAY3(g, name, T, a) f(k.name, name);
#define POND_ARRAY4(g, name, T, a, b) f(k.name, name);
#define POND_ARRAY5(g, name, T, a, b, c) f(k.name, name);
#define STAGE_ARRAY1(g, name, T, lower) f(k.name, name);
#define STAGE_ARRAY2(g, name, T, a) f(k.name, name);
#include "model/pond_arrays.def"
#include "model/pond_arrays_undef.inc"
}

}  // namespace

PondArraysBackup::PondArraysBackup() : snapshot_(new PondArraysSnapshot) {
  // The lambda's const marks the direction of the copy: here the globals are the source, in
  // Restore the snapshot is.
  ForEachKept(*snapshot_, [](auto& kept, const auto& live) { kept = live; });
}

PondArraysBackup::~PondArraysBackup() { delete snapshot_; }

void PondArraysBackup::Restore() const {
  // The bounds go back together with the arrays, so they match the restored dimensions. The method
  // can be const because it changes the globals and not the snapshot, which therefore serves for
  // further restores.
  ForEachKept(*snapshot_, [](const auto& kept, auto& live) { live = kept; });
}

int PondArrayCount() {
  int n = 0;
#define POND_ARRAY2(g, name, T) ++n;
#define POND_ARRAY3(g, name, T, a) ++n;
#define POND_ARRAY4(g, name, T, a, b) ++n;
#define POND_ARRAY5(g, name, T, a, b, c) ++n;
#define STAGE_ARRAY1(g, name, T, lower) ++n;
#define STAGE_ARRAY2(g, name, T, a) ++n;
#include "model/pond_arrays.def"
#include "model/pond_arrays_undef.inc"
  return n;
}

bool IsLateralPond(long s, long c) {
  // Contains is asked before the element is read, so a pond outside the dimensioned range gives
  // false instead of a subscript error.
  if (DesignMode != 1 || !PondDesignKind.Contains(s, c)) return false;
  const vb::Integer kind = PondDesignKind(s, c);
  return kind >= 11 && kind <= 13;
}

bool PondRiverConvertsCircles(long s, long c) {
  return RiverLevelConsidered == 1 && PondRiverLevelEffect.Contains(s, c) && PondRiverLevelEffect(s, c) == 1 &&
         RiverDischargeFormula != 2;
}

// A converting pond gets 1 even when CircularOrifice is 2; any other pond gets CircularOrifice
// unchanged.
vb::Integer PondCircularOrifice(long s, long c) { return PondRiverConvertsCircles(s, c) ? 1 : CircularOrifice; }

vb::Integer CurrentCircularOrifice() { return PondCircularOrifice(CurrentStage, CurrentColumn); }

}  // namespace model
