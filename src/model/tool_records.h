#pragma once
// Section writers and readers of the tool and single-calculation records. FileTarget 0: the
// record's own file; any other value: a section of the project file open in slot 1 (the project
// file passes 1).
#include "platform/runtime/vb_types.h"

namespace model {

void WriteArrivalTimeSection(vb::Single& FileTarget);
void ReadArrivalTimeSection(vb::Single& FileTarget);
void WriteOrificeSection(vb::Single& FileTarget);
void ReadOrificeSection(vb::Single& FileTarget);
void WriteOverflowStructureSection(vb::Single& FileTarget);
void ReadOverflowStructureSection(vb::Single& FileTarget);
void WriteFormulaMergeInputs(vb::Single& FileTarget);
void ReadFormulaMergeInputs(vb::Single& FileTarget);
void WriteFormulaUnitConversionInputs(vb::Single& FileTarget);
void ReadFormulaUnitConversionInputs(vb::Single& FileTarget);

void WriteSimpleMethodSection(vb::Single& FileTarget);
void ReadSimpleMethodSection(vb::Single& FileTarget);
// FileTarget 0 only: a file of the oldest layout, whose first field is the title (version 2.21).
void ReadSimpleMethodRecord(vb::Single& FileTarget, bool untagged);
// What the simple method's record has no field for (the permeable paving of the mixed-area rows,
// the drainage time, an rc entered for the recalculation) goes once a record has been read in
// whole: none of an earlier input may pass for the record's. The readers' callers call it.
void ForgetWhatTheSimpleRecordHasNoFieldFor();
void WriteSedimentSection();
void ReadSedimentSection();
// ownFile: a file of its own, of any version; its tag is checked.
void ReadSedimentRecord(bool ownFile);
void WriteInfiltrationSection(vb::Single& FileTarget);
void ReadInfiltrationSection(vb::Single& FileTarget);
void WriteProbabilityRainSection(vb::Single& FileTarget);
void ReadProbabilityRainSection(vb::Single& FileTarget);
// Reads what follows the two counts in either layout: the durations, each duration's dates and
// rainfall, the calendar, the unit kind, the title and the office name.
void ReadProbabilityRainTable();

// Error number raised by a reader of a record's own file whose tag is another record's: nothing
// of the record in memory has changed.
inline constexpr int kErrNotThisRecord = 30013;
[[noreturn]] void RaiseNotThisRecord();

}  // namespace model
