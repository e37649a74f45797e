// "(河川用)" of the rainfall conditions: the waveform, duration, intensity formulas and long
// rainfalls of the river catchments whose level a pond discharges against, pond by pond for the
// report of the final pond.
#include <cmath>
#include <vector>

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
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;

// Codes outside 1 to 12 and the unused ones between give an empty name, so the table is never read
// out of bounds.
vb::String RiverWaveformName(int code) {
  static const char* const kNames[13] = {"", "前方集中型", "中央集中型", "後方集中型", "石黒型", "実績降雨", "", "", "", "", "", "",
                                          "中央集中型（次点ピークは左側）"};
  return code >= 1 && code <= 12 ? vb::String(kNames[code]) : vb::String();
}

void Line(const vb::String& text) { print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4.0f, 0); }

void Room(print::ReportTarget& t, int lines, vb::Single restart = -1) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = restart;
  }
}

vb::String Label(int s, int c) { return vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c); }
// The blank variant is as wide as "(最終池)", 8 half-width columns, so the values after it line up in
// both cases.
vb::String FinalSuffix(int s) { return StageCount > 1 && s == static_cast<int>(StageCount) ? vb::String("(最終池)") : vb::String(" 　　　 "); }

struct Formula {
  double a, b;
  vb::Single n, m;
};

// k = 1 and 2 are the two formulas of a split duration; another k gives the merged formula, which
// also serves ponds with a single one.
Formula RiverFormula(int s, int c, int k) {
  if (k == 1) return {Get(PondRiverFormula1A, s, c), Get(PondRiverFormula1B, s, c), Get(PondRiverFormula1N, s, c), Get(PondRiverFormula1M, s, c)};
  if (k == 2) return {Get(PondRiverFormula2A, s, c), Get(PondRiverFormula2B, s, c), Get(PondRiverFormula2N, s, c), Get(PondRiverFormula2M, s, c)};
  return {Get(PondRiverMergedFormulaA, s, c), Get(PondRiverMergedFormulaB, s, c), Get(PondRiverMergedFormulaN, s, c),
          Get(PondRiverMergedFormulaM, s, c)};
}

vb::String WaveformValue(int s, int c) {
  if (Get(PondRiverLevelPrintKind, s, c) != 1) return "池用と同じ";
  const int w = Get(PondRiverRainWaveform, s, c);
  vb::String text = RiverWaveformName(w);
  if (w == 4) text += "{ピークの位置(0～1)=" + vb::Format(Get(PondRiverPeakPosition, s, c), "0.00") + "}";
  return text;
}

vb::String DurationValue(int s, int c) {
  if (Get(PondRiverLevelPrintKind, s, c) != 1) return "池用と同じ";
  if (Get(PondRiverRainWaveform, s, c) == 5) {
    // A recorded rainfall has no entered duration, so it follows from the number of rows and their
    // pitch in minutes: 144 rows of 10 minutes give 1440 minutes, or 24 hours.
    const long minutes = vb::CLng(Get(PondRiverRecordedRainRows, s, c) * static_cast<double>(Get(PondRiverRecordedRainPitch, s, c)));
    return "TK=" + vb::Format(minutes / 60.0, "#0") + "(時間)[" + vb::Format(static_cast<double>(minutes), "####0") + "(分)]";
  }
  const double hours = Get(PondRiverRainDurationHours, s, c);
  return "TK=" + vb::Format(hours, "#0") + "(時間)[" + vb::Format(hours * 60, "####0") + "(分)]";
}

// The formula part of one pond under "③降雨強度式".
void FormulaPart(print::ReportTarget& t, int s, int c, bool compact) {
  if (Get(PondRiverLevelPrintKind, s, c) != 1) {
    PrintCurrentLine += 1;
    Line(vb::Space(9) + "○池用と同じ");
    return;
  }
  if (Get(PondRiverRainWaveform, s, c) == 5) {
    PrintCurrentLine += 1;
    Line(vb::Space(9) + "○実績降雨");
    return;
  }
  const int count = Get(PondRiverIntensityFormulaCount, s, c), merge = Get(PondRiverMergeTwoFormulas, s, c);
  const int junction = Get(PondRiverFormulaJunctionMinutes, s, c);
  const double factor = Get(PondRiverTiUnitFactor, s, c);
  const long rUnits = factor > 0 ? static_cast<long>(std::nearbyint(junction / factor)) : 0;
  const bool whole = Get(PondRiverRainWaveform, s, c) == 4 || Get(PondRiverFormulaValidRange, s, c) == 2;
  // Upper end of the duration range in the pond's own time unit: with a factor of 60, 1440 minutes
  // become 24. A factor of 0 gives 0 instead of a division by zero.
  const double upper = factor != 0 ? (whole ? engine::RunRainDurationMinutes / factor : 1440 / factor) : 0;
  const long upperWhole = static_cast<long>(std::nearbyint(upper));
  const vb::String mask = Get(PondRiverTiUnit, s, c) == 1 ? "###0" : "##0.000";
  const vb::String unit = Get(PondRiverTiUnitText, s, c);

  // One pass per possible formula. Without a pair only the third pass prints. A pair joined at
  // 9999 prints both formulas and the sentence on their mean. Another pair prints its two ranges,
  // and the merged formula as well when merging is on.
  for (int k = 1; k <= 3; ++k) {
    bool plain = false;
    if (count != 2) {
      if (k < 3) continue;
    } else if (junction == 9999) {
      plain = true;
      if (k == 3) {
        PrintCurrentLine += 1;
        Line(vb::Space(11) + "tiに対応する上記２式の単純平均値を降雨強度として使用する。");
        PrintCurrentLine += 1;
        continue;
      }
    } else if (merge != 1) {
      if (k == 3) continue;
    } else {
      plain = k < 3 && junction == upper;
      if (k == 3) {
        auto note = [](const char* text) {
          PrintCurrentLine += 1;
          Line(vb::Space(11) + text);
        };
        if (junction < upperWhole) note("上記二式から降雨継続時間とそれに対応する式の降雨強度の値をプロットし");
        if (junction == upperWhole) note("上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし");
        note("その関係を最小二乗法を使って君島型の降雨強度式に近似させた。");
        note("以降、次式を使用する。");
        if (!compact) PrintCurrentLine += 1;
      }
    }
    PrintCurrentLine += compact ? 1 : 2;
    const Formula f = RiverFormula(s, c, k);
    vb::String lhs, a;
    if (plain) {
      lhs = vb::Space(9) + "○降雨強度式" + vb::Format(static_cast<double>(k), "0") + "  ri＝";
      a = FormatNumberPadded(f.a, "#####0.000");
    } else {
      lhs = vb::Space(9) + "○降雨継続時間 ";
      if (k == 1) lhs += "   0≦ti(" + unit + ")≦" + FormatNumberPadded(rUnits, mask) + "のとき";
      if (k == 2) lhs += FormatNumberPadded(rUnits, mask) + "＜ti(" + unit + ")≦" + FormatNumberPadded(upper, mask) + "のとき";
      if (k == 3) lhs += "   0≦ti(" + unit + ")≦" + FormatNumberPadded(upper, mask) + "のとき";
      // Portrait is too narrow for the range and the formula on one line, so the range is printed
      // first and the formula goes on the next line, indented.
      if (PrintOrientation == 1) {
        Line(lhs);
        PrintCurrentLine += 1;
        lhs = vb::Space(28);
      }
      lhs += " ri＝";
      a = vb::Format(f.a, "#####0.000");
    }
    const vb::String e = engine::PlainNumber(f.n) + "/" + engine::PlainNumber(f.m);
    // The sign is split off and the absolute value printed, so b = -0.5 reads "- 0.5" and not "+
    // -0.5".
    const vb::String sign = f.b >= 0 ? "+" : "-";
    const vb::String b = vb::Format(std::fabs(f.b), FormulaBFormat);
    const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
    if (IntensityStandard == 0 || IntensityStandard == 1) {
      // Standard 0 raises ti alone to the power n/m and adds b after it; standard 1 adds b first
      // and raises the sum. The 24-hour rainfall below has to follow the same forms.
      const vb::String den = IntensityStandard == 0 ? "ti^^" + e + " " + sign + " " + b : "(ti " + sign + " " + b + ")^^" + e;
      print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, lhs, a, den, 4.0f);
      // The return period is printed at PrintGraphHeight, so this keeps it on the line of the
      // fraction.
      PrintGraphHeight = y;
    } else if (IntensityStandard == 2) {
      vb::String open = "(";
      print::PrintThreeBarFormula(*PrintTarget, PrintLeftX, y, lhs, open, "ti", "", "", "", sign + " " + b + ")^^" + e, a, "", 4.0f, 1, 2);
    }
    if (IntensityStandard >= 0 && IntensityStandard <= 2) {
      print::PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0,
                         "(確率年 1/" + vb::Format(static_cast<double>(Get(PondRiverReturnPeriod, s, c)), "##0)"), 0, 4.0f, 0);
    }
    Room(t, 6);
    if (!(compact && count != 2)) PrintCurrentLine += 1;
  }

  if (Get(PondRiverFormulaValidRange, s, c) != 2) {
    const double d = Get(PondRiverRainDurationHours, s, c);
    // Reserves as many lines as the totals need: two up to 48 hours, three up to 72 and four
    // beyond, so that they stay on one page.
    Room(t, d <= 48 ? 2 : d <= 72 ? 3 : 4);
    auto line = [](const vb::String& text) {
      PrintCurrentLine += 1;
      Line(vb::Space(9) + text);
    };
    if (d >= 48) {
      const Formula f = RiverFormula(s, c, 1);
      const double e = f.m != 0 ? f.n / static_cast<double>(f.m) : 0;
      double r24 = 0;
      // Intensity at 1440 minutes times 24 hours gives the day's rainfall, here in the form of the
      // chosen standard. It is then rounded to a whole millimetre: 120.48 prints as 120.000.
      if (IntensityStandard == 0) r24 = f.a / (std::pow(1440.0, e) + f.b) * 24;
      if (IntensityStandard == 1) r24 = f.a / std::pow(1440 + f.b, e) * 24;
      if (IntensityStandard == 2) r24 = f.a / std::pow(std::sqrt(1440.0) + f.b, e) * 24;
      line("　◇24時間雨量　　 R24=" + FormatNumberPadded(std::floor(r24 + 0.5), "###0.000") + "(mm)");
      line("　◇48時間雨量　　 R48=" + FormatNumberPadded(Get(PondRiverRain48h, s, c), "###0.000") + "(mm)");
    }
    if (d >= 72) line("　◇72時間雨量　　 R72=" + FormatNumberPadded(Get(PondRiverRain72h, s, c), "###0.000") + "(mm)");
    if (d > 72) {
      // Keeps three characters of the duration for the label, so 96 gives R96 and 120 gives R120.
      const vb::String dt = vb::Left(engine::PlainNumber(static_cast<vb::Single>(d)), 3);
      line("　◇" + dt + "時間雨量　　 R" + dt + "=" + FormatNumberPadded(Get(PondRiverRainLong, s, c), "###0.000") + "(mm)");
    }
    if (d >= 48) PrintCurrentLine += 1;
  }
  Room(t, 4);
}

}  // namespace

// Prints the river part of the rainfall conditions. For the final stage of a network it lists the
// ponds of all stages whose print kind is 2 or less; otherwise it covers the current pond alone.
// Room is asked for from the total pond count, an upper bound for the lines of the first two
// items.
void PrintRainfallConditionSheet(print::ReportTarget& t) {
  const vb::Integer s0 = CurrentStage, c0 = CurrentColumn;
  const int stages = static_cast<int>(StageCount);
  int total = 0;
  for (int s = 1; s <= stages; ++s) total += Get(StagePondCount, s);
  const bool listing = StageCount > 1 && CurrentStage >= StageCount;
  std::vector<std::pair<int, int>> listed;
  if (listing) {
    for (int s = 1; s <= stages; ++s) {
      for (int c = 1; c <= Get(StagePondCount, s); ++c) {
        if (Get(PondRiverLevelPrintKind, s, c) <= 2) listed.emplace_back(s, c);
      }
    }
  } else {
    listed.emplace_back(s0, c0);
  }
  // Several listed ponds, or a single one outside the final stage, are set with tighter line
  // spacing.
  const bool compact = listing && (listed.size() > 1 || (listed.size() == 1 && listed[0].first != stages));

  Room(t, total + 2, -2);
  PrintCurrentLine += 2;
  Line(vb::Space(4) + "(河川用)");

  // ① and ②: the value column starts at the same byte on every line.
  auto valueBlock = [&](const vb::String& header, int gap, vb::String (*value)(int, int)) {
    PrintCurrentLine += 1;
    if (!listing) {
      Line(header + vb::Space(7) + value(s0, c0));
      return;
    }
    bool first = true;
    for (const auto& [s, c] : listed) {
      if (!first) PrintCurrentLine += 1;
      // The gaps 7 and 3 make both headers end at column 23, as 6 + 10 + 7 and 6 + 14 + 3 do, and
      // later lines are indented by the same 23.
      const vb::String lead = first ? header + vb::Space(gap) : vb::Space(23);
      Line(lead + Label(s, c) + FinalSuffix(s) + vb::Space(2) + value(s, c));
      first = false;
    }
  };
  valueBlock(vb::Space(6) + "①降雨波形", 7, WaveformValue);
  Room(t, total + 1);
  valueBlock(vb::Space(6) + "②降雨継続時間", 3, DurationValue);

  Room(t, 3 * total + 1);
  PrintCurrentLine += 1;
  Line(vb::Space(6) + "③降雨強度式");
  if (!listing) {
    FormulaPart(t, s0, c0, false);
  } else {
    const int lastStage = stages;
    for (const auto& [s, c] : listed) {
      const bool same = Get(PondRiverMergedFormulaA, s, c) == Get(PondRiverMergedFormulaA, lastStage, 1) &&
                        Get(PondRiverMergedFormulaB, s, c) == Get(PondRiverMergedFormulaB, lastStage, 1) &&
                        Get(PondRiverMergedFormulaN, s, c) == Get(PondRiverMergedFormulaN, lastStage, 1) &&
                        Get(PondRiverMergedFormulaM, s, c) == Get(PondRiverMergedFormulaM, lastStage, 1);
      // A pond whose merged formula equals that of the first pond of the final stage is left out,
      // as the formula appears there anyway. Ponds of the final stage are not skipped.
      if (same && s != lastStage) continue;
      PrintCurrentLine += 1;
      Line(vb::Space(8) + Label(s, c) + (StageCount > 1 && s == lastStage ? "(最終池)" : ""));
      // The current pond follows the loop while its formulas are printed. The saved values are put
      // back afterwards, since the caller and the end-of-report tests rely on them.
      CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
      FormulaPart(t, s, c, compact);
    }
  }
  CurrentStage = s0, CurrentColumn = c0;
  PrintCurrentLine += 1;
  Line(vb::Space(6) + "④流入公式　　池用と同じ");
}

}  // namespace reports
