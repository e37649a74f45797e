// The formula sheets of the infiltration facilities under the guideline: trench, infiltration
// pond, cylindrical and rectangular masu, and the large storage-infiltration facility.
#include <functional>
#include <string>

#include "model/model_state.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/formula_sheets.h"
#include "reports/infiltration_texts.h"

namespace reports {

using namespace model;

namespace {

using print::LineY;

// Prints reference sheets that state the design infiltration formulas for each kind of facility in
// use, with the correction lines for water standing above the facility. The entry function checks
// the guideline setting and calls one sheet routine per flagged kind. A sheet first announces its
// line count and title, then prints downwards: the line helpers advance PrintCurrentLine before
// they print, and AlphaLines stores back the line it ended on. Which formulas appear depends on
// face flags counted from 1, so index 0 is unused. The line counts given at the start depend on
// the same flags and must be kept in step with the text.
void T(int blanks, const vb::String& text) {
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(blanks) + text, 4);
}

// Moves down first, then prints. The full text, blanks included, stays in PrintText, which
// LargeFacilityRows measures afterwards.
void R(int blanks, const vb::String& text) {
  PrintCurrentLine += 1;
  PrintText = vb::Space(blanks) + text;
  print::PrintRichTextAt(PrintLeftX, LineY(), 0, PrintText, 0, 4.0f, 0);
}

// A formula of a first part and a continuation: two lines in portrait, one in landscape.
void TwoPart(int blanks, const char* first, const char* rest) {
  // Portrait splits the formula and indents the continuation by 31 blanks; the parts are cut so
  // that joining them without a separator gives the whole formula.
  if (PrintOrientation == 1) {
    R(blanks, first);
    R(31, rest);
  } else {
    R(blanks, vb::String(first) + rest);
  }
}

// Counts flags 1 to last, so the array needs last+1 entries.
int Flagged(const bool* faces, int last) {
  int n = 0;
  for (int k = 1; k <= last; ++k) n += faces[k] ? 1 : 0;
  return n;
}

vb::Integer F(bool b) { return b ? 1 : 0; }

// The α / β lines of the builder, one a line from the next line on, at x mm from the margin.
void AlphaLines(vb::Integer shape, vb::Integer mode, const bool* faces, int last, vb::Integer variant, vb::Long pressure,
                vb::Single x) {
  // Starts at zero, so faces beyond last reach the builder as not flagged. A masu passes 3 and
  // leaves 4 and 5 at 0.
  vb::Integer f[6] = {};
  for (int k = 1; k <= last && k <= 5; ++k) f[k] = F(faces[k]);
  const vb::String text = BuildInfiltrationAlphaText(shape, mode, 0, 0, 0, 0, f[1], f[2], f[3], f[4], f[5], variant, 1, pressure);
  // Takes the line reached as the new current line; without that the next text would overprint
  // these lines.
  PrintCurrentLine = static_cast<vb::Single>(
      PrintDelimitedTextLines(text, "@", PrintLeftX + x, PrintTopY, static_cast<vb::Integer>(PrintCurrentLine), 5, 1, 4));
}

// Lines a masu or large-facility sheet needs by its faces; with none flagged the smallest base.
int FaceBase(const bool* faces, int withSides, int bothFaces, int one) {
  if (faces[3]) return withSides;
  if (faces[1] && faces[2]) return bothFaces;
  return one;
}

// The numbers are needed only when the side alone is printed, because its text refers back to ①
// and ②.
const char* Mark(const bool* faces, const char* mark) { return faces[3] ? mark : ""; }

// The formulas by the faces that infiltrate: (1) side and bottom, (2) the bottom (numbered when (3)
// follows), (3) the side alone as their difference; `condition` follows the first two titles.
void FaceFormulas(const bool* faces, const char* condition, const std::function<void()>& sideAndBottom,
                  const std::function<void()>& bottom) {
  // A flag for the side alone also brings in the other two formulas, since its result is their
  // difference. With just faces[3] set all three titles appear; with 1 and 2 set, two appear
  // without numbers.
  if (faces[1] || faces[3]) {
    R(12, vb::String(Mark(faces, "①")) + "側面･底面浸透の場合" + condition);
    sideAndBottom();
  }
  if (faces[2] || faces[3]) {
    R(12, vb::String(Mark(faces, "②")) + "底面浸透の場合" + condition);
    bottom();
  }
  if (faces[3]) {
    R(12, "③側面浸透の場合");
    R(14, "設計浸透量=側面･底面浸透量①-底面浸透量②");
  }
}

void PrintTrenchSheet(print::ReportTarget& t) {
  const auto& k = PrintedFacilityKinds;
  // The face flags go through AlphaLines twice, for H≦D and for H>D, so a flagged face counts two
  // lines.
  StartFormulaSheet(t, 10 + 2 * Flagged(k.trenchFaces, 5), "（浸透トレンチの設計浸透量Q(m3/s)）", true);
  T(11, "W:幅(m),L:長さ(m),ko:土壌の飽和透水係数(m/hr),H:水位(m),D:施設高さ(m)");
  T(11, "Cw,Cm:影響係数(地下水位,目づまり)");
  T(11, "α:浸透位置による補正係数,β:付加水圧による補正係数,h:付加水圧の水位h=H-D");
  R(11, "Q=ko×(3.093×H+1.34×W+0.677)×α×β×Cw×Cm×L/3600");
  R(12, "(H≦D)の場合 (β=1)");
  // Selects the pressure code for shape 5 before PrintAddedPressureCode is read below. The H≦D
  // case passes a fixed 2 instead, as β is 1 there.
  SelectAddedPressureCode(5);
  AlphaLines(5, 7, k.trenchFaces, 5, 0, 2, 27);
  R(12, "(H＞D)付加水圧ありの場合");
  AlphaLines(5, 9, k.trenchFaces, 5, 0, PrintAddedPressureCode, 27);
  R(15, "設計浸透量Qの式にH=Dとα,βの値を代入して求める｡");
}

void PrintInfiltrationPondSheet(print::ReportTarget& t) {
  StartFormulaSheet(t, 9, "（浸透池の設計浸透量Q(m3/s)）", true);
  T(12, "S1:池底面積(m2),ko:土壌の飽和透水係数(m/hr),H:水位(m)");
  T(12, "Cw,Cm:影響係数(地下水位,目づまり)");
  R(12, "Q=ko×(0.014×H+1.287)×Cw×Cm×S1/3600");
  T(12, "※付加水圧あり(H>D)の場合");
  T(14, "上式にH=Dを代入し求めたQに次の補正係数βをかけて求める｡");
  SelectAddedPressureCode(9);
  // A pond has no face flags of its own here: its formula is for the bottom, so entry 2 is set by
  // hand.
  const bool bottomOnly[6] = {false, false, true, false, false, false};
  AlphaLines(8, 7, bottomOnly, 5, 0, PrintAddedPressureCode, 26);
}

void PrintCylindricalMasuSheet(print::ReportTarget& t) {
  const bool* faces = PrintedFacilityKinds.cylindricalFaces;
  // The base grows with the number of formulas the faces bring in, and the flag count adds the
  // lines for β.
  StartFormulaSheet(t, FaceBase(faces, 20, 18, 12) + Flagged(faces, 3), "（中小型円筒ますの設計浸透量Q(m3/s)）", true);
  T(12, "R:直径(m),ko:土壌の飽和透水係数(m/hr),N:個数,H:水位(m),D:施設高さ(m)");
  T(12, "Cw,Cm:影響係数(地下水位,目づまり),h:付加水圧の水位h=H-D");
  // Both formulas come in two ranges of R, and a diameter of exactly 1 belongs to the first.
  FaceFormulas(
      faces, "",
      [] {
        TwoPart(14, "○ 0≦R(m)≦1  Q=ko×{(0.475×R+0.945)×H**2+(6.07×R+1.01)×H", "+2.570×R-0.188}×Cw×Cm×N/3600");
        TwoPart(14, "○ 1＜R(m)≦10 Q=ko×{(6.244×R+2.853)×H+0.93×R**2+1.606×R", "-0.773}×Cw×Cm×N/3600");
      },
      [] {
        TwoPart(14, "○ 0≦R(m)≦1  Q=ko×{(1.497×R-0.100)×H+1.13×R**2+0.638×R", "-0.011}×Cw×Cm×N/3600");
        TwoPart(14, "○ 1＜R(m)≦10 Q=ko×{(2.556×R-2.052)×H+0.924×R**2+0.993×R", "-0.087}×Cw×Cm×N/3600");
      });
  T(12, "※付加水圧あり(H>D)の場合");
  T(14, "上式にH=Dを代入し求めたQに次の補正係数βをかけて求める｡");
  SelectAddedPressureCode(10);
  AlphaLines(10, 7, faces, 3, 0, PrintAddedPressureCode, 26);
}

void PrintRectangularMasuSheet(print::ReportTarget& t) {
  // Square and oblong masu share this sheet and the face flags. Either part can print alone, or
  // both one after the other under the combined title.
  const auto& k = PrintedFacilityKinds;
  const bool* faces = k.rectangularFaces;
  const char* title = k.squareMasu && k.oblongMasu ? "（中小型矩形ますの設計浸透量Q(m3/s)）"
                      : k.squareMasu               ? "（正方形ますの設計浸透量Q(m3/s)）"
                                                   : "（矩形ますの設計浸透量Q(m3/s)）";
  // The oblong part lists its faces twice, for H≦D and H>D, hence two lines for each flagged face
  // instead of one.
  StartFormulaSheet(t, FaceBase(faces, 20, 18, 13) + (k.oblongMasu ? 2 : 1) * Flagged(faces, 3), title, true);
  T(12, "W:幅(m),L:長さ(m),ko:土壌の飽和透水係数(m/hr),N:個数,H:水位(m),D:施設高さ(m)");
  T(12, "Cw,Cm:影響係数(地下水位,目づまり),h:付加水圧の水位h=H-D");
  if (k.squareMasu) {
    FaceFormulas(
        faces, "",
        [] {
          TwoPart(12, " ○    W(m)≦1   Q=ko×{(0.120×W+0.985)×H**2+(7.837×W+0.82)×H", "+2.858×W-0.283}×Cw×Cm×N/3600");
          TwoPart(12, " ○ 1＜W(m)≦10  Q=ko×{(-0.453×W**2+8.289×W+0.753)×H+1.458×W**2", "+1.27×W+0.362}×Cw×Cm×N/3600");
          TwoPart(12, " ○ 10＜W(m)≦80 Q=ko×{(0.747×W+21.355)×H+1.263×W**2+4.295×W", "-7.649}×Cw×Cm×N/3600");
        },
        [] {
          TwoPart(12, " ○    W(m)≦1   Q=ko×{(1.676×W-0.137)×H+1.496×W**2+0.671×W-0.015}", "×Cw×Cm×N/3600");
          TwoPart(12, " ○ 1＜W(m)≦10  Q=ko×{(-0.204×W**2+3.166×W-1.936)×H+1.345×W**2", "+0.736×W+0.251}×Cw×Cm×N/3600");
          TwoPart(12, " ○ 10＜W(m)≦80 Q=ko×{(1.265×W-15.670)×H+1.259×W**2+2.336×W", "-8.13}×Cw×Cm×N/3600");
        });
    R(12, "※付加水圧あり(H>D)の場合");
    R(14, "上式にH=Dを代入し求めたQに次の補正係数βをかけて求める｡");
    SelectAddedPressureCode(11);
    // Variant 1 marks the square masu and variant 2 the oblong one, as both use shape 11.
    AlphaLines(11, 7, faces, 3, 1, PrintAddedPressureCode, 26);
  }
  if (k.oblongMasu) {
    R(12, "矩形ます(W<L)の場合");
    // One formula covers the faces here, with α correcting for the infiltrating position; the
    // square masu has separate formulas by face and no α.
    TwoPart(12, " ○ Q=ko×{(3.297×L+1.971×W+4.663)×H+(1.401×W+0.684)×L+1.214×W", "-0.834}×α×β×Cw×Cm×N/3600");
    R(12, "(H≦D)の場合 (α:浸透位置による補正係数,β=1)");
    AlphaLines(11, 7, faces, 3, 2, 2, 27);
    R(12, "(H＞D)付加水圧ありの場合 (β:付加水圧による補正係数)");
    SelectAddedPressureCode(11);
    AlphaLines(11, 9, faces, 3, 2, PrintAddedPressureCode, 27);
    R(15, "設計浸透量Qの式にH=Dとα,βの値を代入して求める｡");
  }
}

// Needs exactly six pairs: the formula up to its exponent, and the rest of the same line.
void LargeFacilityRows(const char* const (*rows)[2]) {
  for (int k = 0; k < 6; ++k) {
    R(12, rows[k][0]);
    // Places the second part by the byte length of the first, at 2 per byte less 15: a text of 44
    // bytes puts it 73 from the margin. The first parts are padded to equal length, so the second
    // ones line up.
    PrintGraphWidth = PrintLeftX + 2.0f * static_cast<vb::Single>(vb::AnsiByteLength(PrintText)) - 15;
    PrintText = rows[k][1];
    print::PrintTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, 4.0f, 0);
  }
}

void PrintLargeFacilitySheet(print::ReportTarget& t) {
  const bool* faces = PrintedFacilityKinds.largeFaces;
  // The base is the same for the side alone as for the first two faces together, and smaller when
  // just one of those is flagged.
  StartFormulaSheet(t, FaceBase(faces, 24, 24, 15) + Flagged(faces, 3), "（大型貯留浸透施設の設計浸透量Q(m3/s)）", true);
  T(12, "W:幅(m),L:長さ(m),ko:土壌の飽和透水係数(m/hr),H:水位(m),D:施設高さ(m)");
  T(12, "Cw,Cm:影響係数(地下水位,目づまり),h:付加水圧の水位h=H-D");
  // These tables are static so that the lambdas below can use them without capturing anything.
  static const char* const kBoth[6][2] = {
      {"  W(m)=5  Q=ko×{8.83χ^^-0.461 ", "×H + 7.03}×L×Cw×Cm/3600"}, {"  W(m)=10 Q=ko×{7.88χ^^-0.446 ", "×H +14.00}×L×Cw×Cm/3600"},
      {"  W(m)=20 Q=ko×{7.06χ^^-0.452 ", "×H +27.06}×L×Cw×Cm/3600"}, {"  W(m)=30 Q=ko×{6.43χ^^-0.444 ", "×H +39.75}×L×Cw×Cm/3600"},
      {"  W(m)=40 Q=ko×{5.97χ^^-0.440 ", "×H +52.25}×L×Cw×Cm/3600"}, {"  W(m)=50 Q=ko×{5.62χ^^-0.442 ", "×H +64.68}×L×Cw×Cm/3600"}};
  static const char* const kBottom[6][2] = {
      {"  W(m)=5  Q=ko×{1.94χ^^-0.328 ", "×H + 7.57}×L×Cw×Cm/3600"}, {"  W(m)=10 Q=ko×{2.29χ^^-0.397 ", "×H +13.84}×L×Cw×Cm/3600"},
      {"  W(m)=20 Q=ko×{2.37χ^^-0.488 ", "×H +26.36}×L×Cw×Cm/3600"}, {"  W(m)=30 Q=ko×{2.17χ^^-0.518 ", "×H +38.79}×L×Cw×Cm/3600"},
      {"  W(m)=40 Q=ko×{1.96χ^^-0.554 ", "×H +51.16}×L×Cw×Cm/3600"}, {"  W(m)=50 Q=ko×{1.76χ^^-0.609 ", "×H +63.50}×L×Cw×Cm/3600"}};
  // χ is explained in the titles because it appears in the rows without a definition of its own.
  FaceFormulas(faces, "(χ=L/W)", [] { LargeFacilityRows(kBoth); }, [] { LargeFacilityRows(kBottom); });
  R(14, "※1 Wのポイント間は両ポイントの按分");
  R(14, "※2 付加水圧あり(H>D)の場合");
  R(18, "上式にH=Dを代入し求めたQに次の補正係数βをかけて求める｡");
  SelectAddedPressureCode(12);
  AlphaLines(12, 7, faces, 3, 0, PrintAddedPressureCode, 33);
}

}  // namespace

// Prints nothing unless the guideline setting is 2. The facility kinds are read here and not set,
// so they have to be filled in beforehand; the sheets follow in a fixed order, and a kind that is
// not flagged is skipped.
void PrintInfiltrationFormulaSheets(print::ReportTarget& t) {
  if (GuidelineInfiltration != 2) return;
  const auto& k = PrintedFacilityKinds;
  if (k.trench) PrintTrenchSheet(t);
  if (k.infiltrationPond) PrintInfiltrationPondSheet(t);
  if (k.cylindricalMasu) PrintCylindricalMasuSheet(t);
  if (k.rectangularMasu) PrintRectangularMasuSheet(t);
  if (k.largeFacility) PrintLargeFacilitySheet(t);
}

}  // namespace reports
