// Level-area-volume table of the current pond: row volumes, the working copy, the rebuild under a
// sediment volume, the automatic table and row insert and delete.
#include "engine/level_volume_table.h"

#include <cmath>

#include "engine/routing_globals.h"
#include "platform/runtime/vb.h"

namespace engine {

namespace {

// Millimetre rounding of trial levels, with 0.5001 as the stored tables were made with it.
Single TrialRound(Single x) {
  return static_cast<Single>(std::floor(static_cast<Double>(x * 1000.0F) + 0.5001) / 1000);
}

struct LevelTable {
  VbArray<Double, 3>& level;
  VbArray<Double, 3>& area;
  VbArray<Double, 3>& volume;
};

LevelTable Entered() { return {PondHfvLevel, PondHfvArea, PondHfvVolume}; }
LevelTable Working() { return {PondWorkLevel, PondWorkArea, PondWorkVolume}; }

void ClearRows(const LevelTable& t, Long from, Long to) {
  const Integer s = CurrentStage, c = CurrentColumn;
  for (Long r = from; r <= to; ++r) {
    t.level(s, c, r) = 0;
    t.area(s, c, r) = 0;
    t.volume(s, c, r) = 0;
  }
}

struct Row {
  Double level = 0, area = 0, volume = 0;
};

// Bottom level between rows b-1 and b by a decimal search on the millimetre grid of the levels,
// with the area interpolated over the square roots of the two areas.
Double SearchBottomByArea(const Row& lo, const Row& hi, Double sediment) {
  const Integer s = CurrentStage, c = CurrentColumn;
  BottomSearchState& st = HfvBottomSearchState();
  st.level = static_cast<Single>(lo.level);
  static const Single kSteps[] = {1.0F, 0.1F, 0.01F, 0.001F};
  for (int digit = 0; digit < 4; ++digit) {
    st.step = kSteps[digit];
    const int trials = digit == 0 ? 1000 : 10;
    for (int n = 1; n <= trials; ++n) {
      st.level = TrialRound(st.level + st.step);
      if (hi.level != lo.level) st.ratio = static_cast<Single>((st.level - lo.level) / (hi.level - lo.level));
      // A zero area interpolates as well as any other; only a negative one has no square root.
      if (lo.area >= 0 && hi.area >= 0) {
        const Double root = std::sqrt(lo.area) + st.ratio * std::sqrt(hi.area) - st.ratio * std::sqrt(lo.area);
        PondBottomArea(s, c) = root * root;
      }
      st.partialVolume = static_cast<Single>((lo.area + PondBottomArea(s, c)) / 2 * (st.level - lo.level));
      if (st.partialVolume > sediment - lo.volume) {
        st.level = TrialRound(st.level - st.step);
        break;
      }
    }
  }
  return st.partialVolume > sediment ? st.level + 0.001 : st.level;
}

}  // namespace

BottomSearchState& HfvBottomSearchState() {
  static BottomSearchState state;
  return state;
}

Double LevelTableRowVolume(Long i, Double level, Double area, Double prevLevel, Double prevArea, Double prevVolume) {
  if (i == 1) return 0;
  if (level == PondSillHeight(CurrentStage, CurrentColumn, 1) && area == 0) return 0;
  return prevVolume + std::floor((level - prevLevel) * 1000 + 0.5) / 1000 * (area + prevArea) * 0.5;
}

void RecomputeLevelTableVolumes(bool working, Long rows) {
  const LevelTable t = working ? Working() : Entered();
  const Integer s = CurrentStage, c = CurrentColumn;
  for (Long i = 1; i <= rows; ++i) {
    const Long p = i > 1 ? i - 1 : 1;
    t.volume(s, c, i) = LevelTableRowVolume(i, t.level(s, c, i), t.area(s, c, i), t.level(s, c, p), t.area(s, c, p),
                                            t.volume(s, c, p));
  }
}

void StoreLevelTableGridText(bool working, Long row, Integer col, const std::string& text) {
  const LevelTable t = working ? Working() : Entered();
  const Integer s = CurrentStage, c = CurrentColumn;
  if (row < 1 || row > kLevelTableGridRows) return;
  const Double v = vb::Val(text);
  if (col == 1) t.level(s, c, row) = v;
  if (col == 2) (PondHvInputMethod(s, c) == 1 ? t.area : t.volume)(s, c, row) = v;
}

void CopyEnteredToWorkingTable(bool clearBehind) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondHfvInputRows(s, c);
  if (clearBehind) ClearRows(Entered(), n + 1, kLevelTableGridRows);
  PondHfvRecalcRows(s, c) = n;
  ClearRows(Working(), 1, kLevelTableGridRows);
  for (Long k = 1; k <= n; ++k) {
    PondWorkLevel(s, c, k) = PondHfvLevel(s, c, k);
    PondWorkArea(s, c, k) = PondHfvArea(s, c, k);
    PondWorkVolume(s, c, k) = PondHfvVolume(s, c, k);
  }
}

HfvRecalcResult ComputeHfvVolumes() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Double sediment = PondSedimentVolume(s, c);
  const Double masu = PondMasuInnerArea(s, c);
  if (!(masu >= 0 && sediment > 0)) return HfvRecalcResult::NotRun;

  const Integer rows = PondHfvInputRows(s, c);
  const bool byArea = PondHvInputMethod(s, c) == 1;
  auto entered = [&](Long r) { return Row{PondHfvLevel(s, c, r), PondHfvArea(s, c, r), PondHfvVolume(s, c, r)}; };

  Long b = 0;
  for (Long i = 2; i <= rows && b == 0; ++i) {
    if (PondHfvVolume(s, c, i - 1) <= sediment && sediment <= PondHfvVolume(s, c, i)) b = i;
  }
  // A volume above the table is refused before the screen is left; until then the working table stands.
  if (b == 0) return HfvRecalcResult::NoBracket;

  const Row lo = entered(b - 1), hi = entered(b);
  const Double previousBottom = PondBottomLevel(s, c), previousArea = PondBottomArea(s, c);
  Double bottom = previousBottom;
  if (hi.volume != lo.volume) {
    bottom = byArea ? SearchBottomByArea(lo, hi, sediment)
                    : lo.level + (hi.level - lo.level) * (sediment - lo.volume) / (hi.volume - lo.volume);
  }
  const Double bottomLevel = Round3(bottom);

  Long e = 0;
  for (Long r = 1; r <= rows && e == 0; ++r) {
    if (Round3(PondHfvLevel(s, c, r)) == bottomLevel) e = r;
  }
  const Integer added = byArea ? (e == 0 ? 2 : 1) : (e == 0 ? 1 : 0);
  if (rows + added > kLevelTableGridRows) {
    PondBottomLevel(s, c) = previousBottom;
    PondBottomArea(s, c) = previousArea;
    return HfvRecalcResult::TooManyRows;
  }

  PondBottomLevel(s, c) = bottomLevel;
  if (byArea) {
    PondBottomArea(s, c) = Round3(PondBottomArea(s, c));
  } else {
    if (hi.level != lo.level) {
      PondBottomVolume(s, c) = lo.volume + (hi.volume - lo.volume) * (bottomLevel - lo.level) / (hi.level - lo.level);
    }
    PondBottomVolume(s, c) = Round3(PondBottomVolume(s, c));
  }

  ClearRows(Working(), 1, kLevelTableGridRows);
  auto put = [&](Long r, const Row& v) {
    PondWorkLevel(s, c, r) = v.level;
    PondWorkArea(s, c, r) = v.area;
    PondWorkVolume(s, c, r) = v.volume;
  };
  const Long split = e == 0 ? b : e;  // first former row kept above the bottom
  const Double level1 = PondHfvLevel(s, c, 1);
  auto prism = [&](Double level) { return Round3((level - level1) * masu); };
  for (Long r = 1; r < split; ++r) {
    const Row f = entered(r);
    put(r, byArea ? Row{f.level, masu, f.volume} : Row{f.level, f.area, prism(f.level)});
  }
  if (byArea) {
    put(split, Row{bottomLevel, masu, 0});
    if (e == 0) put(split + 1, Row{bottomLevel, PondBottomArea(s, c), 0});
    for (Long r = split; r <= rows; ++r) put(r + added, entered(r));
  } else {
    const Long above = e == 0 ? split : split + 1;
    put(split, Row{bottomLevel, e == 0 ? 0 : PondHfvArea(s, c, e), prism(bottomLevel)});
    for (Long r = above; r <= rows; ++r) {
      Row f = entered(r);
      f.volume -= PondBottomVolume(s, c);
      put(r + added, f);
    }
  }
  PondHfvRecalcRows(s, c) = static_cast<Integer>(rows + added);
  if (byArea) RecomputeLevelTableVolumes(true, PondHfvRecalcRows(s, c));
  return HfvRecalcResult::Rebuilt;
}

HfvAutoBounds HfvAutoTableBounds() {
  const Integer s = CurrentStage, c = CurrentColumn;
  HfvAutoBounds b;
  if (DesignMode == 1 && PondHasOutlets(s, c) == 2) {
    b.bottom = PondRiverBedLevel(s, c);
    b.top = PondSideWeirCrestHeight(s, c);
    b.riverBed = true;
  } else {
    b.bottom = PondSillHeight(s, c, 1);
    b.top = PondSillHeight(s, c, 11);
  }
  return b;
}

HfvAutoResult CreateHfvTableFromSimpleVolume() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const HfvAutoBounds b = HfvAutoTableBounds();
  const Double depth = b.top - b.bottom;
  if (!(depth > 0)) return HfvAutoResult::NoDepth;
  const Double area = std::floor(LastSimpleVolume / depth);
  PondHfvInputRows(s, c) = 3;
  const Row rows[] = {{b.bottom, area, 0},
                      {b.top, area, std::floor(depth * area * 1000 + 0.5001) / 1000},
                      {b.top + 1, area, std::floor((area * 1 + LastSimpleVolume) * 1000 + 0.5001) / 1000}};
  for (Long r = 1; r <= 3; ++r) {
    PondHfvLevel(s, c, r) = rows[r - 1].level;
    PondHfvArea(s, c, r) = rows[r - 1].area;
    PondHfvVolume(s, c, r) = rows[r - 1].volume;
  }
  CopyEnteredToWorkingTable();
  return HfvAutoResult::Created;
}

bool InsertEnteredTableRow(Integer row) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondHfvInputRows(s, c);
  if (row > n || n >= kLevelTableGridRows) return false;
  const Integer at = row < 1 ? 1 : row;
  PondHfvInputRows(s, c) = n + 1;
  for (Long i = n + 1; i > at; --i) {
    PondHfvLevel(s, c, i) = PondHfvLevel(s, c, i - 1);
    PondHfvArea(s, c, i) = PondHfvArea(s, c, i - 1);
    PondHfvVolume(s, c, i) = PondHfvVolume(s, c, i - 1);
  }
  ClearRows(Entered(), at, at);
  return true;
}

bool DeleteEnteredTableRow(Integer row) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondHfvInputRows(s, c);
  if (row > n || n < 1) return false;
  const Integer at = row < 1 ? 1 : row;
  for (Long i = at; i < n; ++i) {
    PondHfvLevel(s, c, i) = PondHfvLevel(s, c, i + 1);
    PondHfvArea(s, c, i) = PondHfvArea(s, c, i + 1);
    PondHfvVolume(s, c, i) = PondHfvVolume(s, c, i + 1);
  }
  PondHfvInputRows(s, c) = n - 1;
  ClearRows(Entered(), n, n);
  return true;
}

}  // namespace engine
