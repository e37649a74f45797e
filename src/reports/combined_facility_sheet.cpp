// The chapter of a pond combined with storage and infiltration facilities: the reduction of the
// pond's volume by the facilities (formulas, the facility table, the calculation with the data's
// numbers) and the estimate of the required volume after it.
#include <algorithm>
#include <string_view>
#include <vector>

#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/conditions_chapter.h"
#include "reports/report_common.h"
#include "reports/simple_method_lines.h"

namespace print {

namespace {

using namespace model;
using namespace reports::simple;
using reports::ReserveLines;
using vb::Space;
using vb::String;

// Which facilities take part follows from the two totals, as the dispatcher's choice does.
struct Kind {
  // Set by ComboKind: 1 for storage alone, 2 for infiltration alone, 3 for both. Kinds 1 and 2
  // call the reduction Vc; kind 3 splits it into Vcr and Vcs, which is why most labels below are
  // chosen by this number.
  int kind;
  String p1, p2;  // the markers before the storage and the infiltration formula numbers
  bool storage() const { return kind != 2; }
  bool infiltration() const { return kind != 1; }
};

// Compares the two totals with zero. A storage sum of 150 with an infiltration total of 0 gives
// kind 1, and both above zero gives kind 3, where infiltration takes the marker ② because storage
// already has ①. Two zero totals fall through to the storage kind, so the chapter still prints,
// with a reduction of 0.
Kind ComboKind() {
  const bool storage = SimpleComboSum != 0, infiltration = SimpleComboInfilTotal != 0;
  if (storage && infiltration) return {3, "①", "②"};
  if (infiltration) return {2, "", "①"};
  return {1, "①", ""};
}

// The stored count is held between 0 and the length of the facility arrays, so the loops over rows
// and the table's size stay within them whatever the data holds.
int FacilityRows() { return std::clamp<int>(SimpleCombinedRows, 0, static_cast<int>(kSimpleRows)); }

// A column of the facility table with its total: its rows and the total with the digits the
// finest of them holds, so that the rows add up to the total printed.
String ColumnMask(const char* mask, const vb::Array<vb::Double, 1>& rows, double total) {
  // The total goes in first, so it helps to choose the digits and the list is never empty, even
  // with no facility rows.
  std::vector<vb::Double> values{total};
  for (int i = 1; i <= FacilityRows(); ++i) values.push_back(reports::Get(rows, i));
  return model::FactorColumnMask(mask, values);
}
// S, as the rc and Vcs lines multiply it.
String S() { return model::FactorText(SimpleComboInfilArea, "####0.000"); }

// Prints the formulas under (1). Kind 3 opens with the sum Vc=Vcr+Vcs and goes through both parts,
// kind 1 returns after the storage part, and kind 2 skips straight to infiltration. The numbers
// given here, such as ①-(1), are the ones Results quotes.
void Formulas(ReportTarget& t, const Kind& k) {
  if (k.kind == 3) {
    Advance(2);
    Line(Space(4) + "Vc=(Vcr+Vcs)");
    Advance(2);
    RichLine(Space(8) + "Vc :貯留・浸透施設による総容量低減量(m3)");
    Advance(1);
    RichLine(Space(8) + "Vcr:貯留施設による容量低減量(m3)");
    Advance(1);
    RichLine(Space(8) + "Vcs:浸透施設による容量低減量(m3)");
  }
  if (k.storage()) {
    const String v = k.kind == 1 ? "Vc" : "Vcr";
    Advance(2);
    Line(Space(4) + k.p1 + "貯留施設併用の場合");
    Advance(1);
    // The sum's limits are separate texts around the Σ line: M is drawn first, just above it, and
    // i=1 follows on the line below. The three steps must keep their order, as each takes its
    // height from the current line.
    PrintText = Space(13) + "^^M ";
    PrintRichTextAt(PrintLeftX - 1, LineY() + 3, 0, PrintText, 0, 4.0f, 0);
    Advance(1);
    // Vc is a letter shorter than Vcr, so it gets nine blanks instead of eight and the equals
    // signs stand in the same column.
    Line((k.kind == 1 ? Space(9) + "Vc=ΣVci    " : Space(8) + "Vcr=ΣVci   ") +
         "････････････････････････････････････ " + k.p1 + "-(1)");
    Advance(1);
    RichLine(Space(12) + "^^i=1 ");
    Advance(1);
    Line(Space(12) + " M :貯留施設数");
    Advance(1);
    Line(Space(12) + (k.kind == 1 ? "Vc :" : "Vcr:") + "貯留施設による容量低減量");
    Advance(1);
    RichLine(Space(12) + "Vci:各貯留施設の貯留可能容量(m3)");
    // From here on the kind is 2 or 3, so p2 holds a marker.
    if (k.kind == 1) return;
  }

  const String& p2 = k.p2;
  // Intensities are per hour while the formulas divide by 60 as for minutes. With durations in
  // hours an extra factor 60 is printed to cancel that: rc=5 mm/hr over 2 hours is 5×2/60×60=10
  // mm.
  const bool hours = SimpleTiUnit == 2;
  Advance(2);
  Line(Space(4) + p2 + "浸透施設併用の場合");
  Advance(2);
  // The factor 10 turns millimetres over hectares into cubic metres: 30 mm on 2 ha is 30×2×10=600
  // m3.
  Line(k.kind == 2 ? Space(8) + "Vc=(R1+R2)･S･10   ･････････････････････････････････････ " + p2 + "-(1)"
                   : Space(8) + "Vcs=(R1+R2)･S･10   ････････････････････････････････････ " + p2 + "-(1)");
  Advance(2);
  // The formula is set from left to right. Fraction starts it at the left margin, and each AtEnd
  // call goes on where the piece before it stopped, so these calls cannot be reordered.
  Fraction(t, PrintLeftX, Space(8) + "R1=(", "1", "T**n/m +b");
  FractionAtEnd(t, "･T - ", "1", "t1**n/m +b");
  FractionAtEnd(t, "･t1)･", "ft･a", "60");
  TextAtEnd((hours ? "･60    ･････････ " : "    ････････････ ") + p2 + "-(2)");
  Advance(2);
  Fraction(t, PrintLeftX, Space(8) + "R2=rc･", "t1", "60");
  TextAtEnd((hours ? "･60          ････････････････････････････････ " : "          ･･･････････････････････････････････ ") +
            p2 + "-(3)");
  ReserveLines(t, 4, -2);
  Advance(2);
  // With standard 0 the intensity is a/(t**(n/m)+b), and the condition that the slope of intensity
  // times duration equals rc is a quadratic in t1**(n/m)+b, so t1 has a closed form. The other
  // forms raise the whole of (t+b) to n/m, and there the condition itself is printed, with t1 left
  // inside it.
  if (SimpleIntensityStandard == 0) {
    String lead = "1 - (n/m) +";
    PrintThreeBarFormula(t, PrintLeftX, LineY(), Space(8) + "t1=(", lead, "(1-(n/m))**2+", "ft･a", "4",
                         "･b･(n/m)･rc", "", "2･rc", "ft･a", 4.0f, 1, 1);
    PrintText = String(" - b)^^") + "m/n" + "  ･･ " + p2 + "-(4)";
    PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, PrintText, 0, 4.0f, 0);
    Advance(3);
  } else {
    // Both regional forms print the derivative condition for rc.
    Fraction(t, PrintLeftX, Space(8) + "rc=", "f･a･{(t1+b)^^n/m - n･t1･(t1+b)    ", "(t1+b)^^(2･n/m)");
    const String power = "n/m-1";
    TextAt(PrintGraphWidth - 9, LineY() - 3.5f, power, 2.0f);
    // The position is moved on by hand, two units for each byte of the exponent: "n/m-1" has 5
    // bytes and gives 10. The offsets of the brace and of the formula number count on this.
    PrintGraphWidth += 2 * static_cast<vb::Single>(vb::AnsiByteLength(power));
    TextAt(PrintGraphWidth - 14, LineY() - 2, "}");
    PrintGraphWidth += static_cast<vb::Single>(vb::AnsiByteLength("}"));
    TextAtEnd("    ････････ " + p2 + "-(4)");
    Advance(2);
  }
  // rc is the mean intensity weighted by area. With 2 ha at 10 mm/hr and 3 ha at 5 mm/hr,
  // rm=2×10+3×5=35, S=5 and rc=7 mm/hr.
  Fraction(t, PrintLeftX, Space(8) + "rc=", "Σ(rci･Si)", "ΣSi");
  FractionAtEnd(t, " = ", "rm", "S");
  TextAtEnd("    ･････････････････････････････ " + p2 + "-(5)");

  ReserveLines(t, 10, -1);
  Advance(1);
  // The offset lines up the colons. A character takes 2 units at this size, so "R1,R2", two
  // characters longer than "Vcs", starts at 71 instead of 75, and "a,b,n,m", four longer, at 67.
  const auto legend = [](const String& text, vb::Single dx, bool rich) {
    Advance(1);
    if (rich) RichLine(text, dx);
    else Line(text, dx);
  };
  legend(k.kind == 2 ? "Vc :浸透施設による容量低減量(m3)" : "Vcs:浸透施設による容量低減量(m3)", 75, true);
  legend("R1,R2:浸透強度(rc)以下の総雨量(mm)", 71, false);
  legend(" S :浸透処理面積(ha)", 75, false);
  legend(" Si:各浸透施設の処理面積(ha)", 75, false);
  legend("rc :平均浸透強度(mm/hr)", 75, false);
  legend("rci:各施設ごとの浸透強度(mm/hr)", 75, false);
  legend("rm :Σ(rci･Si)の値", 75, false);
  legend(" ft:流出係数", 75, false);
  legend("a,b,n,m:降雨強度式の定数", 67, false);
  legend(" T :降雨継続時間(" + DurationUnitText() + ")", 75, false);
  // Room for the table is reserved here because Conditions is given no target to end a page with.
  // Five facilities ask for 13 lines, which covers the heading, two header rows, five facility
  // rows and the two closing rows.
  ReserveLines(t, FacilityRows() + 8, -2);
}

// Builds the table in the shared page cells and then prints it. Columns 1 to 3 are fixed; storage
// takes one more and infiltration the next three, so infiltration starts at column 4 for kind 2
// and at column 5 for kind 3.
void Conditions(const Kind& k) {
  const int n = FacilityRows();
  Advance(2);
  Line(Space(2) + "(2)条件");
  Advance(1);
  ClearPageTable();
  // Takes the column first and the row second, the reverse of PrintTableCells.
  auto cell = [](int c, int r) -> String& { return PrintTableCells(r, c); };
  cell(1, 1) = " No ";
  // The infiltration share's label goes under the total's name, in the names column, which is
  // then widened by a blank each side to hold it at the table's size.
  cell(2, 1) = k.infiltration() ? "     　施設名　     " : "    　施設名　    ";
  cell(3, 1) = " 集水面積  ";
  cell(3, 2) = "Si(ha) ";
  const String areaMask = ColumnMask("####0.000", SimpleComboArea, SimpleComboAreaTotal);
  // Rows 1 and 2 are the header, so facility i stands in row i+2, the totals in row n+3 and the
  // bracketed symbols in row n+4.
  for (int i = 1; i <= n; ++i) {
    cell(1, i + 2) = Padded(i, "#0");
    cell(2, i + 2) = reports::Get(SimpleFacilityNames, i);
    cell(3, i + 2) = Padded(reports::Get(SimpleComboArea, i), areaMask);
  }
  cell(2, n + 3) = "計";
  cell(3, n + 3) = Padded(SimpleComboAreaTotal, areaMask);
  // S covers the infiltration facilities alone, while the total above it is the area of the whole
  // table. It is S, not that total, that divides rm in Results.
  if (k.infiltration()) cell(2, n + 4) = "(浸透施設分S=" + S() + ")";
  int c = 4;
  if (k.storage()) {
    cell(c, 1) = "貯留可能容量";
    cell(c, 2) = "Vci(m3)";
    // The column adds up to its printed total; Vcr drops the fraction of a cubic metre, and says so
    // under a total that has one.
    double volumes = 0;
    for (int i = 1; i <= n; ++i) volumes += reports::Get(SimpleComboStorage, i);
    const String mask = ColumnMask("#########0", SimpleComboStorage, volumes);
    for (int i = 1; i <= n; ++i) cell(c, i + 2) = Padded(reports::Get(SimpleComboStorage, i), mask);
    cell(c, n + 3) = Padded(volumes, mask);
    const String name = k.kind == 1 ? "Vc" : "Vcr";
    // Compares the two values as printed, not as stored. Volumes of 120.5 and 30.2 add up to
    // 150.7; against a stored sum of 150 the note reads (Vcr=150), while equal texts give just
    // (Vcr).
    const bool whole = Plain(volumes, mask) == Plain(SimpleComboSum, mask);
    cell(c, n + 4) = "(" + name + (whole ? String() : "=" + Plain(SimpleComboSum, "#########0")) + ")";
    ++c;
  }
  if (k.infiltration()) {
    cell(c, 1) = "   浸透量   ";  // as wide as its unit below, which then prints at the table's size
    cell(c, 2) = "Qcsi(m3/s)";
    const String mask = ColumnMask("##0.000", SimpleComboInfil, SimpleComboInfilTotal);
    for (int i = 1; i <= n; ++i) cell(c, i + 2) = Padded(reports::Get(SimpleComboInfil, i), mask);
    cell(c, n + 3) = Padded(SimpleComboInfilTotal, mask);
    cell(c, n + 4) = k.kind == 2 ? "(Qcs)" : "(Qcs) ";
    ++c;
    cell(c, 1) = " 浸透強度 ";
    cell(c, 2) = "rci(mm/hr)";
    // rci with the digits its width holds, so that each row's Si･rci is its printed Si times it.
    std::vector<vb::Double> intensities;
    // This column gets no total, since intensities do not add up. Their mean is worked out in
    // Results from the Si･rci column.
    for (int i = 1; i <= n; ++i) intensities.push_back(reports::Get(SimpleComboIntensity, i));
    const String rci = model::FactorColumnMask("###0.000", intensities);
    for (int i = 1; i <= n; ++i) cell(c, i + 2) = Padded(reports::Get(SimpleComboIntensity, i), rci);
    ++c;
    cell(c, 1) = "   Si･rci    ";
    // The total of this column is rm, the numerator of rc in the calculation below.
    const String rm = ColumnMask("######0.000", SimpleComboIntensityArea, SimpleInfilQTotal);
    for (int i = 1; i <= n; ++i) cell(c, i + 2) = Padded(reports::Get(SimpleComboIntensityArea, i), rm);
    cell(c, n + 3) = k.kind == 2 ? Plain(SimpleInfilQTotal, rm) : Padded(SimpleInfilQTotal, rm);
    cell(c, n + 4) = "(rm)";
  }
  PrintTableFontSize = 4.0f;
  // The three groups are the header, the facilities and the closing rows. Together they make n+4
  // rows, the same number the Advance after the table moves by, so a row added to one must be
  // added to the other.
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = 2;
  PrintTableGroupRows(2) = static_cast<vb::Integer>(n);
  PrintTableGroupRows(3) = 2;
  vb::Single left = PrintLeftX + 8, rule = 0;
  vb::Integer pitch = 0;
  PrintPageTable(left, PrintTableFontSize, rule, pitch);
  Advance(2 + n + 2);
}

// s(b): no sign before a negative b, which brings its own.
String SignOf(double b) { return b < 0 ? "" : " +"; }

// Prints the formulas of Formulas again with numbers in them. The results are taken ready from the
// model and merely formatted here, so the sheet shows what the calculation stored and not a second
// calculation.
void Results(ReportTarget& t, const Kind& k) {
  const String X = ExponentText(SimpleExponentN, SimpleExponentM);
  // The arguments are swapped on purpose: X is the exponent n/m and Y its inverse m/n, which
  // undoes it when t1 is solved for.
  const String Y = ExponentText(SimpleExponentM, SimpleExponentN);
  const String B = model::FactorText(SimpleRainB, FormulaBFormat);
  const String sb = SignOf(SimpleRainB);
  // A product written out as text, not multiplied: 0.8 and 5000 give "0.800×5000.000".
  const String fa = Plain(SimpleRunoffCoef, "0.000") + "×" + Plain(SimpleRainA, "#####0.000");
  const String unit = DurationUnitText();
  const bool hours = SimpleTiUnit == 2;
  const String& p1 = k.p1;
  const String& p2 = k.p2;

  ReserveLines(t, 13, -2);
  Advance(2);
  Line(Space(2) + "(3)計算結果");
  if (k.storage()) {
    Advance(2);
    Line(Space(4) + p1 + "貯留施設併用の場合");
    Advance(2);
    Line(Space(8) + "式" + p1 + "-(1)より、貯留施設の貯留可能容量の合計値が、容量低減量となる。");
    Advance(2);
    Line(Space(8) + "(2)条件の項参照");
    Advance(2);
    // The number of facilities, set small above the Σ as its upper limit; i=1 goes below it after
    // the main line.
    TextAt(PrintLeftX, LineY() - 4, Space(24) + Padded(SimpleCombinedRows, "#0"), 2.0f);
    RichLine((k.kind == 1 ? Space(9) + "Vc=ΣVi=" : Space(8) + "Vcr=ΣVi=") + Plain(SimpleComboSum, "##,###,##0") +
             " (m3)");
    TextAt(PrintLeftX, LineY() + 2, Space(24) + "i=1", 2.0f);
  }
  if (k.infiltration()) {
    const String rc = Plain(SimpleComboMeanIntensity, "###0.000");
    const String t1 = Plain(SimpleT1, "####0.000");
    ReserveLines(t, 10, -2);
    Advance(2);
    Line(Space(4) + p2 + "浸透施設併用の場合");
    Advance(2);
    Line(Space(6) + "浸透施設の集水区域の平均浸透強度を式" + p2 + "-(5)より求める。");
    Advance(2);
    Fraction(t, PrintLeftX, Space(6) + "rc=", "Σ(rci×Si)", "ΣSi");
    FractionAtEnd(t, " = ", model::FactorText(SimpleInfilQTotal, "#########0.000"), S());
    TextAtEnd(" = " + Plain(SimpleComboMeanIntensity, "####0.000") + " (mm/hr)");
    Advance(2);
    Line(Space(6) + "この平均浸透強度を式" + p2 + "-(4)に代入する。");

    ReserveLines(t, 10, -2);
    Advance(2);
    if (SimpleIntensityStandard == 0) {
      // The formula subtracts b, so the sign is turned before printing: b=20 shows as -20.000 and
      // b=-3 as +3.000.
      const double minusB = -SimpleRainB;
      String lead = "1 - " + X + "+";
      PrintThreeBarFormula(t, PrintLeftX, LineY(), Space(6) + "t1=(", lead, "(1-" + X + ")**2" + " + ", fa, "4",
                           "×" + B + "×(" + X + ")×" + rc, "", "2×" + rc, fa, 4.0f, 1, 1);
      PrintText = SignOf(minusB) + Plain(minusB, "###0.000") + ")^^" + Y + Space(1);
      PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, PrintText, 0, 4.0f, 0);
      Advance(4);
      // The same formula with its parts worked out. For n/m=1, ft･a=800, b=20 and rc=10 the first
      // term is 0, the root is √(4×20×10/800)=1 and the divisor 2×10/800=0.025, so
      // t1=1/0.025-20=20.
      Fraction(t, PrintLeftX, Space(6) + "  =(",
               Plain(SimpleT1FirstTerm, "####0.00000") + " + " + Plain(SimpleT1RootTerm, "####0.00000"),
               Plain(SimpleT1Divisor, "####0.00000"));
      PrintText = String(minusB < 0 ? "" : "+") + Plain(minusB, "###0.000") + ")^^" + Y + Space(1);
      PrintRichTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, 4.0f, 0);
      Advance(2);
      Line(Space(6) + "  = " + Plain(SimpleT1, "####0.000 ") + unit);
    } else {
      // The condition has rc on the left and t1 unknown on the right. It is not solved on the
      // sheet; the stored t1 is stated below as the value that fulfils it.
      Fraction(t, PrintLeftX, Space(6) + rc + "=",
               fa + "×{(t1" + sb + B + ")^^" + X + " -" + X + "×t1×(t1" + sb + B + ")    ",
               "(t1 " + sb + Space(1) + B + ")^^" + "2×" + X);
      const String power = X + "-1";
      TextAt(PrintGraphWidth - 9, LineY() - 3.5f, power, 2.0f);
      PrintGraphWidth += 2 * static_cast<vb::Single>(vb::AnsiByteLength(power));
      TextAt(PrintGraphWidth - 13, LineY() - 2, "}");
      PrintGraphWidth += 1;
      TextAt(PrintGraphWidth - 8, LineY(), "･･ " + p2 + "-(4)");
      Advance(2);
      Line(Space(6) + p2 + "-(4)式を満たすt1を求めると、t1 =" + Plain(SimpleT1, "####0.000 ") + unit + "となる。");
    }

    ReserveLines(t, 8, -2);
    Advance(2);
    Line(Space(6) + "さらに、式" + p2 + "-(2)､(3)によりrc以下の浸透量R1､R2(mm)を求める。");
    Advance(2);
    const String T = Plain(SimpleDurationTiUnits, "####0.000");
    Fraction(t, PrintLeftX, Space(6) + "R1=(", "1", T + "^^" + X + Space(1) + sb + B, 3.5f);
    FractionAtEnd(t, "×" + Padded(SimpleDurationTiUnits, "####0.000") + " - ", "1", t1 + "^^" + X + Space(1) + sb + B,
                  3.5f);
    FractionAtEnd(t, "×" + t1 + ")×", fa, "60", 3.5f);
    if (hours) TextAtEnd("× 60", 3.5f);
    Advance(2);
    // Going on with t1=20 and a duration of 60 minutes, the terms are 60/80=0.75 and 20/40=0.5 and
    // the factor is 800/60=13.333, so R1=3.333 mm. R2 is then 10×20/60=3.333 mm.
    TextAt(PrintLeftX, LineY(),
           Space(6) + "  = " + "(" + Plain(SimpleR1TermT, "####0.000") + " - " + Plain(SimpleR1TermT1, "####0.000") +
               ")×" + Plain(SimpleR1Factor, "####0.000") + " = " + Plain(SimpleR1, "####0.000") + " (mm)",
           3.5f);
    ReserveLines(t, 5, -2);
    Advance(2);
    Fraction(t, PrintLeftX, Space(6) + "R2=" + rc + "×", t1, "60");
    TextAtEnd(String(hours ? "× 60" : "") + " = " + Plain(SimpleR2, "####0.000") + " (mm)");

    ReserveLines(t, 10, -2);
    Advance(2);
    Line(k.kind == 2 ? Space(6) + "これにより、容量低減量(Vc)は式" + p2 + "-(1)により次のように求まる。"
                     : Space(6) + "これにより、浸透施設による容量低減量(Vcs)は式" + p2 + "-(1)により次のように求まる。");
    Advance(2);
    // With R1 and R2 of 3.333 mm each and S=1.5 ha this comes to 100 m3.
    Line((k.kind == 2 ? Space(7) + "Vc=(" : Space(6) + "Vcs=(") + Plain(SimpleR1, "####0.000") + " + " +
         Plain(SimpleR2, "####0.000") + ")×" + S() + "×10");
    Advance(2);
    RichLine(Space(9) + "=" + Padded(SimpleComboInfilReduction, "##,###,##0") + " (m3)");
    if (k.kind == 3) {
      Advance(2);
      Line(Space(6) + "貯留・浸透施設を併用することによる容量低減量(Vc)は、");
      Advance(2);
      RichLine(Space(6) + "Vc=Vcr+Vcs=" + Plain(SimpleComboSum, "##,###,##0") + " + " +
               Plain(SimpleComboInfilReduction, "##,###,##0") + "=" + Plain(SimpleComboReduction, "##,###,##0") +
               " (m3)");
    }
  }
}

// Takes the pond's own volume Vi from the candidates by the stored choice and sets the reduction
// Vc against it. V is read from the model as well, not subtracted here.
void Estimate(ReportTarget& t, const Kind& k) {
  const double vi = reports::Get(SimpleCandidateVolume, SimpleRecalcValueChoice);
  // Kind 3 needs two lines more, for the shares Vcr and Vcs listed under Vc.
  ReserveLines(t, k.kind == 3 ? 13 : 11, -2);
  Advance(2);
  // The estimate is a section of its own, so a run of this chapter raises the section number
  // twice, here and at its start.
  ++PrintSectionNumber;
  Line(Padded(PrintSectionNumber, "0") + ". 必要調節容量の概算値");
  int item = 0;
  Advance(2);
  RichLine(Space(4) + "(" + Padded(++item, "0") + ")調節池単独での調節容量　　   Vi =" + Plain(vi, "##,###,##0") +
           " (m3)");
  Advance(1);
  RichLine(Space(4) + "(" + Padded(++item, "0") + ")併用施設による容量低減量　   Vc =" +
           Plain(SimpleComboReduction, "##,###,##0") + " (m3)");
  if (k.kind == 3) {
    Advance(1);
    RichLine(Space(8) + "貯留施設による容量低減量  　Vcr=" + Plain(SimpleComboSum, "##,###,##0") + " (m3)");
    Advance(1);
    RichLine(Space(8) + "浸透施設による容量低減量  　Vcs=" + Plain(SimpleComboInfilReduction, "##,###,##0") + " (m3)");
  }
  Advance(2);
  Line(Space(8) + "以上の計算から、必要調節容量の概算値(V)は、次のようになる。");
  Advance(2);
  RichLine(Space(8) + "V=Vi-Vc=" + Plain(vi, "##,###,##0") + " - " + Plain(SimpleComboReduction, "##,###,##0") + "=" +
           Plain(SimpleComboVolume, "##,###,##0") + " (m3)");
  // From 10,000 m3 upwards a second line gives the volume rounded to hundreds, as its note says:
  // 12,345 would read 12,300. Smaller volumes get no such line.
  if (SimpleComboVolume >= 10000) {
    Advance(1);
    RichLine(Space(40) + Padded(SimpleComboVolumeRounded, "##,###,##0") + " (m3) (１００未満四捨五入)");
  }
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace

void PrintCombinedFacilityReductionReport(ReportTarget& t) {
  reports::DrawTargetScope scope(t);
  // Worked out once and handed to each part, so that the headings, table columns and quoted
  // formula numbers agree. The parts must run in this order, as each starts from the line the one
  // before it left.
  const Kind k = ComboKind();
  ++PrintSectionNumber;
  PrintCurrentLine = 0;
  Line(Padded(PrintSectionNumber, "0") + ". 併用施設による容量低減量の計算");
  Advance(2);
  Line(Space(2) + "(1)計算公式");
  Formulas(t, k);
  Conditions(k);
  Results(t, k);
  Estimate(t, k);
}

}  // namespace print
