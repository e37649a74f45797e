// Single-calculation records: simple method ("TA-KANBN"), planned sediment ("TA-TAISA"), design
// infiltration ("TA-SINTO") and probability rainfall ("Rit"). The writers write at the current
// position of slot 1 (the record's own file or the open project file); the readers serve the
// project file.
#include "model/array_access.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/record_io.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "model/data_file.h"

namespace model {

using namespace record_io;

String SimpleDataTag;
Single SimpleFileVersion = 0;
String SimpleTitle, SimpleOfficeName;
Double SimpleArea = 0;
Single SimpleRunoffCoef = 0;
Double SimpleRainA = 0, SimpleRainB = 0;
Single SimpleExponentN = 0, SimpleDurationMinutes = 0, SimpleAllowableDischarge = 0, SimpleZ = 0;
Integer SimpleCombinedRows = 0, SimpleCalcType = 0, SimpleOnSite = 0;
Single SimpleExponentM = 0;
Double SimpleInfilBottomArea = 0;
Single SimpleInfilCoefK = 0;
Integer SimpleTiUnit = 0;
Single SimpleArrivalPitchMinutes = 0;
// The row tables are sized once at start-up and addressed from 1 by the code below.
// SimpleCombinedRows tells how many rows carry data, so rows beyond it may still hold entries of
// an earlier record.
vb::Array<Integer, 1> SimpleRowZone = Dimensioned<Integer>(kSimpleRows);
vb::Array<Single, 1> SimpleRowRunoffCoef = Dimensioned<Single>(kSimpleRows);
vb::Array<Double, 1> SimpleRowMasuQ = Dimensioned<Double>(kSimpleRows);
vb::Array<Double, 1> SimpleRowTrenchQ = Dimensioned<Double>(kSimpleRows);
vb::Array<Double, 1> SimpleRowMasuCount = Dimensioned<Double>(kSimpleRows);
vb::Array<Double, 1> SimpleRowTrenchLength = Dimensioned<Double>(kSimpleRows);
vb::Array<String, 1> SimpleFacilityNames = Dimensioned<String>(kSimpleRows);
vb::Array<Double, 1> SimpleComboArea = Dimensioned<Double>(kSimpleRows);
vb::Array<Double, 1> SimpleComboStorage = Dimensioned<Double>(kSimpleRows);
vb::Array<Double, 1> SimpleComboInfil = Dimensioned<Double>(kSimpleRows);
vb::Array<Double, 1> SimpleComboIntensity = Dimensioned<Double>(kSimpleRows);
Single SimpleRunoffCoefAfter = 0, SimpleRunoffCoefBefore = 0;
Double SimpleRegionA1 = 0, SimpleRegionA2 = 0, SimpleRegionA3 = 0;
Double SimpleRegionRainA1 = 0, SimpleRegionRainA2 = 0, SimpleRegionRainA3 = 0;
Double SimpleRegionRainB1 = 0, SimpleRegionRainB2 = 0, SimpleRegionRainB3 = 0;
Single SimpleExponentN1 = 0, SimpleExponentN2 = 0, SimpleExponentN3 = 0;
Single SimpleExponentM1 = 0, SimpleExponentM2 = 0, SimpleExponentM3 = 0;
Single SimpleOutletHead = 0, SimpleOverflowDepth = 0, SimpleSpillwayBottomWidth = 0, SimpleSpillwayTopWidth = 0;
Single SimpleDrainArea = 0, SimpleDrainCoef = 0, SimpleDrainOrificeArea = 0, SimpleDrainHeadH1 = 0,
       SimpleDrainHeadH2 = 0;
Integer SimpleFcFormula = 0;
Double SimpleRoot1 = 0;
Double SimpleRoot2 = 0;
Double SimpleRoot = 0;
Double SimpleMaxTi = 0;
Single SimpleDiscriminant = 0;
Double SimpleWorkCoefficient = 0;
Double SimpleWorkValue = 0;

String SedimentDataTag;
Single SedimentFileVersion = 0;
String SedimentTitle, SedimentOfficeName;
Integer SedimentCalcType = 0, SedimentItemCount = 0, SedimentDesignYears = 0, SedimentDevelopmentYears = 0;
// Names and unit volumes are sized by kSedimentNames but walked up to a bound taken from
// kSedimentItems, so kSedimentNames must not become the smaller of the two.
vb::Array<String, 1> SedimentLandUseNames = Dimensioned<String>(kSedimentNames);
vb::Array<Double, 1> SedimentUnitVolume = Dimensioned<Double>(kSedimentNames);
vb::Array<Double, 2> SedimentArea = Dimensioned<Double>(kSedimentItems, kSedimentYears);

String InfilDataTag;
Single InfilFileVersion = 0;
String InfilTitle, InfilOfficeName;
Integer InfilTestType = 0, InfilTestPointCount = 0, InfilA15Mode = 0;
vb::Array<Double, 1> InfilTestBottomArea = Dimensioned<Double>(kInfilTestPoints);
vb::Array<Double, 1> InfilTestDepth = Dimensioned<Double>(kInfilTestPoints);
vb::Array<Double, 1> InfilTestQ = Dimensioned<Double>(kInfilTestPoints);
vb::Array<Single, 1> InfilTestTemperature = Dimensioned<Single>(kInfilTestPoints);
Single InfilK1 = 0, InfilK2 = 0, InfilK3 = 0, InfilK4 = 0, InfilK5 = 0;
Single InfilSafetyFactor = 0, InfilDesignDepth = 0, InfilBottomArea = 0;
Integer InfilFacilityShape = 0;
Double InfilTrenchWidth = 0;
Integer InfilSideInfiltration = 0, InfilNearTrench = 0;
Double InfilCylinderDiameter = 0, InfilLateralFactor = 0;
Single InfilSuspendedSolids = 0;
Double InfilCatchmentArea = 0;
Single InfilRunoffCoef = 0;
Double InfilSeepageArea = 0, InfilAnnualRainfall = 0;
Integer InfilLifeYears = 0;
Single InfilA15 = 0, InfilK2Entered = 0;
Double InfilDesignQ = 0;

Single RainProbFileVersion = 0;
Integer RainProbMethod = 0, RainProbFormulaKind = 0, RainProbPointMode = 0, RainProbTopPoints = 0;
Integer RainProbAnnualMaxAdjust = 0;
Integer RainProbDurationCount = 0, RainProbYearCount = 0;
vb::Array<Integer, 1> RainProbDurations = Dimensioned<Integer>(kRainProbDurations);
// Dates and rainfall share their indices, first the duration and then the year, so (2, 5) is the
// fifth year's entry for the second duration.
vb::Array<String, 2> RainProbDates = Dimensioned<String>(kRainProbDurations, kRainProbYears);
vb::Array<Single, 2> RainProbRainfall = Dimensioned<Single>(kRainProbDurations, kRainProbYears);
Integer RainProbCalendar = 0, RainProbDurationUnitKind = 0;
String RainProbTitle, RainProbOfficeName;
Single RainProbPlotting = 0;
// The selection values from here to RainProbSelExponent are stored only in the project file; the
// record's own file ends at RainProbPlotting.
Single RainProbSelReturnPeriod = 0, RainProbSelIndex = 0, RainProbSelA = 0, RainProbSelB = 0;
String RainProbSelExponent;

// ---- simple method ----

void WriteSimpleMethodSection(Single& FileTarget) {
  // The rows are written up to n, while the record holds SimpleCombinedRows as it stands. The
  // reader passes that count through the same CountWithin call, so both sides arrive at the same
  // number of rows; with a different limit on one side, the fields after the rows would be read
  // from the wrong place.
  const long n = CountWithin(SimpleCombinedRows, kSimpleRows);
  // The field order is the file format: ReadSimpleMethodRecord takes the values one by one in this
  // order, so a field may be added only together with its read and a version gate there.
  Out({"TA-KANBN", SimpleFileVersion, SimpleTitle, SimpleOfficeName, SimpleArea, SimpleRunoffCoef, SimpleRainA,
       SimpleRainB, SimpleExponentN, SimpleDurationMinutes, SimpleAllowableDischarge, SimpleZ, SimpleCombinedRows,
       SimpleCalcType, SimpleOnSite, SimpleExponentM, SimpleInfilBottomArea, SimpleInfilCoefK, SimpleTiUnit,
       SimpleArrivalPitchMinutes});
  for (long j = 1; j <= n; ++j) {
    Out({SimpleRowZone(j), SimpleRowRunoffCoef(j), SimpleRowMasuQ(j), SimpleRowTrenchQ(j), SimpleRowMasuCount(j),
         SimpleRowTrenchLength(j)});
  }
  for (long j = 1; j <= n; ++j) {
    Out({SimpleFacilityNames(j), SimpleComboArea(j), SimpleComboStorage(j), SimpleComboInfil(j),
         SimpleComboIntensity(j)});
  }
  Out({SimpleRunoffCoefAfter, SimpleRunoffCoefBefore});
  // SimpleDurationMinutes and SimpleTiUnit are written here a second time. The reader takes both
  // copies and the later one stays, so neither place may be dropped without changing the reader.
  Out({SimpleCriterion, SimpleRegionA1, SimpleRegionA2, SimpleRegionA3, SimpleDurationMinutes, SimpleRegionRainA1,
       SimpleRegionRainA2, SimpleRegionRainA3, SimpleRegionRainB1, SimpleRegionRainB2, SimpleRegionRainB3,
       SimpleExponentN1, SimpleExponentN2, SimpleExponentN3, SimpleExponentM1, SimpleExponentM2, SimpleExponentM3,
       SimpleOutletHead, SimpleOverflowDepth, SimpleSpillwayBottomWidth, SimpleSpillwayTopWidth, SimpleTiUnit});
  Out({SimpleDrainArea, SimpleDrainCoef, SimpleDrainOrificeArea, SimpleDrainHeadH1, SimpleDrainHeadH2});
  // Only the record's own file (FileTarget 0) ends with these two; the project reader does not
  // expect them, so writing them there would shift the reads that follow.
  if (FileTarget == 0) Out({SimpleIntensityStandard, SimpleFcFormula});
}

// The readers call this after their Rollback objects exist, so the fields already overwritten by
// then, the tag among them, are covered when the exception leaves.
void RaiseNotThisRecord() { throw vb::RuntimeError(kErrNotThisRecord); }

namespace {
// Own files of older versions lack fields; the project file's sections always hold them all.
struct VersionGate {
  bool ownFile;
  // Has to be a reference: ReadSimpleMethodRecord builds the gate before the version is read, and
  // a copy would keep comparing the version of the previous record.
  const Single& version;
  // The limits are Single literals because the version is a Single: 2.61 is held as about
  // 2.6099999, so against a Double 2.61 a file of exactly that version would fall below its own
  // gate.
  bool From(Single v) const { return !ownFile || version >= v; }
  bool Above(Single v) const { return !ownFile || version > v; }
};
}  // namespace

void ReadSimpleMethodRecord(Single& FileTarget, bool untagged) {
  // Each global the function assigns has to be named in one of the two Rollback lists before the
  // first read. Keep is reached only after the last read, so an exception on the way leaves with
  // both lists unreleased.
  Rollback keep(SimpleDataTag, SimpleFileVersion, SimpleTitle, SimpleOfficeName, SimpleArea, SimpleRunoffCoef,
                SimpleRainA, SimpleRainB, SimpleExponentN, SimpleDurationMinutes, SimpleAllowableDischarge, SimpleZ,
                SimpleCombinedRows, SimpleCalcType, SimpleOnSite, SimpleExponentM, SimpleInfilBottomArea,
                SimpleInfilCoefK, SimpleTiUnit, SimpleArrivalPitchMinutes, SimpleRowZone, SimpleRowRunoffCoef,
                SimpleRowMasuQ, SimpleRowTrenchQ, SimpleRowMasuCount, SimpleRowTrenchLength, SimpleFacilityNames,
                SimpleComboArea, SimpleComboStorage, SimpleComboInfil, SimpleComboIntensity);
  Rollback keep2(SimpleRunoffCoefAfter, SimpleRunoffCoefBefore, SimpleCriterion, SimpleCriterionSet, SimpleRegionA1,
                 SimpleRegionA2, SimpleRegionA3, SimpleRegionRainA1, SimpleRegionRainA2, SimpleRegionRainA3,
                 SimpleRegionRainB1, SimpleRegionRainB2, SimpleRegionRainB3, SimpleExponentN1, SimpleExponentN2, SimpleExponentN3,
                 SimpleExponentM1, SimpleExponentM2, SimpleExponentM3, SimpleOutletHead, SimpleOverflowDepth,
                 SimpleSpillwayBottomWidth, SimpleSpillwayTopWidth, SimpleDrainArea, SimpleDrainCoef,
                 SimpleDrainOrificeArea, SimpleDrainHeadH1, SimpleDrainHeadH2, SimpleIntensityStandard,
                 SimpleFcFormula);
  const VersionGate v{FileTarget == 0, SimpleFileVersion};
  if (untagged) {
    // The oldest files start with the title.
    SimpleDataTag = "TA-KANBN";
    // 2.21 lies under the lowest gate, 2.22, so an own file without a tag skips each optional
    // group and takes the old-layout conversions below.
    SimpleFileVersion = 2.21f;
  } else {
    In(SimpleDataTag);
    In(SimpleFileVersion);
  }
  In(SimpleTitle);
  In(SimpleOfficeName);
  In(SimpleArea);
  In(SimpleRunoffCoef);
  In(SimpleRainA);
  In(SimpleRainB);
  In(SimpleExponentN);
  In(SimpleDurationMinutes);
  In(SimpleAllowableDischarge);
  In(SimpleZ);
  In(SimpleCombinedRows);
  In(SimpleCalcType);
  // A 2.61 file has the criterion block further down but not yet the site type, hence the strict
  // comparison. Without the field a stored kind 3 becomes 4 while 2 stays 2, and the site type is
  // set to 2.
  if (v.Above(2.61f)) {
    In(SimpleOnSite);
  } else {
    // Before the site type the off-site kinds from 3 on were numbered one lower.
    if (SimpleCalcType >= 3) ++SimpleCalcType;
    SimpleOnSite = 2;
  }
  if (v.From(2.5f)) {
    In(SimpleExponentM);
  } else {
    // Older files hold the exponent as one fraction; it becomes the pair n over 1000, so 0.667
    // turns into 667 and 1000 and the ratio is unchanged.
    SimpleExponentN = DataSingle(SimpleExponentN * 1000.0);
    SimpleExponentM = 1000;
  }
  // Here and at the next gates a missing group is simply passed over, so its globals keep the
  // values they had before the read.
  if (v.From(2.22f)) {
    In(SimpleInfilBottomArea);
    In(SimpleInfilCoefK);
  }
  if (v.From(2.23f)) In(SimpleTiUnit);
  // Valid only from here on, because SimpleCombinedRows has now come from the file; computed
  // earlier it would bound the loops by the previous record's count.
  const long n = CountWithin(SimpleCombinedRows, kSimpleRows);
  if (v.From(2.62f)) {
    In(SimpleArrivalPitchMinutes);
    for (long j = 1; j <= n; ++j) {
      In(SimpleRowZone(j));
      In(SimpleRowRunoffCoef(j));
      In(SimpleRowMasuQ(j));
      In(SimpleRowTrenchQ(j));
      In(SimpleRowMasuCount(j));
      In(SimpleRowTrenchLength(j));
    }
  }
  for (long j = 1; j <= n; ++j) {
    In(SimpleFacilityNames(j));
    In(SimpleComboArea(j));
    In(SimpleComboStorage(j));
    In(SimpleComboInfil(j));
    In(SimpleComboIntensity(j));
  }
  if (v.From(2.6f)) {
    In(SimpleRunoffCoefAfter);
    In(SimpleRunoffCoefBefore);
  }
  if (v.From(2.61f)) {
    In(SimpleCriterion);
    In(SimpleRegionA1);
    In(SimpleRegionA2);
    In(SimpleRegionA3);
    In(SimpleDurationMinutes);
    In(SimpleRegionRainA1);
    In(SimpleRegionRainA2);
    In(SimpleRegionRainA3);
    In(SimpleRegionRainB1);
    In(SimpleRegionRainB2);
    In(SimpleRegionRainB3);
    In(SimpleExponentN1);
    In(SimpleExponentN2);
    In(SimpleExponentN3);
    In(SimpleExponentM1);
    In(SimpleExponentM2);
    In(SimpleExponentM3);
    In(SimpleOutletHead);
    In(SimpleOverflowDepth);
    In(SimpleSpillwayBottomWidth);
    In(SimpleSpillwayTopWidth);
    In(SimpleTiUnit);
    if (v.From(2.62f)) {
      In(SimpleDrainArea);
      In(SimpleDrainCoef);
      In(SimpleDrainOrificeArea);
      In(SimpleDrainHeadH1);
      In(SimpleDrainHeadH2);
    }
  }
  if (FileTarget == 0) {
    if (SimpleFileVersion >= 2.7f) {
      // A file that ends before these keeps the values in memory.
      if (!AtEndOfData(kDataSlot)) In(SimpleIntensityStandard);
      if (!AtEndOfData(kDataSlot)) In(SimpleFcFormula);
    } else if (SimpleIntensityStandard == -1 || SimpleIntensityStandard > 2) {
      // Files before 2.7 carry no standard, so the one in memory stays unless it is out of range:
      // 3 or -1 becomes 0, while 1 is kept.
      SimpleIntensityStandard = 0;
    }
    if (SimpleFileVersion >= 2.61f) {
      // A stored 0 is replaced by DefaultSimpleCriterion. SimpleCriterionSet is raised for own
      // files from 2.61 on, whether the criterion came from the file or from the default.
      if (SimpleCriterion == 0) SimpleCriterion = DefaultSimpleCriterion;
      SimpleCriterionSet = 1;
    }
  }
  // Both lists are released together and last; a return added further up would need both calls
  // too, or the values just read would not be kept.
  keep.Keep();
  keep2.Keep();
}

void ReadSimpleMethodSection(Single& FileTarget) { ReadSimpleMethodRecord(FileTarget, false); }

// ---- planned sediment ----

namespace {
struct SedimentCounts {
  long items;
  long years;
};
// Evaluates the counts at the moment of the call, so a reader may call it only after both counts
// have been read.
SedimentCounts SedimentBounds() {
  return {CountWithin(SedimentItemCount, kSedimentItems), CountWithin(SedimentDesignYears, kSedimentYears)};
}
}  // namespace

void WriteSedimentSection() {
  const SedimentCounts n = SedimentBounds();
  Out({"TA-TAISA", SedimentFileVersion, SedimentTitle, SedimentOfficeName, SedimentCalcType, SedimentItemCount,
       SedimentDesignYears, SedimentDevelopmentYears});
  for (long i = 1; i <= n.items; ++i) Out({SedimentLandUseNames(i), SedimentUnitVolume(i)});
  for (long i = 1; i <= n.items; ++i) {
    // Writes the years of one item before the next item: with 2 items and 3 years the order is
    // (1,1), (1,2), (1,3), (2,1), (2,2), (2,3). The reader nests its loops the same way.
    for (long y = 1; y <= n.years; ++y) Out({SedimentArea(i, y)});
  }
}

void ReadSedimentRecord(bool ownFile) {
  Rollback keep(SedimentDataTag, SedimentFileVersion, SedimentTitle, SedimentOfficeName, SedimentCalcType,
                SedimentItemCount, SedimentDesignYears, SedimentDevelopmentYears, SedimentLandUseNames,
                SedimentUnitVolume, SedimentArea);
  In(SedimentDataTag);
  // Checked before the rest is read, so a foreign file is refused on its first field. In the
  // project file the tag is read but not compared.
  if (ownFile && SedimentDataTag != "TA-TAISA") RaiseNotThisRecord();
  In(SedimentFileVersion);
  In(SedimentTitle);
  In(SedimentOfficeName);
  In(SedimentCalcType);
  In(SedimentItemCount);
  In(SedimentDesignYears);
  // Own files before 2.7 hold one number for both periods: with 5 design years stored, the
  // development years also become 5.
  if (VersionGate{ownFile, SedimentFileVersion}.From(2.7f))
    In(SedimentDevelopmentYears);
  else
    SedimentDevelopmentYears = SedimentDesignYears;
  const SedimentCounts n = SedimentBounds();
  for (long i = 1; i <= n.items; ++i) {
    In(SedimentLandUseNames(i));
    In(SedimentUnitVolume(i));
  }
  for (long i = 1; i <= n.items; ++i) {
    for (long y = 1; y <= n.years; ++y) In(SedimentArea(i, y));
  }
  keep.Keep();
}

void ReadSedimentSection() { ReadSedimentRecord(false); }

// ---- design infiltration ----

void WriteInfiltrationSection(Single& FileTarget) {
  const long p = CountWithin(InfilTestPointCount, kInfilTestPoints);
  Out({"TA-SINTO", InfilFileVersion, InfilTitle, InfilOfficeName, InfilTestType, InfilTestPointCount,
       InfilA15Mode});
  for (long i = 1; i <= p; ++i) {
    Out({InfilTestBottomArea(i), InfilTestDepth(i), InfilTestQ(i), InfilTestTemperature(i)});
  }
  Out({InfilK1, InfilK2, InfilK3, InfilK4, InfilK5, InfilSafetyFactor, InfilDesignDepth, InfilBottomArea});
  Out({InfilFacilityShape, InfilTrenchWidth, InfilSideInfiltration, InfilNearTrench, InfilCylinderDiameter,
       InfilLateralFactor});
  Out({InfilSuspendedSolids, InfilCatchmentArea, InfilRunoffCoef, InfilSeepageArea, InfilAnnualRainfall,
       InfilLifeYears});
  const Integer i0 = 0;
  const Single s0 = 0;
  const Double d0 = 0;
  // Sixteen fields: 2 Integer, 1 Single, the two values, 3 Single, 5 Double and 3 text. A new
  // value can take over a reserved place of its type without moving the fields behind it, as long
  // as the reader stops discarding that place.
  Out({i0, i0, s0, InfilA15, InfilK2Entered, s0, s0, s0, d0, d0, d0, d0, d0, "", "", ""});
  if (FileTarget != 0) Out({InfilDesignQ});
}

void ReadInfiltrationSection(Single& FileTarget) {
  const bool ownFile = FileTarget == 0;
  Rollback keep(InfilDataTag, InfilFileVersion, InfilTitle, InfilOfficeName, InfilTestType, InfilTestPointCount,
                InfilA15Mode, InfilTestBottomArea, InfilTestDepth, InfilTestQ, InfilTestTemperature, InfilK1,
                InfilK2, InfilK3, InfilK4, InfilK5, InfilSafetyFactor, InfilDesignDepth, InfilBottomArea);
  Rollback keep2(InfilFacilityShape, InfilTrenchWidth, InfilSideInfiltration, InfilNearTrench,
                 InfilCylinderDiameter, InfilLateralFactor, InfilSuspendedSolids, InfilCatchmentArea,
                 InfilRunoffCoef, InfilSeepageArea, InfilAnnualRainfall, InfilLifeYears, InfilA15, InfilK2Entered,
                 InfilDesignQ);
  In(InfilDataTag);
  // The version is read before the tag is judged, so for a foreign file both fields have been
  // overwritten by then; both are in the first Rollback list.
  In(InfilFileVersion);
  if (ownFile && InfilDataTag != "TA-SINTO") RaiseNotThisRecord();
  In(InfilTitle);
  In(InfilOfficeName);
  In(InfilTestType);
  In(InfilTestPointCount);
  In(InfilA15Mode);
  const long p = CountWithin(InfilTestPointCount, kInfilTestPoints);
  for (long i = 1; i <= p; ++i) {
    In(InfilTestBottomArea(i));
    In(InfilTestDepth(i));
    In(InfilTestQ(i));
    In(InfilTestTemperature(i));
  }
  In(InfilK1);
  In(InfilK2);
  In(InfilK3);
  In(InfilK4);
  In(InfilK5);
  In(InfilSafetyFactor);
  In(InfilDesignDepth);
  In(InfilBottomArea);
  In(InfilFacilityShape);
  In(InfilTrenchWidth);
  In(InfilSideInfiltration);
  In(InfilNearTrench);
  In(InfilCylinderDiameter);
  In(InfilLateralFactor);
  In(InfilSuspendedSolids);
  In(InfilCatchmentArea);
  In(InfilRunoffCoef);
  In(InfilSeepageArea);
  In(InfilAnnualRainfall);
  In(InfilLifeYears);
  // The line of reserved fields (from 2.8 on): only the fourth and fifth carry data.
  if (VersionGate{ownFile, InfilFileVersion}.Above(2.7f)) {
    // The discarded reads cannot be dropped: they carry the position to the fourth and fifth field
    // and then past the line, 2 + 1 + 2 + 3 + 5 + 3 = 16 fields, so that in the project file
    // InfilDesignQ is read from its own place.
    InI();
    InI();
    InS();
    In(InfilA15);
    In(InfilK2Entered);
    for (int k = 0; k < 3; ++k) InS();
    for (int k = 0; k < 5; ++k) InD();
    for (int k = 0; k < 3; ++k) InT();
  }
  if (FileTarget != 0) In(InfilDesignQ);
  keep.Keep();
  keep2.Keep();
}

// ---- probability rainfall ----

namespace {
struct RainProbCounts {
  long durations;
  long years;
};
RainProbCounts RainProbBounds() {
  return {CountWithin(RainProbDurationCount, kRainProbDurations), CountWithin(RainProbYearCount, kRainProbYears)};
}
}  // namespace

void WriteProbabilityRainSection(Single& FileTarget) {
  const RainProbCounts n = RainProbBounds();
  // The constant goes into the global as well as into the file, since the layout written here does
  // not depend on the version the data was read from.
  RainProbFileVersion = kRainProbFileVersion;
  // This record starts with the version and then the tag, the reverse of the other three, and the
  // reader depends on that order.
  Out({RainProbFileVersion, "Rit"});
  Out({RainProbMethod, RainProbFormulaKind, RainProbPointMode, RainProbTopPoints, RainProbAnnualMaxAdjust});
  Out({RainProbDurationCount, RainProbYearCount});
  for (long i = 1; i <= n.durations; ++i) Out({RainProbDurations(i)});
  // The years of one duration stay together, and each date comes directly before its rainfall;
  // ReadProbabilityRainTable relies on both.
  for (long i = 1; i <= n.durations; ++i) {
    for (long j = 1; j <= n.years; ++j) Out({RainProbDates(i, j), RainProbRainfall(i, j)});
  }
  Out({RainProbCalendar, RainProbDurationUnitKind, RainProbTitle, RainProbOfficeName, RainProbPlotting});
  if (FileTarget != 0) {
    Out({RainProbSelReturnPeriod, RainProbSelIndex, RainProbSelA, RainProbSelB, RainProbSelExponent});
  }
}

// Reads the middle part of the record, from the durations to the office name. Both counts must
// have been read beforehand, and the function has no Rollback of its own, so the caller has to
// list each global set here before calling it.
void ReadProbabilityRainTable() {
  const RainProbCounts n = RainProbBounds();
  for (long i = 1; i <= n.durations; ++i) In(RainProbDurations(i));
  for (long i = 1; i <= n.durations; ++i) {
    for (long j = 1; j <= n.years; ++j) {
      In(RainProbDates(i, j));
      In(RainProbRainfall(i, j));
    }
  }
  In(RainProbCalendar);
  In(RainProbDurationUnitKind);
  In(RainProbTitle);
  In(RainProbOfficeName);
}

// Reads a fixed layout without version gates. ReadDataTag is in the first Rollback list because
// the tag is read into it and not into a field of this record.
void ReadProbabilityRainSection(Single& FileTarget) {
  Rollback keep(RainProbFileVersion, ReadDataTag, RainProbMethod, RainProbFormulaKind, RainProbPointMode,
                RainProbTopPoints, RainProbAnnualMaxAdjust, RainProbDurationCount, RainProbYearCount,
                RainProbDurations, RainProbDates, RainProbRainfall, RainProbCalendar, RainProbDurationUnitKind,
                RainProbTitle, RainProbOfficeName, RainProbPlotting);
  Rollback keep2(RainProbSelReturnPeriod, RainProbSelIndex, RainProbSelA, RainProbSelB, RainProbSelExponent);
  In(RainProbFileVersion);
  In(ReadDataTag);
  In(RainProbMethod);
  In(RainProbFormulaKind);
  In(RainProbPointMode);
  In(RainProbTopPoints);
  In(RainProbAnnualMaxAdjust);
  In(RainProbDurationCount);
  In(RainProbYearCount);
  ReadProbabilityRainTable();
  In(RainProbPlotting);
  if (FileTarget != 0) {
    In(RainProbSelReturnPeriod);
    In(RainProbSelIndex);
    In(RainProbSelA);
    In(RainProbSelB);
    In(RainProbSelExponent);
  }
  keep.Keep();
  keep2.Keep();
}

}  // namespace model
