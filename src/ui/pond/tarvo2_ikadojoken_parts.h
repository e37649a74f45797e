#pragma once
// Pieces the files of the river channel screen share: the current pond's section values, the
// grid layouts and the cell texts of the section table.
#include "model/current_pond.h"
#include "platform/forms/vbforms.h"

namespace ui::kadojoken {

using model::current_pond::C;
using model::current_pond::S;
inline constexpr const char* kDownstreamEndName = "越流堰下流端";
inline constexpr const char* kUpstreamEndName = "越流堰上流端";

// The shape of section i (0 for a row without a section behind it).
vb::Integer SectionType(long i);
// The stored point count of section i as a whole number.
long PointCount(long i);
// Sets B, HL, HR, HUL, HUR, BL, BR, DL, DR, UL and UR of section i to 0.
void ClearSectionDimensions(long i);
// Grows the per-section arrays to hold k sections (never shrinks them).
void GrowSectionArrays(long k);
// The default end names stay on the ends of a channel of n sections: once the count or the order
// has changed, an inner section loses an end's name and an unnamed end gets its own.
void KeepEndNames(long n);
// The display text of column j (1-16) of section i in the section table.
vb::String SectionCellText(long i, vb::Long j);
// The Single or Double value behind column j of section i (columns 2-4, 6-16).
double SectionValue(long i, vb::Long j);
void StoreSectionValue(long i, vb::Long j, double value);
void ClearSectionValue(long i, vb::Long j);
// The entry rule of column j (2-16) of the section table: a number the cell's mask shows, the
// quantity's rule as the section frames say it and, for the shape (5), the codes of the input
// mode. Reads text into value; "" when taken.
vb::String SectionCellRefusal(vb::Long j, const vb::String& text, double& value);
// A level of the start section's table (1) or its discharge (2), a coordinate (any column of the
// point table): a number its cell shows, a discharge of 0 or more.
vb::String StartCellRefusal(vb::Long j, const vb::String& text, double& value);
vb::String PointCellRefusal(const vb::String& text, double& value);

void PrepareSectionGrid(vb::FlexGrid& fa);
void PrepareStartGrid(vb::FlexGrid& fb);
void PreparePointGrid(vb::FlexGrid& fc);
// Row numbers in column 0 from the first non-fixed row to the last.
void NumberRows(vb::FlexGrid& g);
// Colours the headings of columns first to last; the grid's cursor is left on the last.
void PaintHeadings(vb::FlexGrid& fa, vb::Long first, vb::Long last, vb::Long color);

}  // namespace ui::kadojoken

namespace ui {
using namespace kadojoken;
}
