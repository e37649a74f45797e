// "(2)降雨条件" of the conditions chapter: rainfall waveform, duration, the intensity formulas
// with their ranges, merge notes and long-duration rainfalls, and the inflow formula; for the
// final pond of a network whose ponds differ in rainfall, pond by pond.
#include <cmath>
#include <string>

#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"
#include "reports/rrl_catchment_report.h"

namespace reports {

using namespace model;

using engine::RainCurA;
using engine::RainCurB;
using engine::RainCurM;
using engine::RainCurN;

namespace {

// 0 when "(池用)" heads the conditions, else 2: taken off the indents of the items.
int IndentCut = 2;
// What the last pond of the section whose data gave them printed: its junction and duration in
// ti units and its 24-hour rainfall. Each section starts from none, so that a print shows what a
// fresh program shows whatever was printed before it.
struct KeptFormulaValues {
  // Rewritten by PrintIntensityFormulas when the pond's ti factor is positive. A junction of 120
  // minutes with a factor of 60 is kept as 2.
  int junctionUnits = 0;
  double duration = 0;
  double r24 = 0;
} Kept;

// A code without a case gives an empty name, so WaveformLine then prints the heading followed by
// blanks alone.
vb::String WaveformName(vb::Integer code) {
  switch (code) {
    case 1: return "前方集中型";
    case 2: return "中央集中型";
    case 3: return "後方集中型";
    case 4: return "石黒型";
    case 5: return "実績降雨";
    case 12: return "中央集中型（次点ピークは左側）";
    default: return vb::String();
  }
}

// Clamped at zero because the callers pass an indent less a cut, and a blank count must not be
// negative.
vb::String Blanks(int n) { return vb::Space(std::max(n, 0)); }

void PrintCurrentText() {
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4.0f, 0);
}

// Appends to the heading or pond label that PrintItem has put in PrintText. With a code of 0 or
// less it returns before printing, so that waiting text does not appear either.
void WaveformLine() {
  const int s = CurrentStage, c = CurrentColumn;
  const vb::Integer w = Get(PondRainWaveform, s, c);
  if (w <= 0) return;
  PrintText += vb::Space(7) + WaveformName(w);
  if (w == 4) PrintText += "{ピークの位置(0～1)=" + vb::Format(Get(PondPeakPosition, s, c), "0.00") + "}";
  PrintCurrentText();
}

// Recorded rainfall (waveform 5) has its length worked out from the data: 144 rows at a pitch of
// 10 make 1440 minutes, or 24 hours. Other waveforms start from the stored hours. The hours are
// shown without decimals, so for 90 minutes the bracketed figure is the exact one.
void DurationLine() {
  const int s = CurrentStage, c = CurrentColumn;
  double hours = 0, minutes = 0;
  if (Get(PondRainWaveform, s, c) == 5) {
    minutes = vb::CLng(Get(PondRecordedRainRows, s, c) * static_cast<double>(Get(PondRecordedRainPitch, s, c)));
    hours = minutes / 60;
  } else {
    hours = Get(PondRainDurationHours, s, c);
    minutes = hours * 60;
  }
  PrintText += "   TK=" + vb::Format(hours, "#0") + "(時間)[" + vb::Format(minutes, "####0") + "(分)]";
  PrintCurrentText();
}

// True when the two formulas keep their own ranges of ti: a real junction, not the 9999 that
// stands for averaging, and a merge setting of 2. The third pass of PrintIntensityFormulas is then
// left out.
bool TwoFormulasApart(int s, int c) {
  return Get(PondIntensityFormulaCount, s, c) == 2 && Get(PondFormulaJunctionMinutes, s, c) != 9999 &&
         Get(PondMergeTwoFormulas, s, c) == 2;
}

// The formulas of the current pond under "③降雨強度式".
void PrintIntensityFormulas(print::ReportTarget& t, bool labelled) {
  const int s = CurrentStage, c = CurrentColumn;
  // Recorded rainfall has no formula to show, so this leaves before the coefficients, the kept
  // values and the long-duration rainfalls are touched.
  if (Get(PondRainWaveform, s, c) == 5) {
    PrintCurrentLine += 1;
    PrintText = vb::Space(9) + "○実績降雨";
    PrintCurrentText();
    return;
  }
  const int cut = IndentCut;
  const vb::Integer formulas = Get(PondIntensityFormulaCount, s, c);
  const int junction = Get(PondFormulaJunctionMinutes, s, c);
  const double factor = Get(PondTiUnitFactor, s, c);
  // kept from the pond before when the factor is not positive
  int& rUnits = Kept.junctionUnits;
  double& duration = Kept.duration;
  // The junction of 9999 is divided here as well, but the quotient is not printed: with it the
  // first two passes carry no range and the third ends after its note.
  if (factor > 0) rUnits = vb::CInt(junction / factor);
  const vb::String mask = Get(PondTiUnit, s, c) == 1 ? "###0" : "##0.000";
  const vb::String unit = Get(PondTiUnitText, s, c);
  const bool apart = TwoFormulasApart(s, c);
  const bool merged = Get(PondMergeTwoFormulas, s, c) == 1;
  // Passes 1 and 2 print the two separate formulas, pass 3 the merged or single one. One formula
  // runs pass 3 alone, two kept apart run passes 1 and 2, and two merged or averaged run all
  // three.
  for (int k = 1; k <= 3; ++k) {
    if ((formulas != 2 && k < 3) || (apart && k == 3)) continue;
    if (formulas == 2 || k == 3) {
      // The coefficients go into shared engine variables, which the printing further down reads,
      // so they must be loaded before the exponent, sign and fraction are built. A single formula
      // takes its values from the merged fields in pass 3.
      if (k == 1) RainCurA = Get(PondFormula1A, s, c), RainCurB = Get(PondFormula1B, s, c), RainCurN = Get(PondExponentN1, s, c),
          RainCurM = Get(PondExponentM1, s, c);
      if (k == 2) RainCurA = Get(PondFormula2A, s, c), RainCurB = Get(PondFormula2B, s, c), RainCurN = Get(PondExponentN2, s, c),
          RainCurM = Get(PondExponentM2, s, c);
      if (k == 3) RainCurA = Get(PondMergedFormulaA, s, c), RainCurB = Get(PondMergedFormulaB, s, c),
          RainCurN = Get(PondExponentNMerged, s, c), RainCurM = Get(PondExponentMMerged, s, c);
    }
    if (factor > 0) {
      // Waveform 4 or a duration choice of 2 uses the pond's own hours; otherwise the range ends
      // at one day. With a factor of 60, a pond of 36 hours gives 36 and the one-day case gives
      // 1440 / 60 = 24.
      const bool typed = Get(PondRainWaveform, s, c) == 4 || Get(PondDurationChoice, s, c) == 2;
      duration = typed ? Get(PondRainDurationHours, s, c) * 60 / factor : 1440 / factor;
    }
    // Rounded to a whole number so that it can be compared for equality with the junction, which
    // is whole too.
    const int wholeDuration = vb::CInt(duration);
    // Explains how two formulas became one. Averaging (9999) has no third formula, so its note is
    // followed by a blank line and the pass ends. Merging goes on to print the fitted formula, and
    // its first sentence depends on whether the junction lies before the duration or on it; a
    // junction beyond the duration prints neither.
    if (k == 3 && formulas == 2 && (merged || junction == 9999)) {
      const auto note = [&](const char* text) {
        PrintCurrentLine += 1;
        PrintText = Blanks(11 - cut) + text;
        PrintCurrentText();
      };
      if (junction == 9999) {
        note("tiに対応する上記２式の単純平均値を降雨強度として使用する。");
        PrintCurrentLine += 1;
        continue;
      }
      if (rUnits < wholeDuration) note("上記二式から降雨継続時間とそれに対応する式の降雨強度の値をプロットし");
      if (rUnits == wholeDuration) note("上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし");
      note("その関係を最小二乗法を使って君島型の降雨強度式に近似させた。");
      note("以降、次式を使用する。");
      if (!labelled) PrintCurrentLine += 1;
    }
    PrintCurrentLine += labelled ? 1 : 2;

    // A single or merged formula shows its range of ti. Two formulas show theirs when there is a
    // real junction, except that merged ones whose junction equals the duration are numbered 1 and
    // 2 instead, as are averaged ones.
    const bool ranged = formulas != 2 || k == 3 || (junction != 9999 && (!merged || rUnits != wholeDuration));
    vb::String lhs;
    if (ranged) {
      lhs = Blanks(9 - cut) + "○降雨継続時間 ";
      // The junction itself belongs to the first formula: with a junction of 60 and a duration of
      // 1440 the ranges read 0≦ti≦60 and 60＜ti≦1440.
      if (k == 1) lhs += " 0≦ti(" + unit + ")≦" + vb::Format(static_cast<double>(rUnits), mask) + "のとき";
      if (k == 2)
        lhs += FormatNumberPadded(rUnits, mask) + "＜ti(" + unit + ")≦" + vb::Format(duration, mask) + "のとき";
      if (k == 3) lhs += " 0≦ti(" + unit + ")≦" + vb::Format(duration, mask) + "のとき";
      // On a portrait page the range takes a line of its own and the formula follows two lines
      // lower, indented by 26 blanks.
      if (PrintOrientation == 1) {
        PrintText = lhs;
        PrintCurrentText();
        PrintCurrentLine += 2;
        lhs = vb::Space(26);
      }
      lhs += " ri＝";
    } else {
      lhs = Blanks(9 - cut) + "○降雨強度式" + vb::Format(static_cast<double>(k), "0") + "  ri＝";
    }
    const vb::String exponent = engine::PlainNumber(RainCurN) + "/" + engine::PlainNumber(RainCurM);
    // Sign and size are printed apart, so a negative b reads as a minus and its absolute value,
    // not as a plus followed by a negative number. Zero takes the plus.
    const vb::String sign = RainCurB < 0 ? "-" : "+";
    const vb::String b = vb::Format(std::fabs(RainCurB), FormulaBFormat);
    const vb::String a = ranged ? vb::Format(RainCurA, "#####0.000") : FormatNumberPadded(RainCurA, "#####0.000");
    const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
    // The standard decides where b stands: 0 adds it to the power of ti, 1 adds it to ti before
    // the power is taken, and 2 adds it to the root of ti before the power is taken.
    if (IntensityStandard == 0 || IntensityStandard == 1) {
      const vb::String den = IntensityStandard == 0 ? "ti^^" + exponent + " " + sign + " " + b
                                                    : "(ti " + sign + " " + b + ")^^" + exponent;
      print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, lhs, a, den, 4.0f);
      // The return period below is printed at this height, so that it stands on the same line as
      // the formula.
      PrintGraphHeight = y;
    } else if (IntensityStandard == 2) {
      vb::String open = "(";
      print::PrintThreeBarFormula(*PrintTarget, PrintLeftX, y, lhs, open, "ti", "", "", "",
                                  sign + " " + b + ")^^" + exponent, a, "", 4.0f, 1, 2);
    }
    PrintText = "(確率年 1/" + vb::Format(static_cast<double>(Get(PondReturnPeriod, s, c)), "##0)");
    print::PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, PrintText, 0, 4.0f, 0);
    ReserveLines(t, 6, -1);
    // A labelled pond with one formula gets no extra line, which keeps the ponds of a listing
    // close together.
    if (!(labelled && formulas != 2)) PrintCurrentLine += 1;
  }

  if (Get(PondDurationChoice, s, c) != 2) {
    const double h = Get(PondRainDurationHours, s, c);
    // Room grows with the rows to come: up to 48 hours 2 lines, up to 72 hours 3, beyond that 4.
    ReserveLines(t, h <= 48 ? 2 : h <= 72 ? 3 : 4, -1);
    const auto line = [&](const vb::String& text) {
      PrintCurrentLine += 1;
      PrintText = Blanks(9 - cut) + text;
      PrintCurrentText();
    };
    if (h >= 48) {
      // Read from the pond's first formula, not from the shared coefficients, which by now hold
      // those of the last pass.
      const double a = Get(PondFormula1A, s, c), b1 = Get(PondFormula1B, s, c);
      const double e = Get(PondExponentN1, s, c) / static_cast<double>(Get(PondExponentM1, s, c));
      double& R24 = Kept.r24;
      // The formula's intensity at 1440 minutes times 24 hours, rounded to a whole millimetre.
      // With a = 6000, b = 60 and an exponent of 1, standard 0 gives 6000 / 1500 = 4 per hour, so
      // R24 is 96. These three lines must follow the same forms as the printed denominators.
      if (IntensityStandard == 0) R24 = std::floor(a / (std::pow(1440.0, e) + b1) * 24 + 0.5);
      if (IntensityStandard == 1) R24 = std::floor(a / std::pow(1440 + b1, e) * 24 + 0.5);
      if (IntensityStandard == 2) R24 = std::floor(a / std::pow(std::sqrt(1440.0) + b1, e) * 24 + 0.5);
      line("　◇24時間雨量　　 R24=" + FormatNumberPadded(R24, "###0.000") + "(mm)");
      line("　◇48時間雨量　　 R48=" + FormatNumberPadded(Get(PondRain48h, s, c), "###0.000") + "(mm)");
    }
    if (h >= 72) line("　◇72時間雨量　　 R72=" + FormatNumberPadded(Get(PondRain72h, s, c), "###0.000") + "(mm)");
    if (h > 72) {
      // The first three characters of the duration name the row, so 96 hours prints R96 and 120
      // hours R120.
      const vb::String hours = vb::Left(engine::PlainNumber(static_cast<vb::Single>(h)), 3);
      line("　◇" + hours + "時間雨量　　 R" + hours + "=" + FormatNumberPadded(Get(PondRainLong, s, c), "###0.000") + "(mm)");
    }
    if (h >= 48) PrintCurrentLine += 1;
  }
  ReserveLines(t, 4, -1);
}

// Builds a label such as "1段目" with the circled column number. The final stage is marked when
// there is more than one stage; with filler set, other labels get blanks in its place so that the
// text after them lines up.
vb::String PondLabel(int s, int c, int indent, bool filler) {
  const bool last = StageCount > 1 && s == static_cast<int>(StageCount);
  return Blanks(indent) + vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) +
         (last ? vb::String("(最終池)") : filler ? vb::String(" 　　　 ") : vb::String());
}

// The values index kHeadings in PrintItem, so the order here and there must stay the same.
enum class Item { Waveform, Duration, Formulas };

// Prints one numbered item, for the current pond or as a listing over the network. WaveformLine,
// DurationLine and PrintIntensityFormulas read the pond from CurrentStage and CurrentColumn, so
// the listing moves those two from pond to pond and puts them back at the end.
void PrintItem(print::ReportTarget& t, Item item, bool listing) {
  const int savedS = CurrentStage, savedC = CurrentColumn;
  static const char* const kHeadings[] = {"①降雨波形", "②降雨継続時間", "③降雨強度式"};
  const vb::String heading = Blanks(6 - IndentCut) + kHeadings[static_cast<int>(item)];
  if (!listing) {
    PrintText = heading;
    if (item == Item::Waveform) WaveformLine();
    if (item == Item::Duration) DurationLine();
    if (item == Item::Formulas) {
      PrintCurrentText();
      PrintIntensityFormulas(t, false);
    }
    return;
  }
  const int lastStage = static_cast<int>(StageCount);
  const int finalWaveform = Get(PondRainWaveform, lastStage, 1);
  int count = 0;
  for (int s = 1; s <= savedS; ++s) {
    int ponds = item == Item::Waveform ? Get(StagePondCount, s) : savedC;
    // Option 1 lists the formulas of all stages, option 2 those of the final stage. With other
    // values no pond is counted, and the heading, which waits for the first counted pond, is not
    // printed either.
    if (item == Item::Formulas && !(AutoHydroOption == 1 || (AutoHydroOption == 2 && s == lastStage))) ponds = 0;
    for (int c = 1; c <= ponds; ++c) {
      // A pond upstream with the final pond's waveform is passed over; the final stage is always
      // listed. If the final waveform is 2, a pond with waveform 5 gets a row and one with 2 does
      // not.
      if (item == Item::Duration && s != lastStage && Get(PondRainWaveform, s, c) == finalWaveform) continue;
      CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
      ++count;
      // The one row without a label is a final-stage pond that is the first to be printed: it then
      // follows the heading directly.
      const bool labelled = (s != lastStage && count == 1) || count > 1;
      if (item == Item::Formulas) {
        if (count == 1) {
          PrintText = heading;
          PrintCurrentText();
        }
        PrintCurrentLine += 1;
        if (labelled) {
          PrintText = PondLabel(s, c, 8 - IndentCut, false);
          PrintCurrentText();
        }
        PrintIntensityFormulas(t, labelled);
        continue;
      }
      // When the list starts with a pond upstream, the heading gets its own line and the labelled
      // rows follow. Otherwise the first row shares the heading's line, and later rows just move
      // down one.
      if (count == 1 && s != lastStage) {
        PrintText = heading;
        PrintCurrentText();
        PrintCurrentLine += 1;
      } else if (count > 1) {
        PrintCurrentLine += 1;
      }
      PrintText = labelled ? PondLabel(s, c, 9 - IndentCut, true) : heading;
      if (item == Item::Waveform) WaveformLine();
      else DurationLine();
    }
  }
  // The caller goes on with the next item for the same pond, and the listing test there reads
  // CurrentStage, so the position has to be restored.
  CurrentStage = static_cast<vb::Integer>(savedS), CurrentColumn = static_cast<vb::Integer>(savedC);
}

}  // namespace

void PrintRainfallConditions(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  Kept = {};
  if (Get(PondIntensityFormulaCount, s, c) == 1) ReserveLines(t, 15, -1);
  // Two formulas, merged or averaged, need the room of two formulas kept apart.
  else if (Get(PondIntensityFormulaCount, s, c) == 2) ReserveLines(t, 23, -1);
  const bool noCatchment = PondRunoffArea(s, c) == 0;
  // A pond without a catchment in a network of differing rainfalls has no rainfall of its own to
  // describe, so one sentence replaces items ① to ④. Where the rainfalls agree, the items are
  // printed and the heading says that they are those of other ponds.
  if (noCatchment && AnyPondRainDiffers == 1) {
    PrintCurrentLine += 2;
    ConditionsLine(vb::Space(2) + "(2)降雨条件", 4);
    PrintCurrentLine += 2;
    ConditionsLine(vb::Space(4) + "流域がないため上流池からの流入のみ", 4);
  } else {
    PrintCurrentLine += 2;
    ConditionsLine(vb::Space(2) + "(2)降雨条件" + (noCatchment ? "(本池は流域なし､他池の流域の条件)" : ""), 4);
    PrintCurrentLine += 2;
    // IndentCut outlives the call, so both branches set it; otherwise the indent of an earlier
    // print would carry over.
    if (AnyRiverOwnRain == 1) {
      ConditionsLine(vb::Space(4) + "(池用)", 4);
      PrintCurrentLine += 1;
      IndentCut = 0;
    } else {
      IndentCut = 2;
    }
    // Pond by pond only from the last stage of a network with several stages and differing
    // rainfalls; elsewhere the items show the current pond alone.
    const bool listing = StageCount > 1 && CurrentStage >= StageCount && AnyPondRainDiffers != 0;
    PrintItem(t, Item::Waveform, listing);
    PrintCurrentLine += 1;
    PrintItem(t, Item::Duration, listing);
    PrintCurrentLine += 1;
    PrintItem(t, Item::Formulas, listing);

    PrintCurrentLine += 1;
    ConditionsLine(Blanks(6 - IndentCut) + "④流入公式", 4);
    const vb::String indent = Blanks(13 - IndentCut);
    // The rational formula is printed in two parts, the fraction 1/360 and then the remaining
    // factors on the same line.
    if (InflowFormula == 0) {
      PrintCurrentLine += 1;
      print::PrintFractionFormula(*PrintTarget, PrintLeftX, PrintTopY + 5 * PrintCurrentLine, indent + "合理式　  Q=", "1",
                                  "360", 3.5f);
      print::PrintTextAt(PrintGraphWidth, PrintTopY + 5 * PrintCurrentLine, 0, "･f･ri･A", 0, 4.0f, 0);
    } else if (InflowFormula == 1) {
      PrintCurrentLine += 1;
      ConditionsLine(indent + "三角形単位図法", 4);
      PrintCurrentLine += 1;
      // The offset is two units per byte of the indent: 11 blanks give 22, and 13 blanks, under
      // "(池用)", give 26.
      print::PrintInflowFormula(t, static_cast<vb::Single>(2 * vb::AnsiByteLength(indent)));
    } else if (InflowFormula == 2) {
      PrintRrlInflowFormula(indent);
    }
  }
  if (AnyRiverOwnRain == 1) PrintRainfallConditionSheet(t);
}

}  // namespace reports
