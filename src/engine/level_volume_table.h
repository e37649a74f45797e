#pragma once
// The level-area-volume table of the current pond: the row volumes computed from the areas, the
// copy of the entered table into the working table, the working table rebuilt under a sediment
// volume, the table created from the simple method's volume, and row insert and delete.
#include <string>

#include "engine/engine_model.h"

namespace engine {

// Rows of the grids and arrays of both tables.
inline constexpr Integer kLevelTableGridRows = 100;

// Volume of row i of a level-and-area table from the rows above it: 0 for row 1 and for a row at
// the lowest sill with no area, else the trapezoid over the millimetre-rounded level difference.
Double LevelTableRowVolume(Long i, Double level, Double area, Double prevLevel, Double prevArea, Double prevVolume);

// Recomputes the volumes of rows 1 to rows of the entered (working = false) or working table from
// their levels and areas.
void RecomputeLevelTableVolumes(bool working, Long rows);

// Clears the entered rows behind PondHfvInputRows and makes the working table a copy of the entered one.
// While a row is being typed (clearBehind false) the rows behind stay: the grid still shows them, and
// the next-screen check names a row the table cannot keep.
void CopyEnteredToWorkingTable(bool clearBehind = true);

// Stores a cell text of a table grid (column 1 the level, 2 the area or volume by the input
// method; other columns hold no data) as its leading number; a cut stores "".
void StoreLevelTableGridText(bool working, Long row, Integer col, const std::string& text);

enum class HfvRecalcResult {
  NotRun,       // no sediment volume or a negative masu area: nothing changed
  NoBracket,    // the sediment volume lies outside the table: the working table was left as it was
  Rebuilt,      // bottom level found and the working table rebuilt around it
  TooManyRows,  // the rebuilt table would pass the 100 rows: nothing changed
};

// Finds the bottom level under the sediment volume of the current pond and rebuilds the working
// table around it, the masu's area below it.
HfvRecalcResult ComputeHfvVolumes();

// Search state of the bottom level by level and area, kept between calls in single precision.
struct BottomSearchState {
  Single level = 0;
  Single step = 0;
  Single ratio = 0;
  Single partialVolume = 0;
};
BottomSearchState& HfvBottomSearchState();

enum class HfvAutoResult { Created, NoDepth };

// Replaces the entered table by three rows of a vertical cylinder holding LastSimpleVolume between
// the bottom and the top level of the current pond; NoDepth (nothing changed) when the top is not
// above the bottom.
HfvAutoResult CreateHfvTableFromSimpleVolume();

// Level bounds of the automatic table: the river bed and the weir crest for a lateral-overflow
// pond without outlets (riverBed true), else the lowest sill and the spillway sill.
struct HfvAutoBounds {
  Double bottom = 0;
  Double top = 0;
  bool riverBed = false;
};
HfvAutoBounds HfvAutoTableBounds();

// Inserts a row of zeros at row or deletes it from the entered table; false (nothing changed) when
// the row lies below the table, an insert would pass the 100 rows or the table is empty.
bool InsertEnteredTableRow(Integer row);
bool DeleteEnteredTableRow(Integer row);

}  // namespace engine
