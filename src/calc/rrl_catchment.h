#pragma once
// The blocks of the catchment of a pond of the modified RRL method (CurrentStage, CurrentColumn),
// rows 1-10 of the catchment row arrays: the class rule, the block count, insertion and deletion,
// and the checks before the rainfall screen.
#include "platform/runtime/vb_types.h"

namespace calc {

// Block classes: 1 indirect runoff, 2 direct runoff, 0 row not in use.
// The class a pond of CurrentFacilityType keeps: types 2, 4, 5 have direct blocks only, types 1
// and 3 take an unset class as a direct block.
vb::Integer RrlClassByRule(vb::Integer cls);
// A typed class: the value rounded (halves to even) and put through the rule. "" when it is a
// class of the table (0, 1 or 2), else the refusal's text and cls unchanged.
vb::String RrlTypedClass(vb::Double value, vb::Integer& cls);

// The leading blocks whose total area is above 0 and whose class is at least 1.
vb::Integer RrlBlockCount();
// Block n emptied: class 0, land use "", every area and loss 0.
void ClearRrlBlock(long n);
// The last block that holds a class, a land use or any value (0 when none does).
vb::Integer LastHeldRrlBlock();
// Insertion above block k and deletion of block k (1 to 10), the blocks below moving, counted or
// not; the count changes by one when k is one of its blocks (or, inserting, just after them). The
// refusal's text (nothing changed) when the table is full (ten blocks counted, or the last one
// holding values) or no block holds anything.
vb::String InsertRrlBlock(long k);
vb::String DeleteRrlBlock(long k);
// Every block value to 0 and the land uses to "" (the count stays).
void ClearRrlBlocks();

// The totals of the plain catchment table zeroed: an RRL pond carries none.
void ZeroRrlCatchmentTotals();

// The Next button's block steps: a used block of a class other than 1 or 2 is refused; then the
// count, the clean-up of the rows not counted and the identities of each counted block. "" when
// they pass, else the refusal's text; row is the block that failed.
vb::String CheckRrlBlocks(long& row);
// The identities of counted block r of the current pond, read only: "" when they hold, else the
// refusal's text (also for a class other than 1 or 2).
vb::String RrlBlockIdentityMessage(long r);
// The time step and arrival time rules of the Next button.
vb::String CheckRrlStep();

inline constexpr const char* kRrlClassMessage = "流域区分は\r\n1か2を入力のこと";
inline constexpr const char* kRrlBlocksFullMessage = "流域は10行までです\r\nこれ以上行を追加できません";
inline constexpr const char* kRrlNoBlockMessage = "削除する流域がありません";
inline constexpr const char* kRrlStepPositiveMessage = "(Δt)は\r\n０より大きい整数値を入力のこと";

}  // namespace calc
