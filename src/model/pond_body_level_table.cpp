// Pond body: level tables, reserved lines, infiltration totals and per-row infiltration lines, and
// the upstream list of the oldest bodies.
#include <cmath>

#include "model/pond_body.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_io.h"

namespace model {

using namespace pond_body_io;

namespace {

// Saves and restores the part of a pond body between the outlet lines and the second part, for the
// pond at CurrentStage and CurrentColumn. The writer has one layout, the newest, while the reader
// steps through version thresholds and fills in defaults for what an older body lacks. Row counts
// are tested against the array bounds before any rows are read. The derived values at the end
// count outlet types in the working copy, so the outlet lines must have been read first.
const char* const kLineBreak = "\r\n";

// Division 2 is what rows get when the body is too old to carry a division of its own.
// PondCatchmentRowCount must already be set; a count of 0 changes nothing.
void SetAllRowsDirectRunoff(Integer s, Integer c) {
  for (long r = 1; r <= PondCatchmentRowCount(s, c); ++r) PondRowDivision(s, c, r) = 2;
}

// The 17 fields stand in the order WritePondLevelTableLines puts them; a change of order or type
// here needs the same change there.
void ReadRowInfiltration(Integer s, Integer c, long r) {
  PondRowDivision(s, c, r) = InI();
  PondLandUseName(s, c, r) = InT();
  PondRowMasuUnitInfil(s, c, r) = InD();
  PondRowTrenchUnitInfil(s, c, r) = InD();
  PondRowPavingUnitInfil(s, c, r) = InD();
  PondRowMasuCount(s, c, r) = InD();
  PondRowTrenchLength(s, c, r) = InD();
  PondRowPavingArea(s, c, r) = InD();
  PondRowMasuInfil(s, c, r) = InD();
  PondRowTrenchInfil(s, c, r) = InD();
  PondRowPavingInfil(s, c, r) = InD();
  PondRowInfilTotal(s, c, r) = InD();
  PondRowVoidStorageArea(s, c, r) = InS();
  PondRowVoidStorageHeight(s, c, r) = InS();
  PondRowVoidRatio(s, c, r) = InS();
  PondRowVoidVolume(s, c, r) = InD();
  PondRowVoidStorage(s, c, r) = InD();
  BodyLineEnd();
}

// The order here is trench, masu, paving, unlike the masu, trench, paving of the infiltration
// line. The outflow model is one value per pond repeated on each row's line, so the last row read
// decides it and a pond without rows keeps its earlier value.
void ReadRowVoidStorage(Integer s, Integer c, long r) {
  PondInfilOutflowModel(s, c) = InI();
  PondRowTrenchUnitVoid(s, c, r) = InD();
  PondRowMasuUnitVoid(s, c, r) = InD();
  PondRowPavingUnitVoid(s, c, r) = InD();
  PondRowTrenchVoidTotal(s, c, r) = InD();
  PondRowMasuVoidTotal(s, c, r) = InD();
  PondRowPavingVoidTotal(s, c, r) = InD();
  PondRowTrenchHead(s, c, r) = InD();
  PondRowMasuHead(s, c, r) = InD();
  PondRowPavingHead(s, c, r) = InD();
  BodyLineEnd();
}

}  // namespace

// Lets the entered table stand in for the recalculated one and resets the sediment and bottom
// figures that go with it. Precondition: rows fits a 16-bit Integer and the bounds of both tables.
void TakeEnteredLevelTableAsWorking(Integer s, Integer c, long rows) {
  PondHfvRecalcRows(s, c) = static_cast<Integer>(rows);
  for (long r = 1; r <= rows; ++r) {
    PondWorkLevel(s, c, r) = PondHfvLevel(s, c, r);
    PondWorkArea(s, c, r) = PondHfvArea(s, c, r);
    PondWorkVolume(s, c, r) = PondHfvVolume(s, c, r);
  }
  PondSedimentVolumeConsidered(s, c) = 2;
  PondSedimentVolume(s, c) = 0;
  PondMasuInnerArea(s, c) = 0;
  PondBottomArea(s, c) = 0;
  PondBottomVolume(s, c) = 0;
}

// No version is tested, so a pond read from an old body is saved in the newest layout.
void WritePondLevelTableLines() {
  const Integer s = CurrentStage, c = CurrentColumn;
  Put({I(PondHfvInputRows(s, c)), I(PondHvInputMethod(s, c)), I(PondVolumePitchMode(s, c)), S(PondLevelPitch(s, c))});
  for (long r = 1; r <= PondHfvInputRows(s, c); ++r) {
    Put({D(PondHfvLevel(s, c, r)), D(PondHfvArea(s, c, r)), D(PondHfvVolume(s, c, r))});
  }
  Put({I(PondHfvRecalcRows(s, c)), I(PondSedimentVolumeConsidered(s, c)), D(PondSedimentVolume(s, c)), D(PondMasuInnerArea(s, c)), D(PondBottomArea(s, c)), D(PondBottomVolume(s, c))});
  for (long r = 1; r <= PondHfvRecalcRows(s, c); ++r) {
    Put({D(PondWorkLevel(s, c, r)), D(PondWorkArea(s, c, r)), D(PondWorkVolume(s, c, r))});
  }
  const Integer ri = ReservedInteger;
  const Single rs = ReservedSingle;
  const Double rd = ReservedDouble;
  const String& rt = ReservedString;
  // The reader stores all five fields in the same variable and keeps the last, so 1, 2, 3, 4, 5 in
  // a file is saved again as 5, 5, 5, 5, 5. The three reserved lines below work alike.
  Put({I(ri), I(ri), I(ri), I(ri), I(ri)});
  Put({S(rs), S(rs), S(rs), S(rs), S(rs)});
  Put({D(rd), D(rd), D(rd), D(rd), D(rd), D(rd), D(rd), D(rd), D(rd)});
  Put({T(rt), T(rt), T(rt), T(rt), T(rt), T(rt), T(rt), T(rt), T(rt)});
  Put({I(PondInfilTableChoice(s, c)), D(PondTreatedArea(s, c)), D(PondDirectArea(s, c)), S(PondRunoffCoefAfter(s, c)), S(PondRunoffCoefBefore(s, c)), D(PondMasuInfiltrationTotal(s, c)), D(PondTrenchInfiltrationTotal(s, c)), D(PondPavingInfiltrationTotal(s, c)), D(PondMasuCountTotal(s, c)), D(PondTrenchLengthTotal(s, c)), D(PondPavingAreaTotal(s, c)), D(PondInfiltrationIntensity(s, c)), D(PondInfiltrationRate(s, c)), D(PondInfiltrationTotal(s, c)), D(PondVoidStorageAreaTotal(s, c)), D(PondVoidStorageVolumeTotal(s, c)), D(PondVoidStorageTotal(s, c))});
  // These settings belong to the whole program, not to a pond: each body repeats them and the last
  // one read sets them. The literal zeros keep places that the reader consumes and drops.
  Put({I(GuidelineInfiltration), I(CircularOrifice), S(0), S(0), T(RainPatternPlace1), T(RainPatternPlace2), S(0), S(0), S(0), S(0)});
  for (long r = 1; r <= PondCatchmentRowCount(s, c); ++r) {
    Put({I(PondRowDivision(s, c, r)), T(PondLandUseName(s, c, r)), D(PondRowMasuUnitInfil(s, c, r)), D(PondRowTrenchUnitInfil(s, c, r)), D(PondRowPavingUnitInfil(s, c, r)), D(PondRowMasuCount(s, c, r)), D(PondRowTrenchLength(s, c, r)), D(PondRowPavingArea(s, c, r)), D(PondRowMasuInfil(s, c, r)), D(PondRowTrenchInfil(s, c, r)), D(PondRowPavingInfil(s, c, r)), D(PondRowInfilTotal(s, c, r)), S(PondRowVoidStorageArea(s, c, r)), S(PondRowVoidStorageHeight(s, c, r)), S(PondRowVoidRatio(s, c, r)), D(PondRowVoidVolume(s, c, r)), D(PondRowVoidStorage(s, c, r))});
    Put({I(PondInfilOutflowModel(s, c)), D(PondRowTrenchUnitVoid(s, c, r)), D(PondRowMasuUnitVoid(s, c, r)), D(PondRowPavingUnitVoid(s, c, r)), D(PondRowTrenchVoidTotal(s, c, r)), D(PondRowMasuVoidTotal(s, c, r)), D(PondRowPavingVoidTotal(s, c, r)), D(PondRowTrenchHead(s, c, r)), D(PondRowMasuHead(s, c, r)), D(PondRowPavingHead(s, c, r))});
  }
}

void ApplyGuidelineFacilityInfiltration(Integer s, Integer c) {
  const Integer facility = PondFacilityType(s, c);
  // The f suffix matters for a version held as a Single: 3.53 as a Single lies slightly below 3.53
  // as a Double, so a Double literal would shut out version 3.53 itself.
  if ((facility == 1 || facility == 3) && PondDataVersion(s, c) >= 3.53f && GuidelineInfiltration == 2) {
    PondInfiltrationIntensity(s, c) = 0;
    PondInfiltrationRate(s, c) = 0;
  }
}

// The second test overrides the first: under guideline 1 a choice of 2 becomes 1, while under
// guideline 2 it stays 2 and only 0 is replaced.
void ApplyCircularOrificeDefaults() {
  if (CircularOrifice == 0) CircularOrifice = 1;
  if (GuidelineInfiltration == 1) CircularOrifice = 1;
}

bool ReadPondLevelTableLines(const PondBodyReadFrame& frame) {
  const Integer s = CurrentStage, c = CurrentColumn;

  PondHfvInputRows(s, c) = InI();
  PondHvInputMethod(s, c) = InI();
  if (From(2.51f)) {
    PondVolumePitchMode(s, c) = InI();
    PondLevelPitch(s, c) = InS();
  } else {
    PondVolumePitchMode(s, c) = 1;
    PondLevelPitch(s, c) = 0;
  }
  BodyLineEnd();
  // The test must precede the loop, which would otherwise write past the table. A refusal leaves
  // the fields read so far in place.
  if (!Fits(PondHfvInputRows(s, c), PondHfvLevel.UBound(3))) return RefuseNotCalcData(frame, 1);
  for (long r = 1; r <= PondHfvInputRows(s, c); ++r) {
    PondHfvLevel(s, c, r) = InD();
    PondHfvArea(s, c, r) = InD();
    PondHfvVolume(s, c, r) = InD();
    BodyLineEnd();
  }

  // Before 2.8 the file has no recalculated table or reserved lines, so this branch reads nothing.
  if (!From(2.8f)) {
    GuidelineInfiltration = 1;
    CircularOrifice = 1;
    TakeEnteredLevelTableAsWorking(s, c, PondHfvInputRows(s, c));
    SetAllRowsDirectRunoff(s, c);
  } else {
    PondHfvRecalcRows(s, c) = InI();
    PondSedimentVolumeConsidered(s, c) = InI();
    PondSedimentVolume(s, c) = InD();
    PondMasuInnerArea(s, c) = InD();
    PondBottomArea(s, c) = InD();
    PondBottomVolume(s, c) = InD();
    BodyLineEnd();
    if (!Fits(PondHfvRecalcRows(s, c), PondWorkLevel.UBound(3))) return RefuseNotCalcData(frame, 1);
    for (long r = 1; r <= PondHfvRecalcRows(s, c); ++r) {
      PondWorkLevel(s, c, r) = InD();
      PondWorkArea(s, c, r) = InD();
      PondWorkVolume(s, c, r) = InD();
      BodyLineEnd();
    }
    for (int i = 0; i < 5; ++i) ReservedInteger = InI();
    BodyLineEnd();
    for (int i = 0; i < 5; ++i) ReservedSingle = InS();
    BodyLineEnd();
    for (int i = 0; i < 9; ++i) ReservedDouble = InD();
    BodyLineEnd();
    for (int i = 0; i < 9; ++i) ReservedString = InT();
    BodyLineEnd();

    // Bodies from 2.8 to below 2.9 end their table section with the reserved lines.
    if (!From(2.9f)) {
      GuidelineInfiltration = 1;
      CircularOrifice = 1;
      SetAllRowsDirectRunoff(s, c);
    } else {
      PondInfilTableChoice(s, c) = InI();
      PondTreatedArea(s, c) = InD();
      PondDirectArea(s, c) = InD();
      PondRunoffCoefAfter(s, c) = InS();
      PondRunoffCoefBefore(s, c) = InS();
      PondMasuInfiltrationTotal(s, c) = InD();
      PondTrenchInfiltrationTotal(s, c) = InD();
      PondPavingInfiltrationTotal(s, c) = InD();
      PondMasuCountTotal(s, c) = InD();
      PondTrenchLengthTotal(s, c) = InD();
      PondPavingAreaTotal(s, c) = InD();
      // Under the guideline these may be dropped once the facility type is known
      // (ApplyGuidelineFacilityInfiltration): an all-data file gives it after the bodies.
      PondInfiltrationIntensity(s, c) = InD();
      PondInfiltrationRate(s, c) = InD();
      PondInfiltrationTotal(s, c) = InD();
      PondVoidStorageAreaTotal(s, c) = InD();
      PondVoidStorageVolumeTotal(s, c) = InD();
      PondVoidStorageTotal(s, c) = InD();
      BodyLineEnd();

      if (From(3.53f)) {
        GuidelineInfiltration = InI();
        CircularOrifice = InI();
        // The two unused fields must still be read, or the place names would be taken from the
        // wrong positions.
        InS();
        InS();
        RainPatternPlace1 = InT();
        RainPatternPlace2 = InT();
        for (int i = 0; i < 4; ++i) InS();
        BodyLineEnd();
        if (RainPatternPlace2 == "0") RainPatternPlace2.clear();
        // This only warns; the option is left as it is and reading goes on.
        if (StorageTableOption == 2 && GuidelineInfiltration == 2) {
          Message(String("[水位-放流量-貯留量テーブルの作成有無][する(従来)]には対応していません") + kLineBreak +
                  "[メニュー][基準等の設定][基本設定]で" + kLineBreak +
                  "[水位-放流量-貯留量テーブルの作成有無][しない]に設定して下さい");
        }
        ApplyCircularOrificeDefaults();
      } else {
        GuidelineInfiltration = 1;
        CircularOrifice = 1;
      }
      // The row count was set before this method ran, so it is tested here against the per-row
      // arrays.
      if (!Fits(PondCatchmentRowCount(s, c), PondRowDivision.UBound(3))) return RefuseNotCalcData(frame, 1);
      for (long r = 1; r <= PondCatchmentRowCount(s, c); ++r) {
        ReadRowInfiltration(s, c, r);
        // Bodies from 2.9 to below 3.53 have one line per row, later ones two.
        if (From(3.53f)) ReadRowVoidStorage(s, c, r);
      }
    }
  }

  // Derived values.
  if (!From(2.9f)) {
    // Without infiltration data the whole catchment counts as direct area, with the pond's own
    // runoff coefficient.
    PondTreatedArea(s, c) = 0;
    PondRunoffCoefAfter(s, c) = 0;
    PondDirectArea(s, c) = PondCatchmentArea(s, c);
    PondRunoffCoefBefore(s, c) = PondRunoffCoef(s, c);
  }
  PondHfvCalcRows(s, c) = PondHfvRecalcRows(s, c);
  // Only case 1 of the outlets is counted; the spillway, held in the slot after them, is left out.
  long infiltration = 0;
  for (long f = 1; f <= PondOutletCount(s, c); ++f) {
    const Integer type = PondCalcOutletType(s, c, f, 1);
    if (type == 5 || type == 9 || type == 10 || type == 11 || type == 12) ++infiltration;
  }
  if (PondHvInputMethod(s, c) == 1 && PondVolumePitchMode(s, c) == 2) {
    const long rows = PondHfvRecalcRows(s, c);
    if (PondLevelPitch(s, c) != 0 && rows >= 1) {
      // Number of pitches between the lowest and highest row, to the nearest whole, plus two rows
      // per infiltration outlet: levels 10.0 to 12.5 at pitch 0.5 with two such outlets give 5 + 4
      // = 9. With a pitch of 0 or no rows the earlier value stays.
      const Double steps =
          std::floor((PondWorkLevel(s, c, rows) - PondWorkLevel(s, c, 1)) / PondLevelPitch(s, c) + 0.5);
      PondLevelTableExtraRows(s, c) = RoundInteger(steps + 2 * infiltration);
    }
  } else {
    PondLevelTableExtraRows(s, c) = static_cast<Integer>(2 * infiltration);
  }

  if (!From(3.1f)) {
    LegacyUpstreamPondCount = InI();
    const long n = LegacyUpstreamPondCount;
    if (!Fits(n, LegacyUpstreamPondNames.UBound(1))) return RefuseNotCalcData(frame, 1);
    // All names come first, then all travel times, so the two loops cannot be merged. Before 2.5
    // there are no times in the file, and 0 is stored without reading.
    for (long i = 1; i <= n; ++i) LegacyUpstreamPondNames(i) = InT();
    for (long i = 1; i <= n; ++i) LegacyUpstreamTravelTimes(i) = From(2.5f) ? InS() : 0;
  }
  return true;
}

}  // namespace model
