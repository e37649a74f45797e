#pragma once
// The inputs (and some results) of the single-purpose tools and single calculations, shared by
// their screens, their own files and the sections of the project file.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Sizes of the record arrays; a file whose counts exceed them is refused.
inline constexpr long kArrivalReaches = 50;
inline constexpr long kSimpleRows = 20;
inline constexpr long kSedimentNames = 21;
inline constexpr long kSedimentItems = 5;
// The sediment screens accept up to 50 design years; the area grid holds them all.
inline constexpr long kSedimentYears = 50;
inline constexpr long kInfilTestPoints = 50;
inline constexpr long kRainProbDurations = 30;
inline constexpr long kRainProbYears = 200;

// ---- flood arrival time ("Time.$dt") ----
extern vb::Integer ArrivalMethod;  // 1 uniform velocity, 2 Kraven, 3 Rziha, 4 PWRI, 5 Kadoya
// Results the arrival-time tools hand back to the catchment screens: the arrival time (minutes) of
// methods 1-4, and for the Kadoya formula the last round of its iteration and the time of each round.
extern vb::Single ArrivalTimeMinutes;
extern vb::Integer ArrivalKadoyaRound;
extern vb::Array<vb::Single, 1> ArrivalKadoyaTp;  // (1 To ArrivalKadoyaRound)
extern vb::Integer ArrivalReachCount;
extern vb::Single ArrivalInflowMinutes;
extern vb::Array<vb::Double, 1> ArrivalReachLength;     // (1 To 50)
extern vb::Array<vb::Double, 1> ArrivalReachVelocity;   // (1 To 50)
extern vb::Array<vb::Double, 1> ArrivalReachHeight;     // (1 To 50)
extern vb::Array<vb::Integer, 1> ArrivalReachBasinKind; // (1 To 50) 1 natural, 2 urban
extern vb::Double ArrivalPwriLength;
extern vb::Double ArrivalPwriHeightDiff;
extern vb::Integer ArrivalKadoyaCMode;
extern vb::Single ArrivalKadoyaC;
extern vb::Integer ArrivalKadoyaTiUnit;
extern vb::Double ArrivalKadoyaDevelopedArea;
extern vb::Double ArrivalKadoyaUndevelopedArea;
extern vb::Single ArrivalKadoyaCoefDeveloped;
extern vb::Single ArrivalKadoyaCoefUndeveloped;
extern vb::Double ArrivalKadoyaA, ArrivalKadoyaB, ArrivalKadoyaN, ArrivalKadoyaM;

// ---- inlet orifice section ("Orifis.$dt") ----
extern vb::Integer OrificeShape;  // 1 rectangle, 2 circle
extern vb::Double OrificeRatioHeight, OrificeRatioWidth;
extern vb::Double OrificeAllowableQ, OrificeC1, OrificeSillHeight, OrificeHwl;
extern vb::Double OrificeHeight, OrificeWidth;  // results

// ---- spillway and overflow weir ("Kouzibaki.$dt") ----
inline constexpr vb::Single kSpillwayFileVersion = 1.03f;
extern vb::Single SpillwayFileVersion;
extern vb::Integer SpillwayReturnPeriod;
extern vb::Single SpillwayRainMultiplier;
extern vb::Integer SpillwayType;  // 1 general spillway, 2 drainage tower
extern vb::Single SpillwayLegacyRainKind;
extern vb::Single SpillwayFlowMultiplier;
extern vb::Single SpillwayArrivalTime;
extern vb::Double SpillwayArea;
extern vb::Single SpillwayRunoffCoef;
extern vb::Double SpillwayRainA, SpillwayRainB;
extern vb::Single SpillwayRainN, SpillwayRainM;
extern vb::Single SpillwayBaseFreeboard, SpillwayDischargeCoef;
extern vb::Single SpillwayCrestElevation, SpillwayOverflowElevation;
extern vb::Integer SpillwayAdoptedNo;
// Length, depth and margin of the adopted row of the last calculation.
extern vb::Single LastSpillwayLength, LastSpillwayHead, LastSpillwayMargin;

// ---- intensity formula tools ("TA-KYOD1.$dt", "TA-KYOD2.$dt") ----
extern vb::Integer RainMergeMethod;  // 1 split at a junction, 2 average
extern vb::Double RainToolDuration, RainToolJunction;
extern vb::Double RainToolA1, RainToolB1, RainToolN1, RainToolM1;
extern vb::Double RainToolA2, RainToolB2, RainToolN2, RainToolM2;
extern vb::Double RainToolPitch;
extern vb::Integer RainConversionDirection;  // 1 minutes to hours, 2 the reverse
extern vb::Double RainToolA, RainToolB, RainToolN, RainToolM;
extern vb::String RainCombinedExponentText;
extern vb::Double RainToolConvA, RainToolConvB;
extern vb::String RainConvertedExponentText;

// ---- simple method ("TA-KANBN") ----
extern vb::String SimpleDataTag;
extern vb::Single SimpleFileVersion;
extern vb::String SimpleTitle, SimpleOfficeName;
extern vb::Double SimpleArea;
extern vb::Single SimpleRunoffCoef;
extern vb::Double SimpleRainA, SimpleRainB;
extern vb::Single SimpleExponentN, SimpleDurationMinutes, SimpleAllowableDischarge, SimpleZ;
extern vb::Integer SimpleCombinedRows, SimpleCalcType, SimpleOnSite;
extern vb::Single SimpleExponentM;
extern vb::Double SimpleInfilBottomArea;
extern vb::Single SimpleInfilCoefK;
extern vb::Integer SimpleTiUnit;
extern vb::Single SimpleArrivalPitchMinutes;
extern vb::Array<vb::Integer, 1> SimpleRowZone;  // (1 To 20)
extern vb::Array<vb::Single, 1> SimpleRowRunoffCoef;
extern vb::Array<vb::Double, 1> SimpleRowMasuQ, SimpleRowTrenchQ, SimpleRowMasuCount, SimpleRowTrenchLength;
extern vb::Array<vb::String, 1> SimpleFacilityNames;
extern vb::Array<vb::Double, 1> SimpleComboArea, SimpleComboStorage, SimpleComboInfil, SimpleComboIntensity;
extern vb::Single SimpleRunoffCoefAfter, SimpleRunoffCoefBefore;
extern vb::Double SimpleRegionA1, SimpleRegionA2, SimpleRegionA3;
extern vb::Double SimpleRegionRainA1, SimpleRegionRainA2, SimpleRegionRainA3;
extern vb::Double SimpleRegionRainB1, SimpleRegionRainB2, SimpleRegionRainB3;
extern vb::Single SimpleExponentN1, SimpleExponentN2, SimpleExponentN3;
extern vb::Single SimpleExponentM1, SimpleExponentM2, SimpleExponentM3;
extern vb::Single SimpleOutletHead, SimpleOverflowDepth, SimpleSpillwayBottomWidth, SimpleSpillwayTopWidth;
extern vb::Single SimpleDrainArea, SimpleDrainCoef, SimpleDrainOrificeArea, SimpleDrainHeadH1, SimpleDrainHeadH2;
extern vb::Integer SimpleFcFormula;

// ---- planned sediment ("TA-TAISA") ----
extern vb::String SedimentDataTag;
extern vb::Single SedimentFileVersion;
extern vb::String SedimentTitle, SedimentOfficeName;
extern vb::Integer SedimentCalcType, SedimentItemCount, SedimentDesignYears, SedimentDevelopmentYears;
extern vb::Array<vb::String, 1> SedimentLandUseNames;  // (1 To 21)
extern vb::Array<vb::Double, 1> SedimentUnitVolume;    // (1 To 21)
extern vb::Array<vb::Double, 2> SedimentArea;          // (1 To 5 item, 1 To 50 year)

// ---- design infiltration ("TA-SINTO") ----
extern vb::String InfilDataTag;
extern vb::Single InfilFileVersion;
extern vb::String InfilTitle, InfilOfficeName;
extern vb::Integer InfilTestType, InfilTestPointCount, InfilA15Mode;
extern vb::Array<vb::Double, 1> InfilTestBottomArea, InfilTestDepth, InfilTestQ;  // (1 To 50)
extern vb::Array<vb::Single, 1> InfilTestTemperature;
extern vb::Single InfilK1, InfilK2, InfilK3, InfilK4, InfilK5;
extern vb::Single InfilSafetyFactor, InfilDesignDepth, InfilBottomArea;
extern vb::Integer InfilFacilityShape;
extern vb::Double InfilTrenchWidth;
extern vb::Integer InfilSideInfiltration, InfilNearTrench;
extern vb::Double InfilCylinderDiameter, InfilLateralFactor;
extern vb::Single InfilSuspendedSolids;
extern vb::Double InfilCatchmentArea;
extern vb::Single InfilRunoffCoef;
extern vb::Double InfilSeepageArea, InfilAnnualRainfall;
extern vb::Integer InfilLifeYears;
extern vb::Single InfilA15, InfilK2Entered;
extern vb::Double InfilDesignQ;

// ---- probability rainfall ("Rit", "rid" files) ----
inline constexpr vb::Single kRainProbFileVersion = 1.6f;
extern vb::Single RainProbFileVersion;
extern vb::Integer RainProbMethod, RainProbFormulaKind, RainProbPointMode, RainProbTopPoints;
extern vb::Integer RainProbAnnualMaxAdjust;
extern vb::Integer RainProbDurationCount, RainProbYearCount;
extern vb::Array<vb::Integer, 1> RainProbDurations;  // (1 To 30)
extern vb::Array<vb::String, 2> RainProbDates;       // (1 To 30, 1 To 200)
extern vb::Array<vb::Single, 2> RainProbRainfall;    // (1 To 30, 1 To 200)
extern vb::Integer RainProbCalendar, RainProbDurationUnitKind;
extern vb::String RainProbTitle, RainProbOfficeName;
extern vb::Single RainProbPlotting;  // 1 Thomas plot, otherwise Hazen
extern vb::Single RainProbSelReturnPeriod, RainProbSelIndex, RainProbSelA, RainProbSelB;
extern vb::String RainProbSelExponent;

}  // namespace model
