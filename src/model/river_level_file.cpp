/*
 * Reads and writes the current pond's river levels as a word, a count and the levels. Both
 * directions bound the count by the pond's step dimension, and reading stores nothing in the pond
 * arrays until the whole file has been parsed.
 */
#include "model/river_level_file.h"

#include <vector>

#include "model/pond_arrays.h"
#include "model/record_io.h"
#include "model/ui_hooks.h"

namespace model {

using namespace record_io;

namespace {

void RefuseRiverLevelFile() { UiMessage(String(kNotRiverLevelData) + "\r\n" + kRiverLevelLayout); }

// Levels the pond's step dimension can hold.
long LevelCapacity(long s, long c) {
  // An undimensioned array or a pond outside it gives a capacity of 0 instead of an index error.
  if (!PondRiverLevel.IsDimensioned() || !PondRiverLevel.Contains(s, c, PondRiverLevel.LBound(3))) return 0;
  return PondRiverLevel.UBound(3);
}

}  // namespace

bool ReadRiverWaterLevelFile(const String& path) {
  const long s = CurrentStage, c = CurrentColumn;
  SlotFile file(path, DataFileMode::Input);
  Single count = 0;
  std::vector<Double> levels;
  try {
    if (InT() != kRiverLevelWord) {
      RefuseRiverLevelFile();
      return false;
    }
    In(count);
    const long n = CountWithin(count, LevelCapacity(s, c));
    levels.resize(static_cast<std::size_t>(n));
    for (Double& v : levels) In(v);
    file.Close();
  } catch (const vb::RuntimeError& e) {
    if (e.Number() != vb::ErrInputPastEnd && e.Number() != kErrCountOutOfRange && e.Number() != vb::ErrOverflow) {
      throw;
    }
    RefuseRiverLevelFile();
    return false;
  }
  // Elements past the new count keep their earlier levels, so the count alone tells how many are
  // valid.
  PondRiverLevelCount(s, c) = count;
  for (std::size_t i = 0; i < levels.size(); ++i) PondRiverLevel(s, c, static_cast<long>(i + 1)) = levels[i];
  return true;
}

void WriteRiverWaterLevelFile(String& path) {
  const long s = CurrentStage, c = CurrentColumn;
  // The count is checked before the file is opened for output, so a refused count leaves the old
  // file alone.
  const long n = CountWithin(PondRiverLevelCount(s, c), LevelCapacity(s, c));
  SlotFile file(path, DataFileMode::Output);
  Out({kRiverLevelWord});
  Out({PondRiverLevelCount(s, c)});
  for (long i = 1; i <= n; ++i) Out({PondRiverLevel(s, c, i)});
  file.Close();
}

}  // namespace model
