// The report of the non-uniform flow tool: its conditions, the sections' input with the end
// cross-sections, and the computed water-surface profile.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/nonuniform_flow_file.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

namespace {

void Line(const vb::String& text, vb::Single dx = 0) { print::PrintTextAt(PrintLeftX + dx, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0); }

void PageCheck(print::ReportTarget& t, int lines, vb::Single restart = -2) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = restart;
  }
}

struct Column {
  vb::String name, unit;
  std::function<vb::String(int)> cell;
};

// The rows of a section table in blocks side by side 10 mm apart. `full` tells when a block is
// full; `tallest` keeps the lines of the tallest block of a row of blocks (0 when not wanted).
void PrintSectionBlocks(print::ReportTarget& t, const std::vector<Column>& cols, int n, const std::function<bool(int)>& full, int& tallest) {
  auto headings = [&] {
    for (size_t k = 0; k < cols.size(); ++k) {
      PrintTableCells(1, static_cast<int>(k) + 1) = cols[k].name;
      PrintTableCells(2, static_cast<int>(k) + 1) = cols[k].unit;
    }
  };
  print::ClearPageTable();
  headings();
  int block = 0, across = 1;
  int rows = 0;
  tallest = 0;
  for (int i = 1; i <= n; ++i) {
    ++rows;
    for (size_t k = 0; k < cols.size(); ++k) PrintTableCells(rows + 2, static_cast<int>(k) + 1) = cols[k].cell(i);
    if (!(i == n || full(rows))) continue;
    ++block;
    if (block == 2) across = std::max(1, static_cast<int>(std::floor(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 10) + 0.1)));
    print::SetPageTableRows(2, rows);
    if (block > across) {
      block = 1;
      EndPage(t);
      PrintCurrentLine = 0;
      tallest = 0;
    }
    vb::Single left = PrintLeftX + 5 + (block == 1 ? 0 : (PrintTableRight - PrintTableLeft + 10) * (block - 1)), size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(left, size, rule, pitch);
    tallest = std::max(tallest, 2 + rows);
    rows = 0;
    // A block beside the first starts on its line; a full row of blocks goes on at the next page's top.
    if (i < n && block > 1 && block % across == 0) {
      PrintCurrentLine = 0;
      tallest = 0;
    }
    print::ClearPageTable();
    headings();
  }
}

}  // namespace
}  // namespace reports

namespace print {

using namespace model;
using namespace engine;

void PrintNonUniformFlowReport(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int n = vb::CInt(NonUniformSectionCount);
  const bool compound = NonUniformSectionShape == 2;
  const bool portrait = PrintOrientation != 2;
  reports::PageCheck(t, 9);
  PrintCurrentLine += 2;
  reports::Line("１．不等流計算の条件");
  PrintCurrentLine += 2;
  auto condition = [](const vb::String& text) {
    reports::Line(vb::Space(2) + text);
    PrintCurrentLine += 1;
  };
  condition("○河道断面数=" + vb::Format(NonUniformSectionCount, "##00"));
  condition(vb::String("○河道断面=") + (compound ? "複断面" : "単断面"));
  condition("○射流判別フルード数 Fr=" + vb::Format(NonUniformFroudeLimit, "0.00") +
            (NonUniformDepthKind == 1 ? "{水深=水理水深(断面積/水面積)}" : "{水深=径深}"));
  condition("○流速水頭の補正係数=" + vb::Format(NonUniformVelocityHeadCoef, "0.00"));
  const vb::String start = NonUniformStartKind == 1   ? vb::String("常流水深")
                           : NonUniformStartKind == 2 ? vb::String("限界水深")
                                                      : vb::Format(NonUniformStartLevel, "###0.000") + "(m)";
  reports::Line(vb::Space(2) + "○計算開始水位 (下流側)=" + start + "から計算");
  reports::PageCheck(t, 5, -1);
  PrintCurrentLine += 1;

  // The sections' input.
  // A compound section's seventeen columns do not fit across the page at a readable size: its
  // berm and levee columns go into a second table under the first, both at a single section's size.
  const bool large = PrintFontScale == 0.97f;
  PrintTableFontSize = portrait ? (large ? 2.7f : 2.8f) : 4.0f;
  // Rows at 5 mm: the page holds its lines, not more rows of small characters; the page table is
  // sized for the tallest block.
  if (PrintTableLastRow < PrintLinesPerPage + 4) DimensionPageTable(static_cast<vb::Integer>(PrintLinesPerPage + 4));
  // A Single keeps its seven digits, as the section grid shows it.
  auto f = [](auto v, const char* mask) { return vb::Format(v, mask); };
  auto at = [](const auto& a, int i) { return reports::Get(a, i); };
  std::vector<reports::Column> input = {
      {" No ", "", [](int i) { return vb::Format(static_cast<double>(i), "##0 "); }},
      {" 　断面名称　 ", "", [=](int i) { return at(NonUniformSectionName, i); }},
      {" 累加距離Lr ", "(m)", [=](int i) { return f(at(NonUniformDistance, i), "###0.000"); }},
      {" 河床高Hd ", "(m)", [=](int i) { return f(at(NonUniformBedHeight, i), "###0.000"); }},
      {" 粗度係数S ", "", [=](int i) { return f(at(NonUniformRoughness, i), "#0.0000"); }},
      {" 流    量 ", "Q(m3/s)", [=](int i) { return FormatNumberPadded(at(NonUniformDischarge, i), "###0.000"); }},
      {" 河床幅B ", "(m)", [=](int i) { return f(at(NonUniformWidthB, i), "###0.000"); }},
      {"左岸側低水路", "法面勾配1:DL", [=](int i) { return f(at(NonUniformSlopeDL, i), "##0.000"); }},
      {"右岸側低水路", "法面勾配1:DR", [=](int i) { return f(at(NonUniformSlopeDR, i), "##0.000"); }},
      {"左岸側高水敷", "迄の高さHL(m)", [=](int i) { return f(at(NonUniformHeightHL, i), "##0.000"); }},
      {"右岸側高水敷", "迄の高さHR(m)", [=](int i) { return f(at(NonUniformHeightHR, i), "##0.000"); }}};
  auto blockFull = [](int rows) { return rows + PrintCurrentLine + 4 >= PrintLinesPerPage; };
  int tallest = 0;
  reports::PrintSectionBlocks(t, input, n, blockFull, tallest);
  PrintCurrentLine += static_cast<vb::Single>(tallest);
  if (compound) {
    const std::vector<reports::Column> berms = {
        input[0], input[1],
        {"左岸側高水", "敷幅BL(m)", [=](int i) { return f(at(NonUniformWidthBL, i), "##0.000"); }},
        {"右岸側高水", "敷幅BR(m)", [=](int i) { return f(at(NonUniformWidthBR, i), "##0.000"); }},
        {"左岸側堤防の", "法面勾配1:UL", [=](int i) { return f(at(NonUniformSlopeUL, i), "##0.000"); }},
        {"右岸側堤防の", "法面勾配1:DU", [=](int i) { return f(at(NonUniformSlopeUR, i), "##0.000"); }},
        {"左岸側高水敷", "天端高HUL(m)", [=](int i) { return f(at(NonUniformTopHUL, i), "##0.000"); }},
        {"右岸側高水敷", "天端高HUR(m)", [=](int i) { return f(at(NonUniformTopHUR, i), "##0.000"); }}};
    reports::PageCheck(t, 5);
    PrintCurrentLine += 1;
    reports::PrintSectionBlocks(t, berms, n, blockFull, tallest);
    PrintCurrentLine += static_cast<vb::Single>(tallest);
  }

  // The cross-sections of the two ends.
  reports::PageCheck(t, 12);
  PrintCurrentLine += 2;
  reports::Line("河道断面(下流端-左 上流端-右)", 9);
  vb::Single x = PrintLeftX + 20, y = PrintTopY + 5 * PrintCurrentLine;
  PrintChannelCrossSection(t, 3, 1, x, y, 2, 0);
  x += 25;
  vb::Single y2 = PrintTopY + 5 * PrintCurrentLine;
  PrintChannelCrossSection(t, 3, n, x, y2, 2, 1);
  PrintCurrentLine = static_cast<vb::Single>(vb::CInt((std::max(y, y2) - PrintTopY) / 5 + 0.9));

  // The computed profile.
  reports::PageCheck(t, 10);
  PrintCurrentLine += 2;
  reports::Line("２．計算結果");
  PrintCurrentLine += 1;
  PrintTableFontSize = portrait ? 3.8f : 4.0f;
  auto p = [](auto v, const char* mask) { return FormatNumberPadded(v, mask); };
  std::vector<reports::Column> results = {
      {" N o ", "", [=](int i) { return p(i, "##0"); }},
      {" 累加距離 ", "DX(m)", [=](int i) { return p(at(NonUniformDistance, i), "##0.000"); }},
      {" 水    位 ", "H(m)", [=](int i) { return p(at(NonUniformLevel, i), "##0.000"); }},
      {" 流    速 ", "V(m/s)", [=](int i) { return p(at(NonUniformVelocity, i), "##0.000"); }},
      {" 断 面 積 ", "A(m2)", [=](int i) { return p(at(NonUniformArea, i), "##0.000"); }},
      {" 水 面 幅 ", "B(m)", [=](int i) { return p(at(NonUniformSurfaceWidth, i), "##0.000"); }},
      {" 潤    辺 ", "p(m)", [=](int i) { return p(at(NonUniformWettedPerimeter, i), "###0.000"); }},
      {" 径    深 ", "R(m)", [=](int i) { return p(at(NonUniformHydraulicRadius, i), "###0.000"); }},
      {" ﾌﾙｰﾄﾞ数  ", "Fr", [=](int i) { return p(at(NonUniformFroude, i), "###0.000"); }}};
  reports::PrintSectionBlocks(t, results, n, blockFull, tallest);
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace print
