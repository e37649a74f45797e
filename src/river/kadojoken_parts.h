#pragma once
// Pieces the river conditions screen's files and its discharge facilities screen share: the
// current pond, the masks and the Single range of the river values, the navigation buttons and
// the clipboard exchange of their grids.
#include <cmath>
#include <functional>

#include "model/current_pond.h"
#include "model/pond_grid.h"
#include "platform/forms/vbforms.h"

namespace river::screens {

using model::current_pond::C;
using model::current_pond::S;

inline constexpr const char* kAreaMask = "#########0.000";
inline constexpr const char* kLevelMask = " ###0.000000";
inline constexpr const char* kPointMask = "#####0.000";

inline bool FitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= 3.4e38; }
// A value past a Single's range is stored as 0.
inline vb::Single ToSingle(double v) { return FitsSingle(v) ? static_cast<vb::Single>(v) : 0; }

// The fixed-size window of a river screen with its caption, repeated as the title above.
void LayOutWindow(vb::Form& form, vb::Label& title, const vb::String& caption, vb::Single titleWidth);

// "当初", "ﾒﾆｭｰ", "前画面" and "次画面" along the bottom. "当初" goes back to the start screen of
// the data (ZInput from the pond input, else FileDialog); "ﾒﾆｭｰ" closes the screen.
void SetUpNavigation(vb::Form& form, vb::CommandButton& start, vb::CommandButton& menu, vb::CommandButton& previous,
                     vb::CommandButton& next);

// A block starting in the fixed cells is neither copied nor pasted.
void CopyGridBlock(vb::FlexGrid& g, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
// The clipboard's block put in at (r1, c1) as far as the grid reaches; `pasted` stores each of its
// rows (row, first and last column), then the block's last cell is selected. Every cell is first
// judged by `refusal` (its message, "" when taken): a refused one refuses the block with its
// message. False: nothing pasted.
bool PasteGridBlock(vb::FlexGrid& g, vb::Long c1, vb::Long r1,
                    const std::function<void(vb::Long row, vb::Long c1, vb::Long c2)>& pasted,
                    const std::function<vb::String(vb::Long row, vb::Long col, const vb::String& text)>& refusal);

}  // namespace river::screens

// The river screens' files name the pond arrays, the VB types and the pieces above unqualified.
namespace river {
using namespace model;
using namespace screens;
using vb::Integer;
using vb::Long;
using vb::Single;
}  // namespace river
