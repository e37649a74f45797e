#pragma once
// The calculation settings and the default special criteria: 26 Integers kept in one line of
// "SystemData/Option.$dt" (26 settings and 10 filler fields), the number formats derived from
// them, and the flags the settings screens leave for the main window.
#include <array>

#include "model/case_selection.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Settings not declared by the headers above (those hold LevelPitchOption, StorageTableOption,
// InitialStageCount, CutOffMultiple, the Default* criteria of the pond body, AutoHydroOption,
// LevelTablePrintPitch and the OptimumCaseOrder values).
extern vb::Integer DefaultIntensityStandard;      // 0 general, 1 Nagano, 2 Kinki
extern vb::Integer DischargeAccuracy;             // 1 four decimals, 2 three
extern vb::Integer FormulaBDigits;                // 1 three decimals of b, 2 four
extern vb::Integer SectionExtensionMode;          // 1 vertical, 2 continuing slope
extern vb::Integer StartSectionLevelPitch;        // tenths of a metre, 1 to 20
extern vb::Integer AreaAccuracy;                  // 1 four decimals, 2 three
extern vb::Integer PreferredExtension;            // 1 "trv", 2 "dat", 3 "*"
extern vb::Integer DefaultGuidelineInfiltration;  // 1 not used, 2 used
extern vb::Integer DefaultCircularOrifice;        // 1 rectangular equivalent, 2 circle

// The cut-off multiple and the initial stage count as the settings give them (the record read at
// start-up or written by a settings screen); a project file's own values replace the globals in
// memory, and a file without them takes these, never the values of the file opened before.
extern vb::Integer SettingsCutOffMultiple;
extern vb::Integer SettingsInitialStageCount;

// Formats and rounding scales derived from the settings.
extern vb::Single DischargeRoundScale;
extern vb::String DischargeFormat;
extern vb::Single AreaRoundScale;
extern vb::String AreaFormat;
extern vb::String AreaFormatWide;
extern vb::Single FormulaBRoundScale;
extern vb::String FormulaBFormat;
extern vb::String LevelFormat;
extern vb::Single VolumeRoundScale;
// Runoff and outflow values are rounded as Int(x * scale + 0.5) / scale.
extern vb::Single RunoffRoundScale;

// Hand-over from the settings screens to the main window.
extern vb::Integer OptionsChanged;           // results must be recomputed
extern vb::Integer OptionsChangedSinceSave;  // a mark of unsaved work
extern vb::Integer AutoHydroOptionChanged;   // the hand-over option has just changed

inline constexpr int kSettingsFieldCount = 26;
inline constexpr int kSettingsFillerCount = 10;

// The 26 settings in the order of the record.
std::array<vb::Integer*, kSettingsFieldCount> SettingsFields();

// DataFolder + "/SystemData/Option.$dt".
vb::String SettingsRecordPath();

// Writes the whole record from the current globals (the filler fields hold 0). Raises
// vb::RuntimeError when the file cannot be written; the old file then stays as it was.
void WriteSettingsRecord();

// Reads the record into the globals when the file exists. Reading stops quietly at the first
// field that is missing, not a number or out of the Integer range: the fields before it keep
// their new values, the later ones the values they had. Returns the number of settings read.
int OPTIONLOAD();

// Replaces unset (0) settings by their defaults and derives the level, area and b formats.
// first 0 (the main window loading) also defaults PreferredExtension, InitialStageCount and
// CutOffMultiple; 1 (a project opened, new data) leaves them. Sets StageCount to
// InitialStageCount when it is 0. The print settings are read by the caller.
void OptionNewSet(vb::Integer first);

// Clears the special criteria of the current data (not the settings of the record).
void OptionSetZero();

// The derived values of one setting, as the settings screens set them when a choice is made.
void DeriveDischargeFormat();
void DeriveAreaFormat();
void DeriveFormulaBFormat();
void DeriveLevelFormat();

}  // namespace model
