#pragma once
// The probability-rainfall data files ("rid"): loading with the older layouts, clearing, and the
// line styles of the exceedance-probability charts. Writing is WriteProbabilityRainSection with
// FileTarget 0 (tool_records.h).
#include <functional>

#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::String RainProbFilePath;    // full path of the data file (start screen)
extern vb::String RainProbOpenedPath;  // path of the file last opened by the loader
// Annual maxima sorted for the statistics (1 To 30, 1 To 200), declared from the one list of the
// globals a data file may set; the tool dimensions them.
#define PROBABILITY_RAIN_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"
extern vb::Integer RainProbGraphColour;           // 1 graphs in colour, otherwise black
extern vb::Array<vb::Long, 1> RainProbLineColour;  // (1 To 7) palette index per method
extern vb::Array<vb::Integer, 1> RainProbLineStyle;  // (1 To 7) pen style per method
extern vb::Array<vb::Integer, 1> RainProbLineWidth;  // (1 To 7) pen width per method

// Text boxes of the start screen that show the title and the office name.
using TextBoxSetter = std::function<void(const vb::String&)>;

// Reads a "rid" file (current, 1.x and oldest layouts) and writes "Rit.dir". A refused or
// unreadable file gives the data file's message and leaves the data as they were before the
// call. Returns true when the file was read. An empty path changes nothing.
bool LoadProbabilityRainFile(vb::String& path, const TextBoxSetter& titleBox = {},
                             const TextBoxSetter& officeBox = {});
void ClearProbabilityRainData();
void SetProbabilityChartColourStyles();
void SetProbabilityChartMonochromeStyles();

// Flag 1 dimensions the probability rainfall working arrays; any other flag releases them (one
// element) and empties the title, office name and file path.
void DimensionProbabilityRainArrays(vb::Single flag);

// The fitted formula handed to the formula drawings and labels, and the drawing's anchor point.
extern vb::Single RainProbDrawReturnPeriod;
extern vb::Double RainProbDrawA;
extern vb::Double RainProbDrawB;
extern vb::String RainProbDrawExponent;
extern vb::Single FormulaAnchorX;
extern vb::Single FormulaAnchorY;

inline constexpr const char* kNotProbabilityRainData = "確率雨量・降雨強度式の計算データではありません";

}  // namespace model
