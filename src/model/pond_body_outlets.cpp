// Pond body: the outlet facility lines and the working copy the routing uses.
#include "model/pond_body.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_io.h"

namespace model {

using namespace pond_body_io;

namespace {


// Reads and writes the outlet facilities of the current pond and derives from them the compact
// copy used for calculation. The stored arrays keep outlets from slot 1 up and the spillway in the
// last slot, while the copy closes the gap and puts the spillway right behind the last outlet.
// Older bodies are converted while reading, by version and facility type, so that later code meets
// one layout. Reading ends by building the copy, which the level table reader then relies on.
bool IsInfiltrationType(Integer type) {
  return type == 5 || type == 9 || type == 10 || type == 11 || type == 12;
}

// Type 8 belongs here because the pipe defaults are chosen before old bodies have their type 8
// turned into 5.
bool IsOrificeOrWeirType(Integer type) { return type == 1 || type == 2 || type == 7 || type == 8; }

// One facility and case of a body from 2.1, with the defaults older versions lack.
void ReadFacilityCase(Integer s, Integer c, long f, long k) {
  PondOutletType(s, c, f, k) = InI();
  PondOutletHeight(s, c, f, k) = InS();
  PondOutletWidth(s, c, f, k) = InS();
  PondFacilityCoef(s, c, f, k) = InD();
  PondOutletC2(s, c, f, k) = InS();
  // Before 2.7 these three are not in the file and the arrays keep what they held.
  if (From(2.7f)) {
    PondFacilityName(s, c, f, k) = InT();
    PondOutletLength(s, c, f, k) = InS();
    PondOutletSlope(s, c, f, k) = InS();
  }
  // The type as read from the file steers all the defaults below, even where the stored type is
  // changed at the end.
  const Integer type = PondOutletType(s, c, f, k);
  if (From(3.54f)) {
    PondOutletGroundwaterCoef(s, c, f, k) = InS();
    PondOutletCloggingCoef(s, c, f, k) = InS();
  } else {
    const Single coef = IsInfiltrationType(type) ? 0.9f : 0.0f;
    PondOutletGroundwaterCoef(s, c, f, k) = coef;
    PondOutletCloggingCoef(s, c, f, k) = coef;
  }
  // One variable serves all facilities and cases, so the last value read is the one written back
  // for each of them.
  if (From(3.55f)) ReservedSingle = InS();
  if (From(4.52f)) PondOutletInfilFaces(s, c, f, k) = InL();
  PondOutletExtraHead(s, c, f, k) = From(6.02f) ? InL() : 1;
  BodyLineEnd();
  // The number of faces came in with 4.52. For type 12 it is taken from the length, halves going
  // to even: 2.5 gives 2 and 3.5 gives 4.
  if (!From(4.52f)) {
    if (type == 5 || type == 10 || type == 11) {
      PondOutletInfilFaces(s, c, f, k) = 1;
    } else if (type == 12) {
      PondOutletInfilFaces(s, c, f, k) = RoundLong(PondOutletLength(s, c, f, k));
    } else {
      PondOutletInfilFaces(s, c, f, k) = 0;
    }
  }
  if (From(3.3f)) {
    PondOutletPipeLength(s, c, f, k) = InD();
    PondOutletInflowLoss(s, c, f, k) = InS();
    PondOutletRoughness(s, c, f, k) = InS();
    BodyLineEnd();
  } else {
    if (type == 7) {
      // Old trapezoidal weirs kept their side slope in the coefficient field.
      PondOutletSlope(s, c, f, k) = static_cast<Single>(PondFacilityCoef(s, c, f, k));
      // Cleared only after the slope has been copied out of it; the other order would lose the
      // slope.
      PondFacilityCoef(s, c, f, k) = 0;
    }
    if (IsOrificeOrWeirType(type)) {
      // Only a 0 is replaced, so a value already in the arrays survives.
      if (PondOutletPipeLength(s, c, f, k) == 0) PondOutletPipeLength(s, c, f, k) = 5;
      if (PondOutletInflowLoss(s, c, f, k) == 0) PondOutletInflowLoss(s, c, f, k) = 0.5f;
      if (PondOutletRoughness(s, c, f, k) == 0) PondOutletRoughness(s, c, f, k) = 0.025f;
    }
  }
  // This has to stay last, since a type 8 changed earlier would miss the pipe defaults above.
  if (!From(3.53f) && type == 8) PondOutletType(s, c, f, k) = 5;
}

// Bodies before 2.1 had three facilities, the third being the spillway.
void ReadOldestFacilities(Integer s, Integer c) {
  // The file holds coefficients once per facility but type and size per case, so the coefficients
  // are read into case 1 first and spread over the cases afterwards.
  const long cases = PondCaseCount(s, c);
  for (long f = 1; f <= 3; ++f) {
    PondSillHeight(s, c, f) = InD();
    PondFacilityCoef(s, c, f, 1) = InD();
    PondOutletC2(s, c, f, 1) = InS();
  }
  for (long f = 1; f <= 3; ++f) {
    for (long k = 1; k <= cases; ++k) {
      PondOutletType(s, c, f, k) = InI();
      PondOutletHeight(s, c, f, k) = InS();
      PondOutletWidth(s, c, f, k) = InS();
    }
  }
  for (long f = 1; f <= PondOutletCount(s, c); ++f) {
    for (long k = 1; k <= cases; ++k) {
      PondFacilityCoef(s, c, f, k) = PondFacilityCoef(s, c, f, 1);
      PondOutletC2(s, c, f, k) = PondOutletC2(s, c, f, 1);
    }
  }
  // Facility 3 moves to slot 11, where newer bodies keep the spillway, and slot 3 is cleared so it
  // does not also appear as an outlet.
  PondSillHeight(s, c, 11) = PondSillHeight(s, c, 3);
  PondSillHeight(s, c, 3) = 0;
  for (long k = 1; k <= cases; ++k) {
    PondOutletType(s, c, 11, k) = PondOutletType(s, c, 3, k);
    PondOutletHeight(s, c, 11, k) = PondOutletHeight(s, c, 3, k);
    PondOutletWidth(s, c, 11, k) = PondOutletWidth(s, c, 3, k);
    PondFacilityCoef(s, c, 11, k) = PondFacilityCoef(s, c, 3, k);
    PondOutletC2(s, c, 11, k) = PondOutletC2(s, c, 3, k);
    PondOutletType(s, c, 3, k) = 0;
    PondOutletHeight(s, c, 3, k) = 0;
    PondOutletWidth(s, c, 3, k) = 0;
    PondFacilityCoef(s, c, 3, k) = 0;
    PondOutletC2(s, c, 3, k) = 0;
  }
  // The spillway has one size for all cases, that of case 1; its type and coefficients stay per
  // case.
  for (long k = 1; k <= cases; ++k) {
    PondOutletHeight(s, c, 11, k) = PondOutletHeight(s, c, 11, 1);
    PondOutletWidth(s, c, 11, k) = PondOutletWidth(s, c, 11, 1);
  }
}

}  // namespace

// All slots are written, used or not, which lets the reader loop without knowing which are in use.
// With 11 slots and 2 cases that makes 1 + 11 + 11 x 2 x 2 = 56 lines.
void WritePondOutletLines() {
  const Integer s = CurrentStage, c = CurrentColumn;
  Put({I(PondOutletCount(s, c)), I(PondCaseCount(s, c))});
  for (long f = 1; f <= kFacilitySlots; ++f) Put({D(PondSillHeight(s, c, f))});
  for (long f = 1; f <= kFacilitySlots; ++f) {
    for (long k = 1; k <= PondCaseCount(s, c); ++k) {
      Put({I(PondOutletType(s, c, f, k)), S(PondOutletHeight(s, c, f, k)), S(PondOutletWidth(s, c, f, k)), D(PondFacilityCoef(s, c, f, k)), S(PondOutletC2(s, c, f, k)), T(PondFacilityName(s, c, f, k)), S(PondOutletLength(s, c, f, k)), S(PondOutletSlope(s, c, f, k)), S(PondOutletGroundwaterCoef(s, c, f, k)), S(PondOutletCloggingCoef(s, c, f, k)), S(ReservedSingle), L(PondOutletInfilFaces(s, c, f, k)), L(PondOutletExtraHead(s, c, f, k))});
      Put({D(PondOutletPipeLength(s, c, f, k)), S(PondOutletInflowLoss(s, c, f, k)), S(PondOutletRoughness(s, c, f, k))});
    }
  }
}

bool ReadPondOutletLines(const PondBodyReadFrame& frame) {
  const Integer s = CurrentStage, c = CurrentColumn;
  PondOutletCount(s, c) = InI();
  PondCaseCount(s, c) = InI();
  BodyLineEnd();
  // The spillway goes right behind the outlets in the working copy, so at most ten outlets fit.
  if (PondOutletCount(s, c) < 0 || PondOutletCount(s, c) > kFacilitySlots - 1 ||
      !Fits(PondCaseCount(s, c), PondOutletType.UBound(4))) {
    // A negative outlet count is refused as well, because the spillway's slot in the copy is the
    // count plus one.
    return RefuseNotCalcData(frame, 1);
  }
  if (From(2.1f)) {
    for (long f = 1; f <= kFacilitySlots; ++f) {
      PondSillHeight(s, c, f) = InD();
      BodyLineEnd();
    }
    for (long f = 1; f <= kFacilitySlots; ++f) {
      for (long k = 1; k <= PondCaseCount(s, c); ++k) ReadFacilityCase(s, c, f, k);
    }
  } else {
    ReadOldestFacilities(s, c);
  }
  // Must run before the level tables are read: they count infiltration outlets in this copy.
  BuildOutletWorkingCopy();
  return true;
}

// With 3 outlets, slots 1 to 3 keep their places and slot 11 becomes slot 4. Slots of the copy
// beyond that are not cleared, so users must stop at the outlet count plus one.
void BuildOutletWorkingCopy() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const long outlets = PondOutletCount(s, c);
  long slot = 0;
  for (long f = 1; f <= kFacilitySlots; ++f) {
    // Counting up slot gives the sill heights the same places that t gives the other fields below.
    if (f <= outlets || f == kFacilitySlots) PondCalcSillHeight(s, c, ++slot) = PondSillHeight(s, c, f);
  }
  for (long f = 1; f <= kFacilitySlots; ++f) {
    long t;
    if (f <= outlets) {
      t = f;
    } else if (f == kFacilitySlots) {
      t = outlets + 1;
    } else {
      continue;
    }
    for (long k = 1; k <= PondCaseCount(s, c); ++k) {
      PondCalcOutletType(s, c, t, k) = PondOutletType(s, c, f, k);
      PondCalcOutletHeight(s, c, t, k) = PondOutletHeight(s, c, f, k);
      PondCalcOutletWidth(s, c, t, k) = PondOutletWidth(s, c, f, k);
      PondCalcFacilityCoef(s, c, t, k) = PondFacilityCoef(s, c, f, k);
      PondCalcOutletC2(s, c, t, k) = PondOutletC2(s, c, f, k);
      PondCalcFacilityName(s, c, t, k) = PondFacilityName(s, c, f, k);
      PondCalcOutletLength(s, c, t, k) = PondOutletLength(s, c, f, k);
      PondCalcOutletInfilFaces(s, c, t, k) = PondOutletInfilFaces(s, c, f, k);
      PondCalcOutletSlope(s, c, t, k) = PondOutletSlope(s, c, f, k);
      PondCalcOutletPipeLength(s, c, t, k) = PondOutletPipeLength(s, c, f, k);
      PondCalcOutletInflowLoss(s, c, t, k) = PondOutletInflowLoss(s, c, f, k);
      PondCalcOutletRoughness(s, c, t, k) = PondOutletRoughness(s, c, f, k);
      PondCalcOutletGroundwaterCoef(s, c, t, k) = PondOutletGroundwaterCoef(s, c, f, k);
      PondCalcOutletCloggingCoef(s, c, t, k) = PondOutletCloggingCoef(s, c, f, k);
      PondCalcOutletExtraHead(s, c, t, k) = PondOutletExtraHead(s, c, f, k);
    }
  }
  // An orifice without its size yet is left to the automatic design.
  const Integer type = PondCalcOutletType(s, c, 1, 1);
  // Type 1 needs both height and width, type 2 only the width. Only slot 1 in case 1 is looked at.
  if ((type == 1 && (PondCalcOutletHeight(s, c, 1, 1) == 0 || PondCalcOutletWidth(s, c, 1, 1) == 0)) ||
      (type == 2 && PondCalcOutletWidth(s, c, 1, 1) == 0)) {
    // Set only when a size is missing; otherwise the state and menu flags stay as they were.
    PondAutoCalcState(s, c) = 2;
    PondAutoCalcMenuFlags(s, c, 1) = 1;
    PondAutoCalcMenuFlags(s, c, 2) = 0;
    PondAutoCalcMenuFlags(s, c, 3) = 0;
    PondAutoCalcMenuFlags(s, c, 4) = 0;
  }
}

}  // namespace model
