/*
 * Keeps the program-wide settings in a one-line record and turns their codes into rounding scales
 * and number formats. Writing and loading share one ordered field list. Loading may stop early or
 * find nothing, so OptionNewSet has to run after it: it fills codes still 0 with defaults and only
 * then derives the formats. OptionSetZero clears the separate choices that are not part of the
 * record.
 */
#include "model/settings_record.h"

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace model {

using vb::Integer;

Integer DefaultIntensityStandard = 0;
Integer DischargeAccuracy = 0;
Integer FormulaBDigits = 0;
Integer SectionExtensionMode = 0;
Integer StartSectionLevelPitch = 0;
Integer AreaAccuracy = 0;
Integer PreferredExtension = 0;
Integer DefaultGuidelineInfiltration = 0;
Integer DefaultCircularOrifice = 0;

// Starts as accuracy code 1 gives it, which is also the default OptionNewSet puts in for an unset
// code.
vb::Single DischargeRoundScale = 10000;
vb::String DischargeFormat = "###0.0000";
// Until the settings are loaded the unset codes take the short forms.
vb::Single AreaRoundScale = 1000;
vb::String AreaFormat = "##0.000";
vb::String AreaFormatWide = "###0.000";
vb::Single FormulaBRoundScale = 10000;
vb::String FormulaBFormat = "####0.0000";
vb::String LevelFormat = "###0.000";
vb::Single VolumeRoundScale = 10000;
vb::Single RunoffRoundScale = 10000;

Integer OptionsChanged = 0;
Integer OptionsChangedSinceSave = 0;
Integer AutoHydroOptionChanged = 0;

// The order here is the order in the record. Inserting or moving an entry would make existing
// records load into the wrong settings.
std::array<Integer*, kSettingsFieldCount> SettingsFields() {
  return {&DefaultFujiOutletCriterion, &DefaultMieFlowFormula, &DefaultIntensityStandard,
          &DefaultSimpleCriterion,     &DefaultInflowFormula,  &AutoHydroOption,
          &LevelPitchOption,           &LevelTablePrintPitch,  &DischargeAccuracy,
          &DefaultRiverLevelConsidered, &OptimumCaseOrder2,    &OptimumCaseOrder3,
          &OptimumCaseOrder4,          &InitialStageCount,     &DefaultRiverDischargeFormula,
          &FormulaBDigits,             &SectionExtensionMode,  &StartSectionLevelPitch,
          &AreaAccuracy,               &StorageTableOption,    &PreferredExtension,
          &CutOffMultiple,             &DefaultGuidelineInfiltration, &DefaultPeakCutMethod,
          &DefaultCircularOrifice,     &DefaultStorageMethod};
}

vb::String SettingsRecordPath() { return vb::SystemPath(DataFolder, "\\SystemData\\Option.$dt"); }

// These two keep the values as last loaded or written, so later changes to CutOffMultiple and
// InitialStageCount do not alter them.
vb::Integer SettingsCutOffMultiple = 0;
vb::Integer SettingsInitialStageCount = 0;

void WriteSettingsRecord() {
  SettingsCutOffMultiple = CutOffMultiple;
  SettingsInitialStageCount = InitialStageCount;
  const int slot = FreeSettingsSlot();
  const auto fields = SettingsFields();
  const Integer filler = 0;
  OpenDataFile(slot, SettingsRecordPath(), DataFileMode::Output);
  try {
    // Writes 36 values: the 26 settings by position, then ten zeros. A new setting needs its own
    // index here as well as an entry in SettingsFields.
    WriteDataLine(slot, {*fields[0], *fields[1], *fields[2], *fields[3], *fields[4], *fields[5], *fields[6],
                         *fields[7], *fields[8], *fields[9], *fields[10], *fields[11], *fields[12],
                         *fields[13], *fields[14], *fields[15], *fields[16], *fields[17], *fields[18],
                         *fields[19], *fields[20], *fields[21], *fields[22], *fields[23], *fields[24],
                         *fields[25], filler, filler, filler, filler, filler, filler, filler, filler,
                         filler, filler});
    CloseDataFile(slot);
  } catch (...) {
    // Gives the slot up before the error goes on to the caller.
    AbandonDataFile(slot);
    throw;
  }
}

// Returns how many settings were taken from the record, 0 when it could not be opened. Fields are
// assigned as they are read, so a stop part way leaves a mix: if the eighth value is text, the
// first seven are new, the rest keep their values and 7 is returned.
int OPTIONLOAD() {
  const std::optional<int> opened = OpenSettingsForReading(SettingsRecordPath());
  if (!opened) return 0;
  const int slot = *opened;
  const auto fields = SettingsFields();
  int read = 0;
  try {
    for (Integer* field : fields) {
      // A record shorter than the list ends the reading here; the trailing zeros of a full one are
      // not read.
      if (AtEndOfData(slot)) break;
      // An empty value counts as read and stores 0, which OptionNewSet later treats as unset.
      const DataVariant v = ReadDataVariant(slot);
      if (v.kind == DataValue::Kind::String) break;  // not a number: the rest keep their values
      *field = v.kind == DataValue::Kind::Empty ? Integer{0} : vb::CInt(v.number);
      ++read;
    }
  } catch (const vb::RuntimeError&) {
    // A number outside the Integer range ends the reading like a short record.
  }
  AbandonDataFile(slot);
  // With nothing read, the two copies stay as they are, and OptionNewSet can fill them if they are
  // 0.
  if (read > 0) {
    SettingsCutOffMultiple = CutOffMultiple;
    SettingsInitialStageCount = InitialStageCount;
  }
  return read;
}

// The scale is the power of ten matching the decimals of the format: 10000 with four, 1000 with
// three. Change both together.
void DeriveDischargeFormat() {
  if (DischargeAccuracy == 1) {
    DischargeRoundScale = 10000;
    DischargeFormat = "###0.0000";
  } else {
    DischargeRoundScale = 1000;
    DischargeFormat = "###0.000";
  }
}

void DeriveAreaFormat() {
  if (AreaAccuracy == 1) {
    AreaRoundScale = 10000;
    AreaFormat = "##0.0000";
    AreaFormatWide = "##0.0000";
  } else {
    AreaRoundScale = 1000;
    AreaFormat = "##0.000";
    AreaFormatWide = "###0.000";
  }
}

// Code 1 means fewer decimals here (three), whereas for discharge and area it means more (four).
void DeriveFormulaBFormat() {
  if (FormulaBDigits == 1) {
    FormulaBRoundScale = 1000;
    FormulaBFormat = "####0.000";
  } else {
    FormulaBRoundScale = 10000;
    FormulaBFormat = "####0.0000";
  }
}

// Depends on two codes, so it must run again when either changes. The volume scale has one more
// digit than the level format has decimals: 7 against 6, or 4 against 3.
void DeriveLevelFormat() {
  if (StorageTableOption == 1 && DischargeAccuracy == 1) {
    LevelFormat = "###0.000000";
    VolumeRoundScale = 10000000;
  } else {
    LevelFormat = "###0.000";
    VolumeRoundScale = 10000;
  }
}

// Replaces only codes that are 0, so loaded or chosen values survive and repeated calls are
// harmless to them. For these settings 0 therefore cannot be kept as a choice of its own.
void OptionNewSet(Integer first) {
  auto orDefault = [](Integer& v, Integer d) {
    if (v == 0) v = d;
  };
  orDefault(AutoHydroOption, 1);
  orDefault(DischargeAccuracy, 1);
  orDefault(AreaAccuracy, 1);
  orDefault(FormulaBDigits, 1);
  orDefault(DefaultCircularOrifice, 2);
  orDefault(StorageTableOption, 1);
  orDefault(OptimumCaseOrder2, 1);
  orDefault(OptimumCaseOrder3, 3);
  orDefault(OptimumCaseOrder4, 4);
  orDefault(StartSectionLevelPitch, 10);
  orDefault(DefaultGuidelineInfiltration, 2);
  orDefault(SectionExtensionMode, 2);
  // A nonzero argument leaves these three, and the two record copies, untouched even when they are
  // 0.
  if (first == 0) {
    orDefault(PreferredExtension, 2);
    orDefault(InitialStageCount, 2);
    orDefault(CutOffMultiple, 2);
    // without a record the settings are the defaults
    if (SettingsCutOffMultiple == 0) SettingsCutOffMultiple = CutOffMultiple;
    if (SettingsInitialStageCount == 0) SettingsInitialStageCount = InitialStageCount;
  }
  // Must follow the defaults. With both codes unset, StorageTableOption and DischargeAccuracy have
  // just become 1, which gives levels six decimals; derived earlier, they would get three.
  DeriveLevelFormat();
  DeriveAreaFormat();
  DeriveFormulaBFormat();
  // An existing stage count is kept; only 0 takes the initial one.
  if (StageCount == 0) StageCount = InitialStageCount;
}

void OptionSetZero() {
  SpecialCriteriaSet = 0;
  SimpleCriterionSet = 0;
  FujiOutletCriterion = 0;
  MieFlowFormula = 0;
  MieRainPatternUse = 0;
  SimpleCriterion = 0;
  InflowFormula = 0;
  RiverLevelConsidered = 0;
  RiverDischargeFormula = 0;
  PeakCutMethod = 0;
  StorageMethod = 0;
  // The four intensity standards are cleared to -1, not 0, so a test for a cleared choice must
  // treat them differently from the fields above.
  IntensityStandard = -1;
  SimpleIntensityStandard = -1;
  SpillwayIntensityStandard = -1;
  ArrivalKadoyaIntensityStandard = -1;
  AutoHydroOptionChanged = 0;
}

}  // namespace model
