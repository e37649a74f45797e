#pragma once
// Pieces the pond's grid input screens share: the navigation buttons, the title, the row commands,
// the grid edit menu, the refusal box, the select-all of a field taking the focus, the Enter key,
// and the outlet screens' section labels and counts.
#include <functional>

#include "platform/forms/vbforms.h"
#include "print/forms/entry_number.h"

namespace ui {

// Captions "当初", "ﾒﾆｭｰ", "完了", "前画面", "次画面" and their places along one line.
void PlaceNavigationButtons(vb::CommandButton& start, vb::CommandButton& menu, vb::CommandButton& done,
                            vb::CommandButton& previous, vb::CommandButton& next, const vb::Single (&left)[5],
                            vb::Single top);
// The screen's title: 14-point bold, one line high, at (left, top).
void PlaceScreenTitle(vb::Label& title, vb::Single left, vb::Single top, vb::Single width);
// A label of the input screens: placed, captioned and in the Gothic face.
void PlaceLabel(vb::Label& label, vb::Single left, vb::Single top, vb::Single width, vb::Single height,
                const vb::String& caption = {});
// "ファイル入力" of the inflow screens, with the files it reads as its tool tip.
void CaptionFlowFileInput(vb::CommandButton& button);
// Cut, copy and paste in the pop-up menu; a chosen item lands in `choice` (1-3, else 0).
void LoadGridEditMenu(vb::Menu& menu, vb::MenuArray& items, vb::Integer& choice);
// A beep (unless told otherwise) and the message in a box with the program's title.
void RefuseInput(const vb::String& message, bool beep = true);
void SelectAllText(vb::TextBox& box);
// The labels "１" to "５" of the assumed outlet sections, side by side from (left, top).
void PlaceSectionLabels(vb::Label* const (&labels)[5], vb::Single left, vb::Single top);
// The labels of the first `count` sections shown, the others hidden; a lateral-overflow pond,
// which has one section, shows none.
void ShowSectionLabels(vb::Label* const (&labels)[5], vb::Integer count, bool lateral);
// KeyPress of the boxes that act on Enter in KeyDown: the Enter character is dropped, so it does not
// beep.
void SwallowEnter(vb::Integer& keyAscii);
// Enter in `box` moves the focus on to `next`.
void EnterMovesFocus(vb::Control& box, vb::Control& next);
// The section sketch in place of the point table (drawn by `draw`, the toggle then reads "当初"), or
// the table back (the toggle reads "表示").
void ShowSectionSketch(bool on, vb::PictureBox& sketch, vb::Frame& table, vb::CommandButton& toggle,
                       const std::function<void()>& draw);
// The number typed into a number cell of a pond's input grid, into value, by the entry rule
// (print/forms/entry_number.h): a text that is not one number, a negative number (unless allowed,
// as for levels), a number the cell's mask cannot show or its variable hold are refused with their
// message; value then stays. A cell with a rule of its own (its message, "" when accepted) is
// judged by it as well.
bool TakeGridCellNumber(const vb::String& text, const vb::String& mask, vb::Double& value,
                        bool negativeAllowed = false,
                        print::NumberRoom::Holds holds = print::NumberRoom::Holds::Double,
                        const std::function<vb::String(vb::Double)>& rule = {});
// A number typed into a catchment row's column, into v: none is negative, a runoff coefficient
// (`coefficient`) is at most 1. "" when taken.
vb::String CatchmentNumberRefusal(const vb::String& text, const vb::String& mask, bool coefficient,
                                  print::NumberRoom::Holds holds, vb::Double& v);
// A flow of an entered hydrograph typed or pasted into its cell (mask `mask`), into flow: 0 or
// more, and 0 at step 1 when it is typed there (the first flow stands at duration 0; a pasted or
// read one passes step 0). "" when taken; flow then holds it.
vb::String HydrographFlowRefusal(const vb::String& text, const vb::String& mask, vb::Long step, vb::Double& flow);
// Leaves by a navigation button other than "次画面": LeavingByButton -1, SkipNextRefresh in mode
// TARVO2, the screen unloaded, then the named screen shown (none: the main window comes back).
void LeaveScreen(vb::Form& screen, const vb::String& next);
// Leaves by "次画面" once the input passed its check: as LeaveScreen but with LeavingByButton 0.
void LeaveForward(vb::Form& screen, const vb::String& next);
// Leaves for a tool screen that reports back through ToolCallerCode `caller`: SkipNextRefresh in
// mode TARVO2, the screen unloaded, then the tool shown; LeavingByButton stays as it is.
void LeaveForTool(vb::Form& screen, vb::Integer caller, const vb::String& tool);
// The screen before the outlet facilities: the lateral-overflow conditions, the RRL correction,
// the recorded rainfall or the rainfall conditions.
vb::String OutletPreviousScreenName();
// The facility and section counts of the pond on screen, 1 where unset; a lateral-overflow pond
// first has its outlets choice (unset: none) shown by `with` or `without`.
void LoadOutletCounts(bool lateral, vb::OptionButton& with, vb::OptionButton& without);
// The spillway of each of the current pond's first `cases` sections: 10 m wide and 9.9 m high where
// nothing is entered.
void DefaultSpillwaySizes(vb::Integer cases);
// The section counts 1-5 in `list`, the pond's count chosen.
void LoadCaseCountList(vb::ComboBox& list);
// The focus after the facility count: with outlets the grid, at its first cell (hidden: `next`);
// without, the section count or, hidden, `next`.
void FocusAfterFacilityCount(const std::function<void()>& toFirstCell, vb::FlexGrid& grid, vb::ComboBox& cases,
                             vb::CommandButton& next);
// The start screen of "当初": ZInput for a pond of a TARVO1 project, else FileDialog.
vb::String StartScreenName();
// The start, finish and menu buttons of a pond input screen: back to the start screen of the data,
// or the screen closed (LeavingByButton -1 for start and menu, 0 for finish).
void WireStartFinishMenuButtons(vb::Form& form, vb::CommandButton& start, vb::CommandButton& done,
                                vb::CommandButton& menu);

}  // namespace ui
