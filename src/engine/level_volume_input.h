#pragma once
// The entry fields and the next-screen check of the level-area-volume screen: what each field
// accepts, the check of the whole table before the pond leaves the input chain, and the outlet
// defaults filled on the way to the save screen.
#include <string>

#include "engine/level_volume_table.h"

namespace engine {

inline constexpr const char* kMasuAreaMessage = "桝の内面積は\r\n0または0より大きい整数値を入力のこと";
inline constexpr const char* kSedimentMessage = "堆砂量は\r\n0より大きく湛水容量より小さい数値を入力のこと";
inline constexpr const char* kBottomLevelMessage = "底の敷高は\r\n水位底より大きい数値を入力のこと";
inline constexpr const char* kLevelPitchMessage = "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと";
inline constexpr const char* kFirstVolumeMessage = "水位･容量入力では､最初の容量は０を入力のこと";
inline constexpr const char* kFallingLevelMessage = "水位の入力{H(i)>=H(i-1)}が間違っています";
inline constexpr const char* kNegativeAreaMessage = "水面積の入力{F(i)>=0}が間違っています";
inline constexpr const char* kNegativeVolumeMessage = "容量の入力{V(i)>=0}が間違っています";
inline constexpr const char* kRebuildRowsMessage = "堆砂量による再計算で表が100行を超えます\r\n行数を減らしてください";

// The bottom level is measured from the first entered level for a lateral-overflow pond without
// outlets, otherwise from the lowest sill.
bool HfvLateralReference();
Double HfvReferenceLevel();

bool HfvMasuAreaValid(Double v);
bool HfvSedimentValid(Double v);  // above 0, not above the last entered volume
bool HfvBottomLevelValid(Double v);
bool HfvLevelPitchValid(Single v);

// The refusal of a negative area (by area) or volume in rows 1 to `rows` of the entered or the
// working table; empty when there is none.
std::string HfvNegativeRowMessage(bool working, Integer rows);
// A row after row 1 without an area (volume) before the table's last valued row (it would end the
// table there), or after it with its level entered (it would be dropped). The message names the
// row; empty when there is none.
std::string HfvRowWithoutValueMessage();

// "最後の水位は" with the spillway sill as a plain number.
std::string HfvLastLevelMessage();
// "最初の水位は" with the weir crest as a plain number: a lateral-overflow pond's first level, at
// which it stands empty, must not lie above the crest.
std::string HfvAboveCrestMessage();

enum class HfvFocus { None, FirstVolumeCell, FirstLevelCell, MasuArea, SedimentVolume, BottomLevel, LevelPitch };
enum class HfvNextScreen { None, RiverConditions, Save, LateralOutletSummary };

struct HfvCheckResult {
  bool pass = false;
  std::string message;  // empty on a refusal: stop silently, the field has spoken
  HfvFocus focus = HfvFocus::None;
  HfvNextScreen next = HfvNextScreen::None;
};

// The next-screen check. A refusal sets SuppressFieldChecks; while it is set the later checks stop
// without a message, and a passing check clears it. On a pass the outlet defaults are filled where
// the save screen follows a lateral-overflow pond directly.
HfvCheckResult CheckHfvInput();

// Orifice length, inflow loss and roughness of the orifice and weir outlets that are still 0.
void FillOutletRiverDefaults();

// Rows from the last row down to the first whose area (by area) or volume is above 0; the rows
// behind it are cleared. The count stays when no row qualifies.
void TrimLevelTable(bool working);

// The defaults and corrections of the current pond when the screen opens: method 1, at least one
// row, the first level and the bottom level on the lowest sill, pitch 1.0, no sediment.
void ApplyHfvOpeningDefaults();

// The result a tool leaves for the reopened screen (ToolCallerCode 5 planned sediment, 9 simple
// method); both codes are cleared.
struct HfvToolResult {
  bool plannedShown = false;
  Double planned = 0;
  bool simpleShown = false;  // the simple volume and the automatic-creation button
  bool simpleMissing = false;  // back from the simple method without a volume computed on the way
};
// What the screen shows of the tools opened from it: a trip to one tool keeps what an earlier
// trip brought from the other, until the screen is left for another screen of the chain
// (ForgetHfvToolResults).
HfvToolResult TakeOverHfvToolResult();
void ForgetHfvToolResults();
// The simple method is opened from the screen: only a volume it computes on this trip comes back;
// the last one is kept meanwhile and restored when the trip computes none.
void StartHfvSimpleTrip();

}  // namespace engine
