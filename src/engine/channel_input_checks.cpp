/*
 * Checks the channel sections of the current pond, adjusts some of them in the shared model
 * arrays, and reports the first failure. CheckChannelInput runs its steps in a fixed order: the
 * reach is settled before the section values are examined, and values foreign to a shape are
 * cleared only once every check has passed. Take and Put copy a whole section out of and into the
 * arrays, and insertion and deletion shift sections through them. A record kept for the run
 * remembers the section the program inserted, so that a later run can withdraw it when the weir's
 * end moves.
 */
#include "engine/channel_input_checks.h"

#include <algorithm>
#include <cmath>

#include "model/data_file.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;
using vb::Double;
using vb::Single;

namespace {

long S() { return CurrentStage; }
long C() { return CurrentColumn; }

// Rounds to three decimals, halves upwards, so 12.3456 gives 12.346. Distances that round to the
// same thousandth come out as the same Double, which is what lets rounded distances be compared
// with == below.
Double Round3(Double v) { return std::floor(v * 1000 + 0.5) / 1000; }

// One section's values that travel together when sections are inserted or deleted.
struct SectionValues {
  vb::String name;
  Double distance = 0;
  Single bedSlope = 0, roughness = 0;
  vb::Integer type = 0;
  Single b = 0, hl = 0, hr = 0, hul = 0, hur = 0, bl = 0, br = 0, dl = 0, dr = 0, ul = 0, ur = 0;
  Single pointCount = 0;
  // Index 0 stays unused, as points count from 1. The zero defaults matter: insertion and deletion
  // write a default SectionValues as the empty section.
  Single x[kMaxChannelPoints + 1] = {}, y[kMaxChannelPoints + 1] = {};
};

// The smaller of the model array's bound and the size of x and y above, so that copying points
// overruns neither.
long PointBound() { return std::min<long>(PondLateralPointX.UBound(5), kMaxChannelPoints); }
bool HasPointSection(long i) { return i <= PondLateralPointCount.UBound(4); }

SectionValues Take(long i) {
  const long s = S(), c = C();
  SectionValues v;
  v.name = PondChannelSectionName(s, c, 1, i);
  v.distance = PondChannelDistance(s, c, 1, i);
  v.bedSlope = PondChannelBedSlope(s, c, 1, i);
  v.roughness = PondChannelRoughness(s, c, 1, i);
  v.type = PondChannelSectionType(s, c, 1, i);
  v.b = PondChannelBedWidth(s, c, 1, i);
  v.hl = PondChannelLeftHeight(s, c, 1, i);
  v.hr = PondChannelRightHeight(s, c, 1, i);
  v.hul = PondChannelUpperLeftHeight(s, c, 1, i);
  v.hur = PondChannelUpperRightHeight(s, c, 1, i);
  v.bl = PondChannelLeftBermWidth(s, c, 1, i);
  v.br = PondChannelRightBermWidth(s, c, 1, i);
  v.dl = PondChannelLeftSlope(s, c, 1, i);
  v.dr = PondChannelRightSlope(s, c, 1, i);
  v.ul = PondChannelUpperLeftSlope(s, c, 1, i);
  v.ur = PondChannelUpperRightSlope(s, c, 1, i);
  if (HasPointSection(i)) {
    v.pointCount = PondLateralPointCount(s, c, 1, i);
    for (long p = 1; p <= PointBound(); ++p) {
      v.x[p] = PondLateralPointX(s, c, 1, i, p);
      v.y[p] = PondLateralPointY(s, c, 1, i, p);
    }
  }
  return v;
}

void Put(long i, const SectionValues& v) {
  const long s = S(), c = C();
  PondChannelSectionName(s, c, 1, i) = v.name;
  PondChannelDistance(s, c, 1, i) = v.distance;
  PondChannelBedSlope(s, c, 1, i) = v.bedSlope;
  PondChannelRoughness(s, c, 1, i) = v.roughness;
  PondChannelSectionType(s, c, 1, i) = v.type;
  PondChannelBedWidth(s, c, 1, i) = v.b;
  PondChannelLeftHeight(s, c, 1, i) = v.hl;
  PondChannelRightHeight(s, c, 1, i) = v.hr;
  PondChannelUpperLeftHeight(s, c, 1, i) = v.hul;
  PondChannelUpperRightHeight(s, c, 1, i) = v.hur;
  PondChannelLeftBermWidth(s, c, 1, i) = v.bl;
  PondChannelRightBermWidth(s, c, 1, i) = v.br;
  PondChannelLeftSlope(s, c, 1, i) = v.dl;
  PondChannelRightSlope(s, c, 1, i) = v.dr;
  PondChannelUpperLeftSlope(s, c, 1, i) = v.ul;
  PondChannelUpperRightSlope(s, c, 1, i) = v.ur;
  if (HasPointSection(i)) {
    PondLateralPointCount(s, c, 1, i) = v.pointCount;
    for (long p = 1; p <= PointBound(); ++p) {
      PondLateralPointX(s, c, 1, i, p) = v.x[p];
      PondLateralPointY(s, c, 1, i, p) = v.y[p];
    }
  }
}

long SectionBound() { return PondChannelSectionName.UBound(4); }

// The same section as a file carries it: every value in the text the file writes, so that a
// section is still known after the save screen's save and the reading of that file.
bool SameAsWritten(const SectionValues& a, const SectionValues& b) {
  auto same = [](auto x, auto y) { return DataNumberText(x) == DataNumberText(y); };
  if (a.name != b.name || a.type != b.type || !same(a.distance, b.distance)) return false;
  const Single SectionValues::*singles[] = {&SectionValues::bedSlope, &SectionValues::roughness, &SectionValues::b,
                                            &SectionValues::hl, &SectionValues::hr, &SectionValues::hul,
                                            &SectionValues::hur, &SectionValues::bl, &SectionValues::br,
                                            &SectionValues::dl, &SectionValues::dr, &SectionValues::ul,
                                            &SectionValues::ur, &SectionValues::pointCount};
  for (auto m : singles)
    if (!same(a.*m, b.*m)) return false;
  for (long p = 1; p <= kMaxChannelPoints; ++p)
    if (!same(a.x[p], b.x[p]) || !same(a.y[p], b.y[p])) return false;
  return true;
}

// The section the check inserted last for the weir's downstream end, with its values as
// inserted. The file has no field for it: the program knows its own section for the run, and
// takes it for the user's once any of its values was changed.
struct InsertedSection {
  bool held = false;
  long stage = 0, column = 0;
  SectionValues values;
};
InsertedSection& Inserted() {
  static InsertedSection inserted;
  return inserted;
}

// Where the section the check inserted stands, 0 when there is none of this pond: a section
// changed since is the user's and no longer the program's.
long InsertedSectionAt() {
  InsertedSection& mine = Inserted();
  // A record of another pond stays held, so it still counts once that pond is current again.
  if (!mine.held || mine.stage != S() || mine.column != C()) return 0;
  // The section is looked for by its values because its number shifts when others are inserted or
  // deleted. The first and last are left out, since the program inserts only between two existing
  // sections.
  for (long i = 2; i < ChannelSectionCount(); ++i)
    if (SameAsWritten(Take(i), mine.values)) return i;
  // Once no section matches, the record is given up for good, even if the old values are later
  // restored.
  mine.held = false;
  return 0;
}

// Withdraws the section the check inserted at `at` when the weir's downstream end no longer lies
// there.
void WithdrawUnneededInsertedSection(long at, Double weirEnd) {
  if (at == 0) return;
  const Double d1 = PondChannelDistance(S(), C(), 1, 1);
  if (Round3(PondChannelDistance(S(), C(), 1, at) - d1) == weirEnd) return;
  DeleteChannelSection(at);
  Inserted().held = false;
}

template <typename T>
vb::String Padded(T v) {
  return FormatNumberPadded(v, "##0.000");
}

ChannelCheckResult Fail(const vb::String& message, bool beep = true, ChannelFocus focus = ChannelFocus::Stay) {
  return {false, message, beep, focus};
}

}  // namespace

bool ChannelRoughnessValid(long section, double n) {
  if (section == 1 && PondStartSectionHqMode(CurrentStage, CurrentColumn) == 1) return n > 0;
  return n >= 0;
}

long ChannelSectionCount() {
  const double n = std::nearbyint(PondChannelSectionCount(S(), C(), 1));
  // A count of 0 becomes 1, so callers can address the first and the last section without testing
  // for none.
  return static_cast<long>(std::clamp(n, 1.0, static_cast<double>(std::min(kMaxChannelSections, SectionBound()))));
}

long CountChannelPoints(long section) {
  if (!HasPointSection(section)) return 0;
  // Searching from the top includes blank rows in between: with points 1, 2 and 5 filled the
  // result is 5. A trailing point at (0, 0) is not counted.
  for (long p = PointBound(); p >= 1; --p)
    if (PondLateralPointX(S(), C(), 1, section, p) > 0 || PondLateralPointY(S(), C(), 1, section, p) > 0) return p;
  return 0;
}

bool InsertChannelSection(long i) {
  const long n = ChannelSectionCount();
  if (n >= std::min(kMaxChannelSections, SectionBound()) || i < 1 || i > n + 1) return false;
  // Runs from the last section down so that each is copied before it is overwritten: inserting at
  // 2 of 4 moves 4 to 5, 3 to 4, then 2 to 3.
  for (long k = n; k >= i; --k) Put(k + 1, Take(k));
  Put(i, SectionValues{});
  PondChannelSectionCount(S(), C(), 1) = static_cast<Single>(n + 1);
  return true;
}

bool DeleteChannelSection(long i) {
  const long n = ChannelSectionCount();
  if (i < 1 || i > n) return false;
  // Runs upwards for the same reason; the last slot, now a duplicate, is emptied afterwards.
  for (long k = i; k < n; ++k) Put(k, Take(k + 1));
  Put(n, SectionValues{});
  PondChannelSectionCount(S(), C(), 1) = static_cast<Single>(std::max<long>(n - 1, 1));
  return true;
}

ChannelCheckResult CheckChannelInput() {
  const long s = S(), c = C();
  // Looked up before any step alters a section, since recognition depends on unchanged values. The
  // number stays usable to the end: a run that inserts a section returns at once, and a withdrawal
  // clears the record.
  const long mine = InsertedSectionAt();
  long n = ChannelSectionCount();
  auto dist = [&](long i) { return PondChannelDistance(s, c, 1, i); };
  const Single weir = PondSideWeirWidth(s, c);

  // Step 1: the reach against the weir, and the section at the weir's downstream end.
  const Double d = Round3(dist(n) - dist(1));
  // Distance of the weir's downstream end from section 1, the weir being measured back from the
  // last section. Sections at 0, 20 and 50 with a weir of 35 give d = 50 and x = 15.
  const Double x = Round3(dist(n) - dist(1) - weir);
  const Single option = PondChannelSetOption(s, c, 1);
  if (option == 1) {
    // d is narrowed to Single because weir is one: as a Double, 12.3 would not equal the Single
    // 12.3.
    if (static_cast<Single>(d) != weir)
      return Fail("堰幅(L=" + Padded(weir) + ")と" + "\r\n" + "堰上下流端間距離(" + Padded(d) +
                  ")が等しくなる距離を入力すること");
    if (PondChannelSectionType(s, c, 1, 1) != PondChannelSectionType(s, c, 1, 2))
      return Fail(vb::String("断面形状は") + "\r\n" + "上下流端とも単断面か複断面のどちらかに統一すること");
  } else if (option == 2) {
    // x is tested as well because d can exceed the weir by less than half a thousandth, and x then
    // rounds to 0.
    if (!(static_cast<Single>(d) > weir && x > 0))
      return Fail("堰幅L(" + Padded(weir) + "m)＜(No.1とNo.n間距離､" + Padded(d) + ")となる距離を入力すること" +
                  "\r\n" + "No1の位置は、赤丸点より下流のこと");
    // A section inserted for an earlier weir end has to go before the search, or it would stay
    // among the user's own. It lies between the first and the last, so d and x still hold, but the
    // count must be read again.
    WithdrawUnneededInsertedSection(mine, x);
    n = ChannelSectionCount();
    for (long i = 1; i <= n; ++i) {
      // The search relies on distances that rise with the section number. Section 1 gives 0 and x
      // is above 0, so an insertion happens at 2 or later and section i - 1 exists.
      const Double di = Round3(dist(i) - dist(1));
      if (di == x) break;
      if (x < di) {
        if (n >= std::min(kMaxChannelSections, SectionBound()))
          return Fail("河道断面数が200を超えるため､堰下流端の河道断面を挿入できません");
        // The new section takes everything from the one before it, the name included, except its
        // distance and bed width.
        SectionValues neighbour = Take(i - 1);
        InsertChannelSection(i);
        neighbour.distance = dist(1) + x;
        const Double d0 = dist(i - 1), d1 = dist(i + 1);
        const Single b0 = PondChannelBedWidth(s, c, 1, i - 1), b1 = PondChannelBedWidth(s, c, 1, i + 1);
        // The width is interpolated by distance: with widths of 4 at 0 and 6 at 20, a section at
        // 15 gets 4 + 2 * 15 / 20 = 5.5. Equal distances would divide by zero, so they keep b0.
        neighbour.b = d1 != d0 ? static_cast<Single>(b0 + (b1 - b0) * (neighbour.distance - d0) / (d1 - d0)) : b0;
        Put(i, neighbour);
        // Read back from the arrays instead of using neighbour, so that the record holds what a
        // later Take returns.
        Inserted() = {true, s, c, Take(i)};
        // The insertion counts as a failed check so that the user confirms it; the next run finds
        // a section at x and goes on.
        return Fail(vb::String("堰下流端の河道断面が無いので") + "\r\n" + "計算して挿入したので確認", true,
                    ChannelFocus::SectionTable);
      }
    }
  }

  // Step 2: section values.
  static const char* const kMarkers[14] = {"B ",   "HL ", "HR ", "DL ", "DR ", "HUL ", "HUR ",
                                           "BL ",  "BR ", "UL ", "UR ", "r ",  "S ",   "形状なし "};
  // One flag per marker text above, gathered over all sections, so the message names each quantity
  // once but not the section concerned.
  bool marks[14] = {};
  for (long i = 1; i <= n; ++i) {
    const vb::Integer type = PondChannelSectionType(s, c, 1, i);
    if (type == 1 || type == 2) {
      marks[0] |= !(PondChannelBedWidth(s, c, 1, i) > 0);
      marks[1] |= !(PondChannelLeftHeight(s, c, 1, i) > 0);
      marks[2] |= !(PondChannelRightHeight(s, c, 1, i) > 0);
      marks[3] |= PondChannelLeftSlope(s, c, 1, i) < 0;
      marks[4] |= PondChannelRightSlope(s, c, 1, i) < 0;
    }
    if (type == 2) {
      marks[5] |= !(PondChannelUpperLeftHeight(s, c, 1, i) > 0);
      marks[6] |= !(PondChannelUpperRightHeight(s, c, 1, i) > 0);
      marks[7] |= !(PondChannelLeftBermWidth(s, c, 1, i) > 0);
      marks[8] |= !(PondChannelRightBermWidth(s, c, 1, i) > 0);
      marks[9] |= PondChannelUpperLeftSlope(s, c, 1, i) < 0;
      marks[10] |= PondChannelUpperRightSlope(s, c, 1, i) < 0;
    }
    if (type == 3 && HasPointSection(i)) {
      const long points = CountChannelPoints(i);
      PondLateralPointCount(s, c, 1, i) = static_cast<Single>(points);
      marks[13] |= points < 3;
    }
    if (type >= 1 && type <= 3) {
      marks[11] |= !(PondChannelBedSlope(s, c, 1, i) > 0);
      marks[12] |= !ChannelRoughnessValid(i, PondChannelRoughness(s, c, 1, i));
    }
  }
  vb::String message;
  for (int m = 0; m < 13; ++m)
    if (marks[m]) message += kMarkers[m];
  if (!message.empty()) message += "は､0より大きい数値を入力のこと";
  if (marks[13]) message += vb::String(" ") + kMarkers[13];
  if (!message.empty()) return Fail(message, false);

  // Step 3: the weir slope per section.
  for (long j = 1; j <= std::min(n, PondChannelSectionExtra.UBound(4)); ++j)
    PondChannelSectionExtra(s, c, 1, j) =
        PondSideWeirSlopeChoice(s, c) == 1 ? PondChannelBedSlope(s, c, 1, j) : PondSideWeirSlopeInv(s, c);

  // Step 4: the start section's stage-discharge table.
  const long rows = std::min(kStartSectionRows, PondStartSectionLevel.UBound(4));
  auto level = [&](long r) -> Single& { return PondStartSectionLevel(s, c, 1, r); };
  auto flow = [&](long r) -> Double& { return PondStartSectionDischarge(s, c, 1, r); };
  const Single mode = PondStartSectionHqMode(s, c);
  if (mode == 1) {
    // Rows left from earlier input are cleared in each set, as this mode computes the table
    // instead of using entered rows.
    for (long set = 1; set <= std::min<long>(PondChannelSetCount(s, c), PondStartSectionRows.UBound(3)); ++set) {
      PondStartSectionRows(s, c, set) = 0;
      for (long r = 1; r <= rows; ++r) PondStartSectionLevel(s, c, set, r) = 0, PondStartSectionDischarge(s, c, set, r) = 0;
    }
  } else if (mode == 2) {
    if (flow(1) != 0) return Fail("NoD1の流量=0とすること");
    // The highest row with both level and flow above 0 sets the row count; rows below it count
    // even where they are blank.
    for (long r = rows; r >= 1; --r)
      if (level(r) > 0 && flow(r) > 0) {
        PondStartSectionRows(s, c, 1) = static_cast<Single>(r);
        break;
      }
    const long count = std::min<long>(static_cast<long>(std::nearbyint(PondStartSectionRows(s, c, 1))), rows);
    for (long r = 2; r <= count; ++r)
      if (level(r - 1) > level(r) || level(r - 1) < 0) return Fail("水位の入力{H(i)≧H(i-1)≧0}が間違っています");
    // Rows past the count are cleared before the count itself is judged, so this happens even when
    // the next check refuses.
    for (long r = std::max<long>(count + 1, 1); r <= rows; ++r) level(r) = 0, flow(r) = 0;
    if (count < 2)
      return Fail(vb::String("計算開始断面の水位･流量データが") + "\r\n" + "入力されていません", true,
                  ChannelFocus::StartTable);
  }

  // Step 5: the bed below the weir crest.
  if (!(PondRiverBedLevel(s, c) < PondSideWeirCrestHeight(s, c)))
    return Fail(vb::String("河床敷高は､堰敷高Hcより小さく") + "\r\n" + "又は堰敷高Hcを河床敷高より大きくすること");

  // Step 6: values that do not belong to the section's shape.
  for (long i = 1; i <= n; ++i) {
    // Reached only after every check has passed, so a refusal leaves the entries of another shape
    // in place.
    const vb::Integer type = PondChannelSectionType(s, c, 1, i);
    if (type == 1) {
      PondChannelLeftBermWidth(s, c, 1, i) = PondChannelRightBermWidth(s, c, 1, i) = 0;
      PondChannelUpperLeftSlope(s, c, 1, i) = PondChannelUpperRightSlope(s, c, 1, i) = 0;
      PondChannelUpperLeftHeight(s, c, 1, i) = PondChannelUpperRightHeight(s, c, 1, i) = 0;
    }
    if ((type == 1 || type == 2) && HasPointSection(i)) {
      PondLateralPointCount(s, c, 1, i) = 0;
      for (long p = 1; p <= PointBound(); ++p) PondLateralPointX(s, c, 1, i, p) = PondLateralPointY(s, c, 1, i, p) = 0;
    }
    // Bed slope and roughness are kept, because step 2 demands them of type 3 as well.
    if (type == 3) {
      PondChannelBedWidth(s, c, 1, i) = PondChannelLeftSlope(s, c, 1, i) = PondChannelRightSlope(s, c, 1, i) = 0;
      PondChannelLeftHeight(s, c, 1, i) = PondChannelRightHeight(s, c, 1, i) = 0;
      PondChannelLeftBermWidth(s, c, 1, i) = PondChannelRightBermWidth(s, c, 1, i) = 0;
      PondChannelUpperLeftSlope(s, c, 1, i) = PondChannelUpperRightSlope(s, c, 1, i) = 0;
      PondChannelUpperLeftHeight(s, c, 1, i) = PondChannelUpperRightHeight(s, c, 1, i) = 0;
    }
  }
  // the section inserted stays the program's with the values its shape keeps
  if (mine != 0 && Inserted().held) Inserted().values = Take(mine);
  return {true, {}, false, ChannelFocus::Stay};
}

}  // namespace engine
