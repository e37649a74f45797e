#pragma once
// The rough inlet (orifice) section of a detention pond: the area that passes the allowable
// discharge Qc at the high water level HHL through Ao = Qc / (C1·√(2·g·HO)), first with the head
// down to the sill HL, then with the head down to the centre of that first opening, and the size
// of a rectangle of the ratio α : β or of a circle. Inputs and results are the Orifice* variables
// of the data model.
#include "platform/runtime/vb_types.h"

namespace calc {

// Why a calculation did not complete.
enum class OrificeStop {
  None,
  Incomplete,   // inputs incomplete: nothing changed, nothing said
  C1,           // C1 not above 0, or an area beyond any number
  RatioHeight,  // α not above 0 (rectangle)
  RatioWidth,   // β not above 0 (rectangle)
  Shallow,      // the first opening reaches the high water level: the first pass stays stored
};

struct OrificeSectionRun {
  OrificeStop stop = OrificeStop::None;
  vb::String message;  // the message of a stop that says one (lines joined by CR LF), after a beep
};

// The field messages the calculation shares with the screen's entry fields.
inline constexpr const char* kOrificeC1Message = "0＜C1＜10000の数値を入力のこと";
inline constexpr const char* kOrificeRatioHeightMessage = "縦比率は\r\n4桁迄の正の数値を入力のこと";
inline constexpr const char* kOrificeRatioWidthMessage = "横比率は\r\n4桁迄の正の数値を入力のこと";

// Qc within (0, 10000), 0 ≤ HL < HHL with HHL > 0, and for a rectangle a ratio without a 0.
bool OrificeInputsComplete();

// The number's general text as the messages write it: up to 15 significant digits, no trailing
// zeros, a zero before the point ("0.1").
vb::String GeneralNumberText(vb::Double x);

// x rounded to k decimals, a tie going to the even neighbour (no 16-bit limit).
vb::Double RoundOrificeValue(vb::Double x, int k);

// The width √(Ao·β/α) of a rectangle of the area Ao, before it is rounded: its height B·α/β is
// taken from it.
vb::Double OrificeRectangleWidth(vb::Double area);

// The whole calculation. On completion CalcExecuted and SkipNextRefresh become 1.
OrificeSectionRun Oorfiskeisan();

}  // namespace calc
