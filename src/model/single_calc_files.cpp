#include "model/single_calc_files.h"

#include "model/record_io.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"

namespace model {

// The window captions and SkipResultPreview live with the print options (print_option_state.cpp).
vb::String SimpleFilePath, SimpleFileFolder, SimpleFileName;
vb::String SedimentFilePath, SedimentFileFolder, SedimentFileName, SedimentWindowCaption;
vb::String InfilFilePath, InfilFileFolder, InfilFileName, InfilWindowCaption;
vb::Integer SimpleStartMode = 0, SedimentStartMode = 0, InfilStartMode = 0, RainProbStartMode = 0;

bool WriteSingleCalcFile(vb::Integer group, const vb::String& path) {
  vb::Single ownFile = 0;
  switch (group) {
    case 2: SimpleFileVersion = kSimpleFileVersion; break;
    case 5: SedimentFileVersion = kSedimentFileVersion; break;
    case 7: InfilFileVersion = kInfilFileVersion; break;
    case 9: RainProbFileVersion = kRainProbFileVersion; break;
    default: return false;
  }
  try {
    record_io::SlotFile file(path, DataFileMode::Output);
    switch (group) {
      case 2: WriteSimpleMethodSection(ownFile); break;
      case 5: WriteSedimentSection(); break;
      case 7: WriteInfiltrationSection(ownFile); break;
      default: WriteProbabilityRainSection(ownFile); break;
    }
    file.Close();
  } catch (const vb::RuntimeError&) {
    return false;
  }
  return true;
}

RecordRead ReadSingleCalcFile(vb::Integer group, const vb::String& path) {
  vb::Single ownFile = 0;
  try {
    if (group == 2) {
      bool untagged = false;
      {
        record_io::SlotFile first(path, DataFileMode::Input);
        untagged = record_io::InT() != "TA-KANBN";
        first.Close();
      }
      record_io::SlotFile file(path, DataFileMode::Input);
      ReadSimpleMethodRecord(ownFile, untagged);
      file.Close();
      ForgetWhatTheSimpleRecordHasNoFieldFor();
      // Results of earlier data do not belong to the file just read.
      SimpleRoot1 = SimpleRoot2 = SimpleRoot = SimpleMaxTi = 0;
      SimpleDiscriminant = 0;
      SimpleWorkCoefficient = SimpleWorkValue = 0;
    } else if (group == 5 || group == 7) {
      record_io::SlotFile file(path, DataFileMode::Input);
      if (group == 5)
        ReadSedimentRecord(true);
      else
        ReadInfiltrationSection(ownFile);
      file.Close();
    } else {
      return RecordRead::Failed;
    }
  } catch (const vb::RuntimeError& e) {
    return e.Number() == kErrNotThisRecord ? RecordRead::NotThisKind : RecordRead::Failed;
  }
  return RecordRead::Read;
}

}  // namespace model
