// Provisional section writers and readers of the tool and single-calculation records: they write
// and read nothing, so project files written meanwhile lack those nine sections and read back
// consistently. The real ones replace this file; their definitions collide with these at link
// time, which is the signal to delete it.
#include "model/tool_records.h"

namespace model {

void WriteArrivalTimeSection(vb::Single&) {}
void ReadArrivalTimeSection(vb::Single&) {}
void WriteOrificeSection(vb::Single&) {}
void ReadOrificeSection(vb::Single&) {}
void WriteOverflowStructureSection(vb::Single&) {}
void ReadOverflowStructureSection(vb::Single&) {}
void WriteFormulaMergeInputs(vb::Single&) {}
void ReadFormulaMergeInputs(vb::Single&) {}
void WriteFormulaUnitConversionInputs(vb::Single&) {}
void ReadFormulaUnitConversionInputs(vb::Single&) {}
void WriteSimpleMethodSection(vb::Single&) {}
void ReadSimpleMethodSection(vb::Single&) {}
void WriteSedimentSection() {}
void ReadSedimentSection() {}
void WriteInfiltrationSection(vb::Single&) {}
void ReadInfiltrationSection(vb::Single&) {}
void WriteProbabilityRainSection(vb::Single&) {}
void ReadProbabilityRainSection(vb::Single&) {}

}  // namespace model
