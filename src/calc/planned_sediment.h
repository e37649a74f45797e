#pragma once
// The planned sediment volume of a detention pond, by one of two methods: from the construction
// work-zone areas opened year by year during a development period (sediment of a year's opening
// halves every following year), or from a yearly load removed every year (the deposit of N years
// with the same halving). Both work on the sediment globals of the data model.
#include "platform/runtime/vb_types.h"

namespace calc {

// Bounds of the work-zone method: four items, twenty counted years.
inline constexpr int kSedimentMaxItems = 4;
inline constexpr int kSedimentMaxZoneYears = 20;

// "開発地", "非開発地", "原地", "その他" for items 1-4.
const char* SedimentDefaultItemName(int item);
// The item count 0 made 4; for items 1 to the count a unit volume of 0 made 150 and an empty
// name made the item's default.
void ApplySedimentItemCountDefault();
void ApplySedimentItemDefaults();

// The leading years 1-20 with at least one area of items 1 to `items` other than 0.
vb::Integer CountSedimentZoneYears(int items);

// The work-zone method: clears the areas beyond the counts, writes the annual and cumulative
// values per item and year, the yearly totals and the largest annual total, and hands the
// cumulative total of the last year on as LastSedimentVolume (when there is a year).
void PtaisaKkeisan();
// The yearly-removal method: clears the items beyond the count, writes the total catchment area,
// each item's design deposit and their sum, and hands the sum on as LastSedimentVolume.
void PtaisaJkeisan();
// A refused calculation: no volume of either method stays, and none is handed on.
void ClearSedimentResults();

// Σ (1/2)^(k-1) for k = 1..n, summed in that order.
double SedimentRemovalFactor(int n);

}  // namespace calc
