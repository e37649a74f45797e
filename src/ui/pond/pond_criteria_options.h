#pragma once
// The option groups of the pond's special criteria that both pond start screens show: the
// discharge-facility criterion, the Mie rainfall patterns, the intensity formula and the inflow
// formula, brought in line with the data in the fixed order whose selections run their rules.
#include "platform/forms/vbforms.h"

namespace ui {

struct PondCriteriaOptions {
  vb::OptionButton& general;  // no regional outlet criterion
  vb::OptionButton& fuji;
  vb::OptionButton& mie;
  vb::OptionButton& mieRainUse;
  vb::OptionButton& mieRainNoUse;
  vb::OptionButton& generalIntensity;
  vb::OptionButton& naganoIntensity;
  vb::OptionButton& kinkiIntensity;
  vb::OptionButton& rational;
  vb::OptionButton& triangular;
  vb::OptionButton& rrl;
};

// Each intensity option stores its standard (0 general, 1 Nagano, 2 Kinki) when chosen.
void WireIntensityOptions(vb::Integer& standard, vb::OptionButton& general, vb::OptionButton& nagano,
                          vb::OptionButton& kinki);
// The intensity, Mie rainfall pattern and inflow formula options store their value when chosen;
// the facility options run each screen's own rule.
void WirePondCriteriaValues(const PondCriteriaOptions& o);

// Enables the intensity options and selects the standard, the default for one out of range.
void SelectIntensityOptions(vb::Integer& standard, vb::OptionButton& general, vb::OptionButton& nagano,
                            vb::OptionButton& kinki);

// Takes the defaults for criteria not yet set (model::SpecialCriteriaSet 0), selects the options
// of the four groups, and puts the data's inflow formula back after the facility options chose
// the rational formula (the Mie formula allows no unit hydrograph).
void SelectPondCriteriaOptions(const PondCriteriaOptions& o);

// The captions and tool tips of the options; the facility options stand one below the other at
// `facilityWidth`, the Mie rainfall pattern options on one line of their frame, and the intensity
// options on one line at `top` of their frame with the three formulas drawn after them (texts and
// lines: the frame's arrays).
void CaptionPondCriteriaOptions(const PondCriteriaOptions& o, vb::Single facilityWidth, vb::Frame& intensityFrame,
                                vb::ControlArray<vb::Label>& texts, vb::ControlArray<vb::Line>& lines,
                                vb::Single top);
// The intensity options alone (the simple method's group).
void LayOutIntensityOptions(vb::OptionButton& general, vb::OptionButton& nagano, vb::OptionButton& kinki,
                            vb::Frame& frame, vb::ControlArray<vb::Label>& texts, vb::ControlArray<vb::Line>& lines,
                            vb::Single top);

}  // namespace ui
