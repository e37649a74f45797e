#pragma once
// The storage–runoff conditions of a pond of the modified RRL method (CurrentStage, CurrentColumn):
// the computed table (Q, S1, S2, S) from K, N, S1max and the user's S2 table, the row count of the
// user's table and the isochrone bands derived from the arrival time and the time step.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace calc {

// The tabulated runoff heights: 0, 5, ... 195 mm/hr.
inline constexpr long kRrlGridRows = 40;
// The band rows of the conditions screen's grid.
inline constexpr long kRrlBandRows = 49;

// floor(x · 1000 + 0.5001) / 1000 as a Single.
vb::Single RrlRound3(double x);
// K · Q^N capped at S1max and rounded to 0.001.
vb::Single RrlPipeStorage(vb::Single q, vb::Single k, vb::Single n, vb::Single s1max);

// The highest row of the S2 table whose Q and S2 are both above 0 (0 when none); stored into
// PondRrlS2RowCount.
vb::Single ApplyRrlS2RowCount();

struct RrlTableRow {
  vb::Single q = 0, s1 = 0, s2 = 0;
};
// The computed table of pond (s, c) from its K, N, S1max and S2 table, in ascending Q, without
// storing it. "" when done, else the refusal's text.
vb::String BuildRrlStorageRows(long s, long c, std::vector<RrlTableRow>& rows);

// Computes PondRrlSqRowCount, PondRrlSqTableQ and PondRrlSqTableS. "" when done; the refusal's
// text, table unchanged, when more user rows lie off the 5 mm/hr grid than the table holds.
vb::String ComputeRrlStorageTable();

// Sets the band count to PondArrivalTime / TimeStepMinutes and the band times to i · Δt, unless
// the bands already are the arrival time's at a step of their own (entered at another Δt), which
// stay as they are. "" when done; the refusal's text, bands unchanged, when Δt is not above 0 or
// the bands would not fit the grid.
vb::String DeriveRrlIsochroneBands();

// Clipboard text with its lone LF line ends made CR LF (text from programs that end lines so).
vb::String WithCrLfLineEnds(const vb::String& text);

// A value of the S2 table (Q or S2) below 0 is refused: its text, or "".
vb::String RrlS2ValueMessage(long col, vb::Double value);

inline constexpr const char* kRrlTableFullMessage =
    "流出高Qが5mm/hrの倍数でない行は\r\n10行までです";
inline constexpr const char* kRrlNoStepMessage =
    "計算時間ピッチ(Δt)が0のため\r\n等到達時間帯を求められません";
inline constexpr const char* kRrlTooManyBandsMessage =
    "等到達時間帯は49までです\r\n洪水到達時間(t)かΔtを見直すこと";

}  // namespace calc
