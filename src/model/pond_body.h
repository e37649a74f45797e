#pragma once
// The pond body: the block that carries all data of one pond inside a project file or a pond file.
// The project-file writer and reader call these with the current pond (CurrentStage, CurrentColumn)
// set and the data file open in slot 1.
#include "platform/runtime/vb_types.h"

namespace model {

// What the body reader needs from the reading frame.
struct PondBodyReadFrame {
  vb::String fileName;    // as passed to LoadProjectFile: messages and reopening the file
  vb::String headerKind;  // second field of the file header as read ("全データ", "個データ", ...)
  bool headerless = false;  // the file was reopened because it has no header of its own
};

enum class PondBodyReadResult {
  Read,            // the body was read; the frame goes on with the next pond or the trailer
  Refused,         // the file is closed and DataErrorState set: LoadProjectFile ends at once
  LegacyImported,  // the file was an older lateral-overflow file and has been imported
};

// Whole body of the current pond, always in the current version 6.02.
void WritePondBody();
PondBodyReadResult ReadPondBody(const PondBodyReadFrame& frame);

// The body in its pieces, in file order (each reader returns false after a refusal).
void WritePondBodyFirstPart();         // identification, catchment and rainfall lines
void WritePondOutletLines();           // facility counts, sill heights, facility data
void WritePondLevelTableLines();       // level tables, reserved and infiltration lines
void WritePondBodySecondPart();        // river, modified RRL, two-tank, criteria, print pitch
bool ReadPondBodyFirstPart(const PondBodyReadFrame& frame, PondBodyReadResult& result);
bool ReadPondOutletLines(const PondBodyReadFrame& frame);
bool ReadPondLevelTableLines(const PondBodyReadFrame& frame);
bool ReadPondBodySecondPart(const PondBodyReadFrame& frame);

// Working copy of the outlets with the spillway right behind the last outlet, and the mark for the
// automatic design when the first orifice has no size yet.
void BuildOutletWorkingCopy();

// The circular-orifice flag as a body of 3.53 or later leaves it: 0 becomes 1, and so does any
// value while the infiltration guideline is not used.
void ApplyCircularOrificeDefaults();

// Under the infiltration guideline a facility of type 1 or 3 takes no infiltration intensity and
// rate from a body of 3.53 or later. Applied to each pond read once its facility type is known
// (an all-data file gives the types after the bodies), so that what a reading keeps does not
// depend on the data in memory before.
void ApplyGuidelineFacilityInfiltration(vb::Integer s, vb::Integer c);

// A body older than the working level table: the working table is the entered one (its first
// rows rows), with no sediment, masu or bottom storage.
void TakeEnteredLevelTableAsWorking(vb::Integer s, vb::Integer c, long rows);

// Recorded rainfall of the current pond after its rows were read.
void BuildRecordedRainStepLabels();
// The current pond's date-and-time labels of the steps at the step the data hold, the first count
// of them; the labels beyond are cleared, so that they follow the step and the run's count.
void BuildRecordedRainStepLabels(long count);
void ConvertOldRecordedRainSeries();
void BuildPondRainSeries();  // with the recorded-rainfall magnification (bodies from 3.3)
void BuildPondRainSeries(vb::Integer s, vb::Integer c);  // the same for one pond, at the current step
// The row count of the current pond's recorded rainfall without its trailing rows of no rain (all
// rows kept when every one is 0), as every body reader leaves it.
void DropTrailingZeroRecordedRainRows();
// The steps pond (s, c)'s recorded rainfall needs at the current step (its rows and its arrival
// time), which a body's step count is raised to when it is read; 0 at a zero step.
vb::Long RecordedRainStepNeed(long s, long c);

// River catchment's recorded rainfall: source 1 reads its rows from the open file, 2 copies the
// pond's own recorded rainfall.
void ParseTimeSeriesTextOnLoad(vb::Integer& source);
void BuildRiverDesignRain();

// Values every body shares.
inline constexpr vb::Single kPondBodyVersion = 6.02f;
inline constexpr const char* kPondBodyTag = "TA-GEN-I";

// Upper bound on the elements a row or point array grown for one body may have (all ponds of the
// grid together); a body that would need more is refused instead of exhausting memory.
inline constexpr long kMaxStepArrayElements = 16'000'000;

// The calculation caps every step count at this many steps, so the step arrays a reading grows
// never need more (the given series hold twice the steps). A step count stored in a file may be
// larger (the writer derives it from the cut-off time); it is kept, only the arrays stop here.
// Values a file lists step by step (a hydrograph, typed river levels) cannot be more.
inline constexpr long kMaxCalculationSteps = 100'000;
inline long UsableSteps(long steps) { return steps < 0 ? 0 : (steps > kMaxCalculationSteps ? kMaxCalculationSteps : steps); }

}  // namespace model
