// "河道の条件" of a lateral-overflow pond: the calculation sections of the channel in the form
// their geometry is given in, the cross-sections at both ends of the weir, the level-discharge
// table of the start section and the allowable discharge downstream.
#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/report_common.h"
#include "reports/weir_conditions.h"

namespace reports {

using namespace model;

namespace {

constexpr long kCoordinateWidth = 88;

template <typename T>
vb::String Fmt(T v, const char* mask) {
  return vb::Format(v, mask);
}

vb::String PadTo(const vb::String& text, long width) {
  const long d = width - vb::AnsiByteLength(text);
  return d > 0 ? text + vb::Space(d) : text;
}

vb::String ShapeName(double type) {
  switch (vb::CInt(type)) {
    case 1: return "単断面";
    case 2: return "複断面";
    case 3: return "座　標";
    default: return "";
  }
}

struct Sections {
  int s, c;
  int first, last;  // listed calculation sections
  int shift;        // number = j + shift
  int weirEnd;
  int compound = 0, coordinates = 0;
  double Type(int j) const { return Get(PondCalcSectionType, s, c, 1, j); }
  bool Coordinate(int j) const { return vb::CInt(Type(j)) == 3; }
};

Sections ListSections(int s, int c) {
  const vb::Single change = Get(PondChannelSetOption, s, c, 1);
  Sections x{s, c, vb::CInt(3 - change), vb::CInt(Get(PondChannelSectionCountCopy, s, c, 1)),
             static_cast<int>(vb::CInt(change)) - 2, Get(PondWeirDownstreamSection, s, c)};
  for (int j = x.first; j <= x.last; ++j) {
    if (vb::CInt(x.Type(j)) == 2) ++x.compound;
    if (x.Coordinate(j)) ++x.coordinates;
  }
  return x;
}

// The coordinate cells of section j, one a row: points that would pass the width go on below.
std::vector<vb::String> CoordinateCells(const Sections& x, int j) {
  std::vector<vb::String> cells;
  vb::String cell;
  const int n = vb::CInt(Get(PondChannelPointCount, x.s, x.c, 1, j));
  for (int p = 1; p <= n; ++p) {
    const vb::String point = "(" + Fmt(Get(PondChannelPointX, x.s, x.c, 1, j, p), "#####0.0##") + "," +
                             Fmt(Get(PondChannelPointY, x.s, x.c, 1, j, p), "#####0.0##") + ")";
    if (!cell.empty() && vb::AnsiByteLength(cell) <= kCoordinateWidth &&
        vb::AnsiByteLength(cell + point) > kCoordinateWidth) {
      cells.push_back(PadTo(cell, kCoordinateWidth));
      cell = point;
    } else {
      cell += point;
    }
  }
  cells.push_back(PadTo(cell, kCoordinateWidth));
  return cells;
}

// The coordinate cells from `row` on, each further one on a row of its own; returns the rows added.
int CoordinateRows(const std::vector<vb::String>& cells, int column, WeirTableFlow& flow, int row) {
  for (std::size_t k = 0; k < cells.size(); ++k) PrintTableCells(k == 0 ? row : flow.NextRow(), column) = cells[k];
  return static_cast<int>(cells.size()) - 1;
}

// Character height of the dimension tables and the nominal height their rows are counted by.
void SectionTableHeights(int layout, bool compound, vb::Single& size, vb::Single& nominal) {
  const bool fine = PrintFontScale == 0.97f;
  if (PrintOrientation == 1) {
    if (layout == 1) size = nominal = 2.0f;
    else if (compound) size = fine ? 1.6f : 1.8f, nominal = 2.0f;
    else size = fine ? 2.3f : 2.5f, nominal = 2.5f;
  } else {
    if (layout == 1) size = 2.8f, nominal = 3.0f;
    else if (compound) size = fine ? 2.6f : 2.8f, nominal = 3.0f;
    else size = fine ? 3.6f : 3.8f, nominal = 4.0f;
  }
}

void SetHeadings(const std::vector<std::pair<vb::String, vb::String>>& heads) {
  for (std::size_t k = 0; k < heads.size(); ++k) {
    PrintTableCells(1, static_cast<int>(k + 1)) = heads[k].first;
    PrintTableCells(2, static_cast<int>(k + 1)) = heads[k].second;
  }
}

vb::String Crest(int s, int c, int j, const vb::String& mark, const char* mask) {
  const double hu = Get(PondCalcSectionWeirSill, s, c, 1, j);
  return hu == 1000 ? vb::String() : mark + Fmt(hu, mask);
}

// The section number under " No ": a three-digit one without its trailing blank, which would make
// it shrink in the narrow column.
vb::String SectionNumber(const Sections& x, int j, vb::Single size) {
  return print::FitCellToHeading(Fmt(j + x.shift, "##0 "), " No ", size);
}

// Number, name, distance, bed slope and roughness of section j at character height `size`;
// returns the underline mark of its value cells (the weir's downstream end).
vb::String LeadCells(const Sections& x, int j, int row, vb::Single size) {
  const int s = x.s, c = x.c;
  const vb::String u = j == x.weirEnd ? "%U" : "";
  PrintTableCells(row, 1) = SectionNumber(x, j, size);
  PrintTableCells(row, 2) = Get(PondCalcSectionName, s, c, 1, j);
  PrintTableCells(row, 3) = u + Fmt(Get(PondCalcSectionDistance, s, c, 1, j), "###0.000");
  PrintTableCells(row, 4) = u + " 1/" + Fmt(Get(PondCalcSectionBedSlope, s, c, 1, j), "####0.0");
  PrintTableCells(row, 5) = u + Fmt(Get(PondCalcSectionRoughness, s, c, 1, j), "#0.0000");
  return u;
}

// Every listed section is a coordinate section: one table with the coordinates in it.
void PrintCoordinateSectionTable(print::ReportTarget& t, const Sections& x, vb::Single size, vb::Single nominal) {
  const auto heads = [] {
    SetHeadings({{" No ", ""}, {" 　断面名称　 ", ""}, {" 距離Lr ", "(m)"}, {"河床勾配ir", ""}, {"粗度係数S", ""},
                 {"河床高Hd", "(m)"}, {"越流堰敷高Hu", "(m)"}, {"断面形状", ""},
                 {vb::Space(39) + "座 標(X,Y)" + vb::Space(39), ""}});
  };
  WeirTableFlow flow(t, size, PrintLeftX + 9, heads);
  const int s = x.s, c = x.c;
  for (int j = x.first; j <= x.last; ++j) {
    const int row = flow.NextRow();
    const vb::String u = LeadCells(x, j, row, size);
    PrintTableCells(row, 6) = u + Fmt(Get(PondCalcSectionBedLevel, s, c, 1, j), "##0.000");
    PrintTableCells(row, 7) = Crest(s, c, j, u, "##0.000");
    PrintTableCells(row, 8) = u + ShapeName(x.Type(j));
    const int more = CoordinateRows(CoordinateCells(x, j), 9, flow, row);
    const bool room = static_cast<vb::Single>(PrintLinesPerPage * 4 / (nominal + 1)) >
                          PrintCurrentLine + flow.Rows() + more + 10 &&
                      flow.FitsOnPage(flow.Rows() + 8);
    if (j == x.last || !room) flow.Flush(j == x.last);
  }
  flow.Finish(nominal);
}

// Which columns a dimension table of layouts 2 and 3 carries: all of them, or (split for a page
// too narrow for all) the shape's with the levels, or the berms' and upper banks'.
enum class SectionColumns { All, Shape, Berms };

// Sections by shape (layouts 2 and 3): the dimensions, coordinate sections left empty.
void PrintDimensionSectionTable(print::ReportTarget& t, const Sections& x, vb::Single size, vb::Single nominal,
                                SectionColumns part = SectionColumns::All) {
  const bool berms = x.compound != 0 && part != SectionColumns::Shape;
  const bool shape = part != SectionColumns::Berms;
  const auto heads = [berms, shape] {
    std::vector<std::pair<vb::String, vb::String>> h = {{" No ", ""}, {" 　断面名称　 ", ""}, {" 距離Lr ", "(m)"}};
    if (shape) {
      h.insert(h.end(), {{"河床勾配ir", ""}, {"粗度係数S", ""}, {"断面形状", ""}, {"河床幅B", "(m)"},
                         {"左岸側低水路", "法面勾配1:DL"}, {"右岸側低水路", "法面勾配1:DR"},
                         {"左岸側高水敷迄", "の高さHL(m)"}, {"右岸側高水敷迄", "の高さHR(m)"}});
    } else {
      h.push_back({"断面形状", ""});
    }
    if (berms) {
      h.insert(h.end(), {{"左岸側高水", "敷幅BL(m)"}, {"右岸側高水", "敷幅BR(m)"}, {"左岸側堤防の", "法面勾配1:UL"},
                         {"右岸側堤防の", "法面勾配1:DU"}});
    }
    if (shape) h.insert(h.end(), {{"河床高Hd", "(m)"}, {"越流堰敷高Hu", "(m)"}});
    SetHeadings(h);
  };
  WeirTableFlow flow(t, size, PrintLeftX + 9, heads);
  const int s = x.s, c = x.c;
  for (int j = x.first; j <= x.last; ++j) {
    const int row = flow.NextRow();
    const vb::String u = LeadCells(x, j, row, size);
    int col = shape ? 6 : 4;  // the berm table puts the shape over the slope and roughness
    PrintTableCells(row, col++) = u + ShapeName(x.Type(j));
    const auto dim = [&](const vb::Array<vb::Single, 4>& a) {
      PrintTableCells(row, col++) = x.Coordinate(j) ? vb::String() : u + Fmt(Get(a, s, c, 1, j), "##0.000");
    };
    if (shape) {
      for (const auto* a : {&PondCalcSectionBedWidth, &PondCalcSectionLeftSlope, &PondCalcSectionRightSlope,
                            &PondCalcSectionLeftHeight, &PondCalcSectionRightHeight})
        dim(*a);
    }
    if (berms) {
      for (const auto* a : {&PondCalcSectionLeftBermWidth, &PondCalcSectionRightBermWidth, &PondCalcSectionUpperLeftSlope,
                            &PondCalcSectionUpperRightSlope})
        dim(*a);
    }
    if (shape) {
      PrintTableCells(row, col++) = u + Fmt(Get(PondCalcSectionBedLevel, s, c, 1, j), " ##0.000");
      PrintTableCells(row, col) = Crest(s, c, j, u, " ##0.000");
    }
    const bool room = std::floor(PrintLinesPerPage * 4 / (nominal + 0.5)) > PrintCurrentLine + flow.Rows() + 10 &&
                      flow.FitsOnPage(flow.Rows() + 8);
    if (j == x.last || !room) flow.Flush(j == x.last);
  }
  flow.Finish(nominal);
}

// The coordinates of the coordinate sections of a mixed channel.
void PrintCoordinateTable(print::ReportTarget& t, const Sections& x, vb::Single size, vb::Single nominal) {
  ReserveLines(t, 10, -1);
  PrintCurrentLine += 1;
  const auto heads = [] {
    SetHeadings({{" No ", ""}, {" 　断面名称　 ", ""}, {" 距離Lr ", "(m)"}, {"断面形状", ""},
                 {vb::Space(44) + "座 標(X,Y)" + vb::Space(44), ""}});
  };
  WeirTableFlow flow(t, size, PrintLeftX + 9, heads);
  for (int j = x.first; j <= x.last; ++j) {
    // A section's rows stay together: a block without room for them all is printed first.
    const std::vector<vb::String> cells = x.Coordinate(j) ? CoordinateCells(x, j) : std::vector<vb::String>();
    if (flow.Rows() > 0 && cells.size() > 1 && !flow.Room(static_cast<int>(cells.size()) - 1)) flow.Flush(false);
    const int row = flow.NextRow();
    PrintTableCells(row, 1) = SectionNumber(x, j, size);
    PrintTableCells(row, 2) = Get(PondCalcSectionName, x.s, x.c, 1, j);
    PrintTableCells(row, 3) = Fmt(Get(PondCalcSectionDistance, x.s, x.c, 1, j), "###0.000");
    PrintTableCells(row, 4) = ShapeName(x.Type(j));
    if (!cells.empty()) CoordinateRows(cells, 5, flow, row);
    if (j == x.last || !flow.Room()) flow.Flush(j == x.last);
  }
  flow.Finish(nominal);
}

// Lines the two cross-section drawings need, from the first section of the lateral-overflow pond.
int DrawingLines() {
  const double b0 = Get(PondCalcSectionBedWidth, 1, 1, 1, 1), h0 = Get(PondCalcSectionLeftHeight, 1, 1, 1, 1);
  if (b0 == 0 || h0 == 0) return 6;
  if (b0 / h0 < 0.5) return 7;
  return static_cast<int>(std::nearbyint(4 * (b0 / h0 - 0.5) + 2));
}

// The entered sections at the weir's two ends. With an irregular width the entered sections are
// the calculation sections: the downstream end is the weir's end section, not the start section,
// and the upstream end the last section the weir reaches.
std::pair<int, int> WeirEndSections(int s, int c) {
  const int count = vb::CInt(Get(PondChannelSectionCount, s, c, 1));
  if (Get(PondChannelSetOption, s, c, 1) != 2) return {1, count};
  const int listed = vb::CInt(Get(PondChannelSectionCountCopy, s, c, 1));
  const int end = std::clamp<int>(Get(PondWeirDownstreamSection, s, c), 1, std::max(1, count));
  int upstream = count;
  while (upstream > end && upstream <= listed && Get(PondCalcSectionWeirSill, s, c, 1, upstream) == 1000) --upstream;
  return {end, upstream};
}

void PrintCrossSections(print::ReportTarget& t, int s, int c) {
  ReserveLines(t, DrawingLines() + 10, -1);
  PrintCurrentLine += 3;
  print::PrintTextAt(PrintLeftX + 9, PrintTopY + 5 * PrintCurrentLine, 0, "河道断面(越流堰下流端-左 越流堰上流端-右)", 0, 4, 0);
  vb::Single x = PrintLeftX + 20, y = PrintTopY + 5 * PrintCurrentLine;
  const auto [downstream, upstream] = WeirEndSections(s, c);
  print::PrintChannelCrossSection(t, 2, static_cast<vb::Integer>(downstream), x, y, 2, 0,
                                  static_cast<vb::Integer>(upstream));
  vb::Single bottom = y;
  x += 25;
  y = PrintTopY + 5 * PrintCurrentLine;
  print::PrintChannelCrossSection(t, 2, static_cast<vb::Integer>(upstream), x, y, 2, 1);
  bottom = std::max(bottom, y);
  PrintCurrentLine = static_cast<vb::Single>(vb::CInt((bottom - PrintTopY) / 5 + 0.9));
}

// Sections given by level tables of surface width (kind 2) and wetted perimeter (kind 3).
void PrintLevelTableSections(print::ReportTarget& t, int s, int c, int kind) {
  const auto heads = [kind] {
    std::vector<std::pair<vb::String, vb::String>> h = {{" No ", ""},     {" 　断面名称　 ", ""}, {"  距離  ", "(m)"},
                                                        {"粗度係数", ""}, {"水位No", ""},          {" 水位HS ", "(m)"},
                                                        {"水面幅BB", "(m)"}};
    if (kind == 3) h.push_back({" 潤辺SS ", "(m)"});
    SetHeadings(h);
  };
  WeirTableFlow flow(t, 4.0f, PrintLeftX + 9, heads);
  const int last = vb::CInt(Get(PondChannelSectionCountCopy, s, c, 1));
  for (int j = 2; j <= last; ++j) {
    int row = flow.NextRow();
    const vb::String name = Get(PondCalcSectionName, s, c, 1, j);
    const long pad = 12 - vb::AnsiByteLength(name);
    PrintTableCells(row, 1) = Fmt(j - 1, "##0");
    PrintTableCells(row, 2) = " " + (pad > 0 ? vb::Space(pad) + name : name);
    PrintTableCells(row, 3) = Fmt(Get(PondCalcSectionDistance, s, c, 1, j), "###0.000");
    PrintTableCells(row, 4) = Fmt(Get(PondCalcSectionRoughness, s, c, 1, j), "#0.0000");
    for (int r = 1; r <= 7; ++r) {
      if (r > 1) row = flow.NextRow();
      PrintTableCells(row, 5) = Fmt(r, "#0");
      PrintTableCells(row, 6) = Fmt(Get(PondSectionCoordRow1, s, c, 1, j, r), "##0.000");
      PrintTableCells(row, 7) = Fmt(Get(PondSectionCoordRow2, s, c, 1, j, r), "##0.000");
      if (kind == 3) PrintTableCells(row, 8) = Fmt(Get(PondSectionCoordRow3, s, c, 1, j, r), "##0.000");
    }
    // The next section's seven rows must fit too.
    if (j == last || !flow.Room(7)) flow.Flush(j == last);
  }
  flow.Finish(4.0f);
}

void PrintStartSection(print::ReportTarget& t, int s, int c) {
  ReserveLines(t, 12, -2);
  PrintCurrentLine += 2;
  ConditionsLine(vb::Space(4) + "○河道計算開始断面の水位・流量", 4);
  PrintCurrentLine += 1;
  const int rows = vb::CInt(Get(PondStartSectionRows, s, c, 1));
  if (rows > 0) {
    WeirTableFlow flow(t, 4.0f, PrintLeftX + 9, [] {
      SetHeadings({{" No ", ""}, {" 水 位 Ho ", "(m)"}, {" 流 量 Qo ", "(m3/s)"}});
    });
    for (int i = 1; i <= rows; ++i) {
      const int row = flow.NextRow();
      PrintTableCells(row, 1) = Fmt(i, "##0");
      PrintTableCells(row, 2) = Fmt(Get(PondStartSectionLevel, s, c, 1, i), "##0.000");
      PrintTableCells(row, 3) = Fmt(Get(PondStartSectionDischarge, s, c, 1, i), "##0.000");
      if (i == rows || !flow.Room()) flow.Flush(i == rows);
    }
    flow.Finish(4.0f);
  }
  ReserveLines(t, 3, -2);
  PrintCurrentLine += 2;
  PrintText = vb::Space(4) + "○下流河川への許容放流量  Qc=" + vb::Format(Get(PondAllowableDischarge, s, c), DischargeFormat) + "(m3/s)";
  print::PrintRichTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4, 0);
}

}  // namespace

void PrintChannelConditions(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  ReserveLines(t, 15, -2);
  PrintCurrentLine += 2;
  ConditionsLine(vb::Space(2) + LateralConditionsNumber(s, c, 1) + "河道の条件", 4);
  PrintCurrentLine += 2;
  const bool steady = Get(PondChannelSetOption, s, c, 1) == 1;
  ConditionsLine(vb::Space(4) + "○計算断面諸元(ｱﾝﾀﾞｰﾗｲﾝは堰下流端" +
                     (steady ? vb::String("､越流堰上下流端入力データによりその間は計算)") : vb::String(")")),
                 4);
  PrintCurrentLine += 1;
  const int kind = vb::CInt(Get(PondChannelSectionForm, s, c, 1));
  if (kind == 1) {
    const Sections x = ListSections(s, c);
    const int listed = x.last - x.first + 1;
    const int layout = listed > 0 && x.coordinates == listed ? 1 : (x.coordinates > 0 ? 2 : 3);
    vb::Single size = 4, nominal = 4;
    SectionTableHeights(layout, x.compound != 0, size, nominal);
    if (listed > 0) {
      if (layout == 1) {
        PrintCoordinateSectionTable(t, x, size, nominal);
      } else if (x.compound != 0 && PrintOrientation == 1) {
        // Seventeen columns pass a portrait page's frame even at its small size: the berms and
        // upper banks follow in a table of their own, both at the size of a table of single sections.
        SectionTableHeights(layout, false, size, nominal);
        PrintDimensionSectionTable(t, x, size, nominal, SectionColumns::Shape);
        ReserveLines(t, 10, -1);
        PrintCurrentLine += 1;
        PrintDimensionSectionTable(t, x, size, nominal, SectionColumns::Berms);
        if (layout == 2) PrintCoordinateTable(t, x, size, nominal);
      } else {
        PrintDimensionSectionTable(t, x, size, nominal);
        if (layout == 2) PrintCoordinateTable(t, x, size, nominal);
      }
    }
    PrintCrossSections(t, s, c);
  } else if (kind == 2 || kind == 3) {
    PrintLevelTableSections(t, s, c, kind);
  }
  PrintStartSection(t, s, c);
}

}  // namespace reports
