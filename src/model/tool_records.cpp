// Tool input records: flood arrival time, inlet orifice, spillway and overflow weir, and the two
// intensity-formula tools. Each record is the tool's own file in SystemData (FileTarget 0) or a
// section of the open project file (any other value).
#include "model/tool_records.h"

#include "model/pond_body_state.h"
#include "model/record_io.h"
#include "model/tool_record_data.h"
#include "platform/runtime/folders.h"

namespace model {

using namespace record_io;

Integer ArrivalMethod = 0;
vb::Single ArrivalTimeMinutes = 0;
Integer ArrivalKadoyaRound = 0;
vb::Array<Double, 1> ArrivalKadoyaTp = Dimensioned<Double>(50);
Integer ArrivalReachCount = 0;
Single ArrivalInflowMinutes = 0;
vb::Array<Double, 1> ArrivalReachLength = Dimensioned<Double>(kArrivalReaches);
vb::Array<Double, 1> ArrivalReachVelocity = Dimensioned<Double>(kArrivalReaches);
vb::Array<Double, 1> ArrivalReachHeight = Dimensioned<Double>(kArrivalReaches);
vb::Array<Integer, 1> ArrivalReachBasinKind = Dimensioned<Integer>(kArrivalReaches);
Double ArrivalPwriLength = 0;
Double ArrivalPwriHeightDiff = 0;
Integer ArrivalKadoyaCMode = 0;
Single ArrivalKadoyaC = 0;
Integer ArrivalKadoyaTiUnit = 0;
Double ArrivalKadoyaDevelopedArea = 0;
Double ArrivalKadoyaUndevelopedArea = 0;
Single ArrivalKadoyaCoefDeveloped = 0;
Single ArrivalKadoyaCoefUndeveloped = 0;
Double ArrivalKadoyaA = 0, ArrivalKadoyaB = 0, ArrivalKadoyaN = 0, ArrivalKadoyaM = 0;

Integer OrificeShape = 0;
Double OrificeRatioHeight = 0, OrificeRatioWidth = 0;
Double OrificeAllowableQ = 0, OrificeC1 = 0, OrificeSillHeight = 0, OrificeHwl = 0;
Double OrificeHeight = 0, OrificeWidth = 0;
Double OrificeAreaFirstUnrounded = 0, OrificeAreaFirst = 0, OrificeHeightFirst = 0, OrificeWidthFirst = 0;
Double OrificeAreaUnrounded = 0, OrificeArea = 0;

Single SpillwayFileVersion = 0;
Integer SpillwayReturnPeriod = 0;
Single SpillwayRainMultiplier = 0;
Integer SpillwayType = 0;
Single SpillwayLegacyRainKind = 0;
Single SpillwayFlowMultiplier = 0;
Single SpillwayArrivalTime = 0;
Double SpillwayArea = 0;
Single SpillwayRunoffCoef = 0;
Double SpillwayRainA = 0, SpillwayRainB = 0;
Single SpillwayRainN = 0, SpillwayRainM = 0;
Single SpillwayBaseFreeboard = 0, SpillwayDischargeCoef = 0;
Single SpillwayCrestElevation = 0, SpillwayOverflowElevation = 0;
Integer SpillwayAdoptedNo = 0;
Single LastSpillwayLength = 0, LastSpillwayHead = 0, LastSpillwayMargin = 0;
Integer LastSpillwayUnfit = 0;

Integer RainMergeMethod = 0;
Double RainToolDuration = 0, RainToolJunction = 0;
Double RainToolA1 = 0, RainToolB1 = 0, RainToolN1 = 0, RainToolM1 = 0;
Double RainToolA2 = 0, RainToolB2 = 0, RainToolN2 = 0, RainToolM2 = 0;
Double RainToolPitch = 0;
Integer RainConversionDirection = 0;
Double RainToolA = 0, RainToolB = 0, RainToolN = 0, RainToolM = 0;
String RainCombinedExponentText;
Double RainCombinedA = 0, RainCombinedB = 0;
Double RainMergeDuration = 0, RainMergePitch = 0;
Integer RainMergeTimeUnit = 0;
Double RainToolConvA = 0, RainToolConvB = 0;
String RainConvertedExponentText;

namespace {

constexpr const char* kArrivalFile = "Time.$dt";
constexpr const char* kOrificeFile = "Orifis.$dt";
constexpr const char* kSpillwayFile = "Kouzibaki.$dt";
constexpr const char* kMergeFile = "TA-KYOD1.$dt";
constexpr const char* kConversionFile = "TA-KYOD2.$dt";

// Runs a record writer on the tool's own file or on the open project file.
template <typename F>
void WriteRecord(Single target, const char* ownFile, F&& write) {
  if (target == 0) {
    SlotFile f(SystemDataPath(ownFile), DataFileMode::Output);
    write();
    f.Close();
  } else {
    write();
  }
}

// Runs a record reader likewise; lookUp: a missing own file reads nothing.
template <typename F>
void ReadRecord(Single target, const char* ownFile, bool lookUp, F&& read) {
  if (target == 0) {
    const String path = SystemDataPath(ownFile);
    if (lookUp && !vb::FileExists(path)) return;
    SlotFile f(path, DataFileMode::Input);
    read();
    f.Close();
  } else {
    read();
  }
}

long ArrivalReaches() { return CountWithin(ArrivalReachCount, kArrivalReaches); }

}  // namespace

// ---- flood arrival time ----

void WriteArrivalTimeSection(Single& FileTarget) {
  const long n = (ArrivalMethod >= 1 && ArrivalMethod <= 3) ? ArrivalReaches() : 0;
  WriteRecord(FileTarget, kArrivalFile, [&] {
    Out({ArrivalMethod});
    switch (ArrivalMethod) {
      case 1:
      case 2:
      case 3:
        Out({ArrivalReachCount, ArrivalInflowMinutes});
        for (long j = 1; j <= n; ++j) Out({ArrivalReachLength(j)});
        for (long j = 1; j <= n; ++j) Out({ArrivalMethod == 1 ? ArrivalReachVelocity(j) : ArrivalReachHeight(j)});
        if (ArrivalMethod == 3) {
          for (long j = 1; j <= n; ++j) Out({ArrivalReachBasinKind(j)});
        }
        break;
      case 4:
        Out({ArrivalReachBasinKind(1), ArrivalPwriLength, ArrivalPwriHeightDiff});
        break;
      case 5:
        Out({ArrivalKadoyaCMode, ArrivalKadoyaC, ArrivalKadoyaTiUnit, ArrivalKadoyaDevelopedArea,
             ArrivalKadoyaUndevelopedArea, ArrivalKadoyaCoefDeveloped, ArrivalKadoyaCoefUndeveloped,
             ArrivalKadoyaA, ArrivalKadoyaB, ArrivalKadoyaN, ArrivalKadoyaM});
        break;
      default:
        break;
    }
  });
}

void ReadArrivalTimeSection(Single& FileTarget) {
  ReadRecord(FileTarget, kArrivalFile, false, [] {
    Rollback keep(ArrivalMethod, ArrivalReachCount, ArrivalInflowMinutes, ArrivalReachLength,
                  ArrivalReachVelocity, ArrivalReachHeight, ArrivalReachBasinKind, ArrivalPwriLength,
                  ArrivalPwriHeightDiff, ArrivalKadoyaCMode, ArrivalKadoyaC, ArrivalKadoyaTiUnit,
                  ArrivalKadoyaDevelopedArea, ArrivalKadoyaUndevelopedArea, ArrivalKadoyaCoefDeveloped,
                  ArrivalKadoyaCoefUndeveloped, ArrivalKadoyaA, ArrivalKadoyaB, ArrivalKadoyaN,
                  ArrivalKadoyaM);
    In(ArrivalMethod);
    switch (ArrivalMethod) {
      case 1:
      case 2:
      case 3: {
        In(ArrivalReachCount);
        In(ArrivalInflowMinutes);
        const long n = ArrivalReaches();
        for (long j = 1; j <= n; ++j) In(ArrivalReachLength(j));
        for (long j = 1; j <= n; ++j) In(ArrivalMethod == 1 ? ArrivalReachVelocity(j) : ArrivalReachHeight(j));
        if (ArrivalMethod == 3) {
          for (long j = 1; j <= n; ++j) In(ArrivalReachBasinKind(j));
        }
        break;
      }
      case 4:
        In(ArrivalReachBasinKind(1));
        In(ArrivalPwriLength);
        In(ArrivalPwriHeightDiff);
        break;
      case 5:
        In(ArrivalKadoyaCMode);
        In(ArrivalKadoyaC);
        In(ArrivalKadoyaTiUnit);
        In(ArrivalKadoyaDevelopedArea);
        In(ArrivalKadoyaUndevelopedArea);
        In(ArrivalKadoyaCoefDeveloped);
        In(ArrivalKadoyaCoefUndeveloped);
        In(ArrivalKadoyaA);
        In(ArrivalKadoyaB);
        In(ArrivalKadoyaN);
        In(ArrivalKadoyaM);
        break;
      default:
        break;
    }
    keep.Keep();
  });
}

// ---- inlet orifice section ----

void WriteOrificeSection(Single& FileTarget) {
  WriteRecord(FileTarget, kOrificeFile, [&] {
    Out({OrificeShape, OrificeRatioHeight, OrificeRatioWidth, OrificeAllowableQ, OrificeC1, OrificeSillHeight,
         OrificeHwl});
    if (FileTarget != 0) Out({OrificeHeight, OrificeWidth});
  });
}

void ReadOrificeSection(Single& FileTarget) {
  ReadRecord(FileTarget, kOrificeFile, true, [&] {
    Rollback keep(OrificeShape, OrificeRatioHeight, OrificeRatioWidth, OrificeAllowableQ, OrificeC1,
                  OrificeSillHeight, OrificeHwl, OrificeHeight, OrificeWidth);
    In(OrificeShape);
    In(OrificeRatioHeight);
    In(OrificeRatioWidth);
    In(OrificeAllowableQ);
    In(OrificeC1);
    In(OrificeSillHeight);
    In(OrificeHwl);
    if (FileTarget != 0) {
      In(OrificeHeight);
      In(OrificeWidth);
    }
    keep.Keep();
  });
}

// ---- spillway and overflow weir ----

void WriteOverflowStructureSection(Single& FileTarget) {
  SpillwayFileVersion = kSpillwayFileVersion;
  SpillwayLegacyRainKind = 0;
  WriteRecord(FileTarget, kSpillwayFile, [&] {
    Out({SpillwayFileVersion, SpillwayReturnPeriod, SpillwayRainMultiplier, SpillwayType, SpillwayLegacyRainKind,
         SpillwayFlowMultiplier, SpillwayArrivalTime, SpillwayArea, SpillwayRunoffCoef, SpillwayRainA,
         SpillwayRainB, SpillwayRainN, SpillwayRainM, SpillwayBaseFreeboard, SpillwayDischargeCoef,
         SpillwayCrestElevation, SpillwayOverflowElevation, SpillwayAdoptedNo});
    if (FileTarget == 0) {
      Out({SpillwayIntensityStandard});
    } else {
      Out({LastSpillwayLength, LastSpillwayHead, LastSpillwayMargin});
    }
  });
}

void ReadOverflowStructureSection(Single& FileTarget) {
  ReadRecord(FileTarget, kSpillwayFile, true, [&] {
    Rollback keep(SpillwayFileVersion, SpillwayReturnPeriod, SpillwayRainMultiplier, SpillwayType,
                  SpillwayLegacyRainKind, SpillwayFlowMultiplier, SpillwayArrivalTime, SpillwayArea,
                  SpillwayRunoffCoef, SpillwayRainA, SpillwayRainB, SpillwayRainN, SpillwayRainM,
                  SpillwayBaseFreeboard, SpillwayDischargeCoef, SpillwayCrestElevation,
                  SpillwayOverflowElevation, SpillwayAdoptedNo, SpillwayIntensityStandard, LastSpillwayLength,
                  LastSpillwayHead, LastSpillwayMargin);
    In(SpillwayFileVersion);
    if (SpillwayFileVersion >= 1.01f) {
      In(SpillwayReturnPeriod);
      In(SpillwayRainMultiplier);
      In(SpillwayType);
      In(SpillwayLegacyRainKind);
      if (SpillwayFileVersion >= 1.02f) {
        In(SpillwayFlowMultiplier);
      } else if (SpillwayFlowMultiplier == 0) {
        SpillwayFlowMultiplier = 1.2f;
      }
    } else {
      // Before 1.01 the record began with the choice of the design rainfall.
      SpillwayLegacyRainKind = SpillwayFileVersion;
      if (SpillwayLegacyRainKind == 1) {
        SpillwayReturnPeriod = 100;
        SpillwayRainMultiplier = 1.2f;
      } else {
        SpillwayReturnPeriod = 200;
        SpillwayRainMultiplier = 1.0f;
      }
      if (FileTarget != 0) SpillwayType = 1;
    }
    In(SpillwayArrivalTime);
    In(SpillwayArea);
    In(SpillwayRunoffCoef);
    In(SpillwayRainA);
    In(SpillwayRainB);
    In(SpillwayRainN);
    In(SpillwayRainM);
    In(SpillwayBaseFreeboard);
    In(SpillwayDischargeCoef);
    In(SpillwayCrestElevation);
    In(SpillwayOverflowElevation);
    In(SpillwayAdoptedNo);
    if (FileTarget == 0) {
      if (SpillwayFileVersion >= kSpillwayFileVersion) In(SpillwayIntensityStandard);
    } else {
      In(LastSpillwayLength);
      In(LastSpillwayHead);
      In(LastSpillwayMargin);
    }
    keep.Keep();
  });
}

// ---- merge of two intensity formulas ----

void WriteFormulaMergeInputs(Single& FileTarget) {
  WriteRecord(FileTarget, kMergeFile, [&] {
    Out({RainMergeMethod, RainMergeDuration, RainToolJunction, RainToolA1, RainToolB1, RainToolN1, RainToolM1,
         RainToolA2, RainToolB2, RainToolN2, RainToolM2, RainMergePitch, RainMergeTimeUnit});
    if (FileTarget == 1) Out({RainCombinedA, RainCombinedB, RainCombinedExponentText});
  });
}

void ReadFormulaMergeInputs(Single& FileTarget) {
  ReadRecord(FileTarget, kMergeFile, true, [&] {
    Rollback keep(RainMergeMethod, RainMergeDuration, RainToolJunction, RainToolA1, RainToolB1, RainToolN1,
                  RainToolM1, RainToolA2, RainToolB2, RainToolN2, RainToolM2, RainMergePitch,
                  RainMergeTimeUnit, RainCombinedA, RainCombinedB, RainCombinedExponentText);
    In(RainMergeMethod);
    In(RainMergeDuration);
    In(RainToolJunction);
    In(RainToolA1);
    In(RainToolB1);
    In(RainToolN1);
    In(RainToolM1);
    In(RainToolA2);
    In(RainToolB2);
    In(RainToolN2);
    In(RainToolM2);
    In(RainMergePitch);
    In(RainMergeTimeUnit);
    if (FileTarget == 1) {
      In(RainCombinedA);
      In(RainCombinedB);
      In(RainCombinedExponentText);
    }
    keep.Keep();
  });
}

// ---- minute/hour conversion of an intensity formula ----

void WriteFormulaUnitConversionInputs(Single& FileTarget) {
  WriteRecord(FileTarget, kConversionFile, [&] {
    Out({RainConversionDirection, RainToolDuration, RainToolA, RainToolB, RainToolN, RainToolM, RainToolPitch});
    if (FileTarget == 1) Out({RainToolConvA, RainToolConvB, RainConvertedExponentText});
  });
}

void ReadFormulaUnitConversionInputs(Single& FileTarget) {
  ReadRecord(FileTarget, kConversionFile, true, [&] {
    Rollback keep(RainConversionDirection, RainToolDuration, RainToolA, RainToolB, RainToolN, RainToolM,
                  RainToolPitch, RainToolConvA, RainToolConvB, RainConvertedExponentText);
    In(RainConversionDirection);
    In(RainToolDuration);
    In(RainToolA);
    In(RainToolB);
    In(RainToolN);
    In(RainToolM);
    In(RainToolPitch);
    if (FileTarget == 1) {
      In(RainToolConvA);
      In(RainToolConvB);
      In(RainConvertedExponentText);
    }
    keep.Keep();
  });
}

}  // namespace model
