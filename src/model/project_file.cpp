#include "model/project_file.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/array_access.h"
#include "model/data_file.h"
#include "model/file_names.h"
#include "model/model_backup.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"
#include "model/pond_move.h"
#include "model/project_state.h"
#include "model/record_io.h"
#include "model/tool_records.h"
#include "model/ui_hooks.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace model {

ProjectFileServices& ProjectServices() {
  static ProjectFileServices services;
  return services;
}

namespace {

constexpr const char* kAllData = "全データ";
constexpr const char* kPondData = "個データ";
constexpr const char* kLineBreak = "\r\n";

bool AtLeast(vb::Single version, vb::Single threshold) { return version >= threshold; }

long Stages() { return StageBound(); }

// A file whose content does not fit the data model: handled like a read error.
[[noreturn]] void WrongKind() { vb::Raise(vb::ErrSubscript, "file content does not fit"); }

// The header, the stage lines and the trailer's lines are whole lines: a line cut or too long
// would shift the values after it.
void LineStarts() {
  if (!BeginDataLines(kDataSlot)) WrongKind();
}
void LineEnds() {
  if (!DataLineEnds(kDataSlot)) WrongKind();
}
// The file ends with the last line its counts give: a line left over means a line before it was
// read in another's place.
void FileEnds() {
  if (!OnlyLineEndsRemain(kDataSlot)) WrongKind();
}

// A count or index read from the file, checked against what it addresses.
long Checked(long value, long lower, long upper) {
  if (value < lower || value > upper) WrongKind();
  return value;
}

// The same for a count held in a floating field: its range is checked before it is converted.
long CheckedWhole(double value, long lower, long upper) {
  if (!(value >= static_cast<double>(lower) && value <= static_cast<double>(upper)) || value != std::floor(value)) {
    WrongKind();
  }
  return static_cast<long>(value);
}

// A time step from a file: only what the step field accepts reaches the calculation.
vb::Single CheckedTimeStep(vb::Single step) {
  if (!TimeStepFieldAccepts(step)) WrongKind();
  return step;
}

// ---------------------------------------------------------------- saving

// The entered level table of a pond, kept while the automatic design's table is written.
struct KeptLevelTable {
  bool replaced = false;
  vb::Integer rows = 0;
  std::vector<vb::Double> level, area, volume;
};

struct SaveState {
  vb::Integer startStage = 0, startColumn = 0;
  bool lateral = false;
  // The step count the file carries for the current pond: derived from the inputs for the file
  // alone, while the pond keeps the count its data gave, which the next calculation counts from.
  vb::Long fileStepCount = 0;
  KeptLevelTable kept[kMaxStages + 1][kMaxPondsPerStage + 1];
};

long PondsOfStage(long i) {
  if (!StagePondCount.Contains(i)) return 0;
  return std::clamp<long>(StagePondCount(i), 0, std::min<long>(MaxColumns, kMaxPondsPerStage));
}

void CopyAutoResultFacilities(long i, long j) {
  if (PondTankKind(i, j) == 2) {
    const long f = std::clamp<long>(PondTwoTankFacilityCount(i, j, 1), 0, kFacilitySlots - 1);
    const long cases = std::clamp<long>(PondTwoTankCaseCount(i, j), 0, kSectionCases);
    for (long k = 1; k <= f + 1; ++k) {
      const long t = k <= f ? k : kFacilitySlots;
      for (long c = 1; c <= cases; ++c) {
        // a converted circular orifice keeps its entered diameter, height and sill
        const bool circle = PondCalcTwoTankFacilityKind(i, j, k, c) == 2 && PondTwoTankDiameter(i, j, k, c) > 0;
        if (!circle) PondTwoTankSillHeight(i, j, t, c) = PondCalcTwoTankSillHeight(i, j, k, c);
        PondTwoTankFacilityKind(i, j, t, c) = PondCalcTwoTankFacilityKind(i, j, k, c);
        if (!circle) PondTwoTankSavedHeight(i, j, t, c) = PondTwoTankHeight(i, j, k, c);
        PondTwoTankSavedWidth(i, j, t, c) = circle ? PondTwoTankDiameter(i, j, k, c) : PondTwoTankWidth(i, j, k, c);
        PondTwoTankC1(i, j, t, c) = PondCalcTwoTankC1(i, j, k, c);
        PondTwoTankC2(i, j, t, c) = PondCalcTwoTankC2(i, j, k, c);
        PondTwoTankFacilityName(i, j, t, c) = PondCalcTwoTankFacilityName(i, j, k, c);
        PondTwoTankSavedLength(i, j, t, c) = PondTwoTankLength(i, j, k, c);
        PondTwoTankHeight2(i, j, t, c) = PondCalcTwoTankHeight2(i, j, k, c);
        PondTwoTankReserved1(i, j, t, c) = PondCalcTwoTankReserved1(i, j, k, c);
        PondTwoTankReserved2(i, j, t, c) = PondCalcTwoTankReserved2(i, j, k, c);
      }
    }
    return;
  }
  const long f = std::clamp<long>(PondOutletCount(i, j), 0, kFacilitySlots - 1);
  const long cases = std::clamp<long>(PondCaseCount(i, j), 0, kSectionCases);
  for (long k = 1; k <= f + 1; ++k) {
    const long t = k <= f ? k : kFacilitySlots;
    PondSillHeight(i, j, t) = PondCalcSillHeight(i, j, k);
    for (long c = 1; c <= cases; ++c) {
      PondOutletType(i, j, t, c) = PondCalcOutletType(i, j, k, c);
      // a circular orifice is entered by its diameter: never store the side of its square
      const bool circle = PondCalcOutletType(i, j, k, c) == 2 && PondCalcOrificeDiameter(i, j, k, c) > 0;
      if (!circle) PondOutletHeight(i, j, t, c) = PondCalcOutletHeight(i, j, k, c);
      PondOutletWidth(i, j, t, c) = circle ? PondCalcOrificeDiameter(i, j, k, c) : PondCalcOutletWidth(i, j, k, c);
      PondFacilityCoef(i, j, t, c) = PondCalcFacilityCoef(i, j, k, c);
      PondOutletC2(i, j, t, c) = PondCalcOutletC2(i, j, k, c);
      PondFacilityName(i, j, t, c) = PondCalcFacilityName(i, j, k, c);
      PondOutletLength(i, j, t, c) = PondCalcOutletLength(i, j, k, c);
      PondOutletInfilFaces(i, j, t, c) = PondCalcOutletInfilFaces(i, j, k, c);
      PondOutletSlope(i, j, t, c) = PondCalcOutletSlope(i, j, k, c);
      PondOutletPipeLength(i, j, t, c) = PondCalcOutletPipeLength(i, j, k, c);
      PondOutletInflowLoss(i, j, t, c) = PondCalcOutletInflowLoss(i, j, k, c);
      PondOutletRoughness(i, j, t, c) = PondCalcOutletRoughness(i, j, k, c);
    }
  }
}

// The file carries the automatic design's level table; the user's entry is kept to be given back.
void ReplaceLevelTable(long i, long j, KeptLevelTable& kept) {
  kept = KeptLevelTable();
  const long rows = std::clamp<long>(PondHfvInputRows(i, j), 0, kLevelTableRows);
  long same = 0;
  for (long r = 1; r <= rows; ++r) {
    if (PondRouteLevel(i, j, r) == PondHfvLevel(i, j, r) &&
        PondRouteArea(i, j, r) == PondHfvArea(i, j, r) &&
        PondRouteVolume(i, j, r) == PondHfvVolume(i, j, r)) {
      ++same;
    }
  }
  if (same == PondHfvInputRows(i, j)) return;
  kept.replaced = true;
  kept.rows = PondHfvInputRows(i, j);
  for (long r = 1; r <= kLevelTableRows; ++r) {
    kept.level.push_back(PondHfvLevel(i, j, r));
    kept.area.push_back(PondHfvArea(i, j, r));
    kept.volume.push_back(PondHfvVolume(i, j, r));
  }
  // The entered table holds 100 rows; a longer routing table is cut there.
  const long hqv = std::clamp<long>(PondHqvRowCount(i, j), 0, kLevelTableRows);
  PondHfvInputRows(i, j) = static_cast<vb::Integer>(hqv);
  for (long r = 1; r <= hqv; ++r) {
    PondHfvLevel(i, j, r) = PondRouteLevel(i, j, r);
    PondHfvArea(i, j, r) = PondRouteArea(i, j, r);
    PondHfvVolume(i, j, r) = PondRouteVolume(i, j, r);
  }
}

void GiveBackLevelTables(SaveState& st) {
  for (long i = 1; i <= kMaxStages; ++i) {
    for (long j = 1; j <= kMaxPondsPerStage; ++j) {
      KeptLevelTable& kept = st.kept[i][j];
      if (!kept.replaced || !PondHfvLevel.Contains(i, j, 1)) continue;
      PondHfvInputRows(i, j) = kept.rows;
      for (long r = 1; r <= kLevelTableRows; ++r) {
        PondHfvLevel(i, j, r) = kept.level[static_cast<std::size_t>(r - 1)];
        PondHfvArea(i, j, r) = kept.area[static_cast<std::size_t>(r - 1)];
        PondHfvVolume(i, j, r) = kept.volume[static_cast<std::size_t>(r - 1)];
      }
      kept = KeptLevelTable();
    }
  }
}

// A whole number that fits the target type, or nothing (a zero divisor, an overflow).
template <typename T>
std::optional<T> WholeFitting(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double w = std::floor(value);
  if (w < static_cast<double>(std::numeric_limits<T>::min()) ||
      w > static_cast<double>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(w);
}

void PrepareCurrentPond(SaveState& st) {
  const long s = CurrentStage;
  const long c = CurrentColumn;
  st.fileStepCount = SavedStepCount(s, c, PondStepCount(s, c));
  // The pitch as the calculation gives it, so that a save the menu follows with a calculation
  // writes what the next save writes.
  if (const vb::Single pitch = DischargePitchOfOption(LevelPitchOption); pitch != 0) PondDischargePitch(s, c) = pitch;
  const long r = PondHfvRecalcRows(s, c) != 0 ? PondHfvRecalcRows(s, c) : PondHfvInputRows(s, c);
  if (PondDischargePitch(s, c) != 0 && (st.lateral || PondCaseCount(s, c) != 0) &&
      PondWorkLevel.Contains(s, c, r)) {
    if (auto n = WholeFitting<vb::Integer>(
            (PondWorkLevel(s, c, r) + 0.5 - PondWorkLevel(s, c, 1)) / PondDischargePitch(s, c) +
            0.5)) {
      PondDischargeLevelSteps(s, c) = *n;
    }
  }
  PondHfvRecalcRowsPlusOne(s, c) =
      static_cast<vb::Integer>(std::min<int>(PondHfvRecalcRows(s, c) + 1, 32767));
}

void WriteNetworkTrailer() {
  const long n = Stages();
  const vb::Single finalVersion = PondDataVersion(n, 1);
  for (long i = 1; i <= n; ++i) {
    for (long p = 1; p <= 10; ++p) WriteDataLine(kDataSlot, {PondPresent(i, p)});
    const long ponds = PondsOfStage(i);
    for (long j = 1; j <= ponds; ++j) WriteDataLine(kDataSlot, {PondPositionOfIndex(i, j)});
    for (long p = 1; p <= 10; ++p) WriteDataLine(kDataSlot, {PondIndexAtPosition(i, p)});
    for (long j = 1; j <= ponds; ++j) {
      WriteDataLine(kDataSlot, {PondFacilityType(i, j), PondFloodName(i, j), PondFileNames(i, j),
                                PondNetworkInflow(i, j), PondNetworkDischarge(i, j),
                                PondNetworkInfiltration(i, j),
                                PondDownstreamArrivalMinutes(i, j)});
      if (!AtLeast(finalVersion, 3.2f)) continue;
      WriteDataLine(kDataSlot, {PondHydroFileOutput(i, j), PondHydroOutputEndMinutes(i, j),
                                PondAdoptedCase(i, j)});
      const long m = std::clamp<long>(PondOutletCount(i, j), 0, kFacilitySlots);
      for (long k = 1; k <= m; ++k) WriteDataLine(kDataSlot, {PondHydroOutputItems(i, j, k)});
      // Items beyond the eleven slots (ten outlets) do not exist and count as 0.
      auto item = [&](long k) -> int { return k <= kFacilitySlots ? PondHydroOutputItems(i, j, k) : 0; };
      WriteDataLine(kDataSlot, {static_cast<vb::Integer>(10 * item(m + 1) + item(m + 2))});
    }
  }
  WriteDataLine(kDataSlot, {LastSimpleVolume, LastArrivalTime, LastSedimentVolume, LastInletShape,
                            LastSpillwayAdoptedNo});
  if (AtLeast(finalVersion, 3.3f)) {
    vb::Single target = 1;
    WriteSimpleMethodSection(target);
    WriteArrivalTimeSection(target);
    WriteOrificeSection(target);
    WriteSedimentSection();
    WriteOverflowStructureSection(target);
    WriteProbabilityRainSection(target);
    WriteFormulaMergeInputs(target);
    WriteFormulaUnitConversionInputs(target);
    WriteInfiltrationSection(target);
    WriteDataLine(kDataSlot, {GraphUseGivenScale, GraphMaxHours, GraphMaxRainfall, GraphMinLevel,
                              GraphMaxLevel, GraphMaxDischarge});
  }
  if (AtLeast(finalVersion, 3.4f)) WriteDataLine(kDataSlot, {PrintStartNumber});
  if (AtLeast(finalVersion, 3.51f)) WriteDataLine(kDataSlot, {PrintFirstNumberedPage});
  if (AtLeast(finalVersion, 3.52f)) WriteDataLine(kDataSlot, {PageNumberStyle, PageNumberPosition});
}

void WriteWholeFile(const vb::String& path) {
  OpenDataFile(kDataSlot, path, DataFileMode::Output);
  if (CalcContext == 100) {
    const long n = Stages();
    WriteDataLine(kDataSlot, {StageCount, kAllData, MaxColumns, AutoHydroOption, TimeStepMinutes});
    for (long i = 1; i <= n; ++i) {
      CurrentStage = static_cast<vb::Integer>(i);
      WriteDataLine(kDataSlot, {StagePondCount(i)});
      if (n == 2 && AutoHydroOption == 2 && i == 1) continue;  // given as hydrograph files
      const long ponds = PondsOfStage(i);
      for (long j = 1; j <= ponds; ++j) {
        CurrentColumn = static_cast<vb::Integer>(j);
        WritePondBody();
      }
    }
    WriteNetworkTrailer();
  } else {
    WriteDataLine(kDataSlot, {vb::Integer{1}, kPondData, TimeStepMinutes});
    WritePondBody();
  }
  CloseDataFile(kDataSlot);
}

// Writes with the file's step count in the current pond's place, and gives the pond its own count
// back however the writing ends (a negative count is written and kept as 0).
template <class F>
void WriteFileStepCount(const SaveState& st, F write) {
  const long s = st.startStage, c = st.startColumn;
  const vb::Long own = std::max<vb::Long>(PondStepCount(s, c), 0);
  PondStepCount(s, c) = st.fileStepCount;
  try {
    write();
  } catch (...) {
    PondStepCount(s, c) = own;
    throw;
  }
  PondStepCount(s, c) = own;
}

}  // namespace

// The step count a save writes for a pond: the cut-off of its hydrograph, or for a lateral pond
// without outlets the count of its inflow. A zero step keeps the given count. It comes from the
// duration as the file carries it, so that reading the file back derives the same count, and from
// the data alone, so that a run that counts at least to it covers the whole flood fresh and reopened.
vb::Long SavedStepCount(long s, long c, vb::Long given) {
  vb::Long steps = given;
  const double hours = DataSingleAsWritten(PondRainDurationHours(s, c));
  const double d = hours >= 24 ? hours : 24.0;
  if (TimeStepMinutes > 0) {
    if (auto n = WholeFitting<vb::Long>(5.0 * CutOffMultiple * d * 60.0 / TimeStepMinutes)) {
      if (*n < std::numeric_limits<vb::Long>::max()) steps = *n + 1;
    }
  }
  if (IsLateralPond(s, c) && PondHasOutlets(s, c) == 2) {
    if (PondChannelInflowMethod(s, c) == 1) {
      if (PondRainWaveform(s, c) == 5) {
        steps = PondRecordedRainRows(s, c);
      } else if (PondArrivalTime(s, c) > 0) {
        if (auto n = WholeFitting<vb::Long>(hours * 60.0 / PondArrivalTime(s, c) + 0.99)) {
          steps = *n + (PondRainWaveform(s, c) == 3 ? 10 : 0);
        }
      }
    } else if (PondChannelInflowMethod(s, c) == 2) {
      steps = PondChannelInflowCount.Contains(s, c) ? PondChannelInflowCount(s, c) : vb::Integer{0};
    }
  }
  return steps;
}

bool SaveProjectFile(vb::String& path, const std::function<void(const vb::String&)>& setCaption) {
  if (path.empty()) return false;
  SaveState st;
  st.startStage = CurrentStage;
  st.startColumn = CurrentColumn;
  const long s0 = CurrentStage;
  const long c0 = CurrentColumn;
  if (!PondDesignKind.Contains(s0, c0)) {
    UiBeep();
    return false;
  }
  const vb::Integer kind = PondDesignKind(s0, c0);
  st.lateral = IsLateralPond(s0, c0);

  if (SaveAutoCalcResults == 1) {
    const long n = Stages();
    for (long i = 1; i <= n; ++i) {
      for (long j = 1; j <= PondsOfStage(i); ++j) {
        CopyAutoResultFacilities(i, j);
        ReplaceLevelTable(i, j, st.kept[i][j]);
      }
    }
  }
  if (Stages() == 1) PondFileNames(1, 1) = path;
  SplitPathIntoFolderAndName(path);
  LastFolder = PathHead;
  LastFileName = PathTail;
  // The record only helps the next file dialog: a save goes on without it.
  try {
    SaveLastFolder();
  } catch (const vb::RuntimeError&) {
  }
  PrepareCurrentPond(st);
  // The lateral block carries the inflow's last row, which only the calculation derives: a pond
  // saved before its first calculation (the save screen of the input chain) carries it as a
  // reopened, computed pond does, so saving twice without a change gives the same bytes.
  if (st.lateral && (kind == 11 || kind == 12) && PondChannelInflowMethod(s0, c0) == 1 &&
      ProjectServices().buildPondInflow)
    ProjectServices().buildPondInflow();

  // Up to a hundred attempts; every one is the user's choice.
  for (int attempt = 0; attempt < 100; ++attempt) {
    try {
      WriteFileStepCount(st, [&] { WriteWholeFile(path); });
      if (CalcContext == 100) {
        SavedPrintStartNumber = PrintStartNumber;
        SavedPrintFirstNumberedPage = PrintFirstNumberedPage;
        SavedPageNumberStyle = PageNumberStyle;
        SavedPageNumberPosition = PageNumberPosition;
      }
      CurrentStage = st.startStage;
      CurrentColumn = st.startColumn;
      WindowCaption = InputTitle + "  " + LastFileName;
      if (setCaption) setCaption(WindowCaption);
      if (SaveAutoCalcResults == 1) {
        PondAutoCalcState(s0, c0) = 1;
        PondAutoCalcMenuFlags(s0, c0, 1) = 1;
        for (long k = 2; k <= 4; ++k) PondAutoCalcMenuFlags(s0, c0, k) = 0;
        AutoCalcResultShown = 0;
        GiveBackLevelTables(st);
      }
      return true;
    } catch (const std::exception&) {
      // The old file stays as it was; nothing half-written replaces it.
      AbandonDataFile(kDataSlot);
      UiBeep();
      if (!UiQuestion(kSaveFailedQuestion, kMessageTitle)) break;
    }
  }
  // Not saved: the pond indices and the user's own level tables come back.
  CurrentStage = st.startStage;
  CurrentColumn = st.startColumn;
  GiveBackLevelTables(st);
  return false;
}

// ---------------------------------------------------------------- reading

namespace {

vb::String EndingOf(const vb::String& path) { return vb::Right(path, 3); }

// Extension of the file name in small letters ("" when it has none).
vb::String ExtensionOf(const vb::String& path) {
  const vb::String head = PathHead, tail = PathTail;
  SplitPathAtExtension(path);
  const vb::String ext = vb::LCase(PathTail);
  const bool hasDot = !PathHead.empty();
  PathHead = head;
  PathTail = tail;
  return hasDot ? ext : vb::String();
}

// A pond's file as a project names it, in the project's folder. The project may spell it in other
// letters' case than the folder does: the file there is the one the pages show and the saves write.
vb::String Relocated(const vb::String& name) { return vb::FindStoredFile(LastFolder + vb::LastPathElement(name)); }

void ReadPondLine(long i, long j) {
  LineStarts();
  PondFacilityType(i, j) = ReadDataField<vb::Integer>(kDataSlot);
  PondFloodName(i, j) = ReadDataField<vb::String>(kDataSlot);
  PondFileNames(i, j) = ReadDataField<vb::String>(kDataSlot);
  // Network values of ponds beyond the arrays of an old file are shown again after a calculation.
  SetIfPresent(PondNetworkInflow, ReadDataField<vb::Double>(kDataSlot), i, j);
  SetIfPresent(PondNetworkDischarge, ReadDataField<vb::Double>(kDataSlot), i, j);
  SetIfPresent(PondNetworkInfiltration, ReadDataField<vb::Double>(kDataSlot), i, j);
  PondDownstreamArrivalMinutes(i, j) = ReadDataField<vb::Single>(kDataSlot);
  LineEnds();
  PondFileNames(i, j) = Relocated(PondFileNames(i, j));
}

void ReadSummaryLine() {
  LineStarts();
  ReadDataField(kDataSlot, LastSimpleVolume);
  ReadDataField(kDataSlot, LastArrivalTime);
  ReadDataField(kDataSlot, LastSedimentVolume);
  ReadDataField(kDataSlot, LastInletShape);
  ReadDataField(kDataSlot, LastSpillwayAdoptedNo);
  LineEnds();
}

// One whole line of one value.
template <typename T>
void ReadValueLine(T& out) {
  LineStarts();
  ReadDataField(kDataSlot, out);
  LineEnds();
}

// Places the upstream ponds of an old file around the middle position of stage 1.
void BuildOldLayout(long u) {
  if (u == 0) {
    StageCount = 1;
    StagePondCount(1) = 1;
    PondPositionOfIndex(1, 1) = 5;
    PondIndexAtPosition(1, 5) = 1;
    PondPresent(1, 5) = 1;
    return;
  }
  StageCount = 2;
  StagePondCount(1) = static_cast<vb::Integer>(u);
  StagePondCount(2) = 1;
  long p = 5;
  for (long j = 1; j <= u; ++j) {
    p += (j % 2 == 0 ? 1 : -1) * (j - 1);
    PondPositionOfIndex(1, j) = static_cast<vb::Integer>(p);
    PondIndexAtPosition(1, p) = static_cast<vb::Integer>(j);
    PondPresent(1, p) = 1;
  }
  PondPositionOfIndex(2, 1) = 5;
  PondIndexAtPosition(2, 5) = 1;
  PondPresent(2, 5) = 1;
}

// True when the position tables of stage i place its ponds 1..ponds each at one position, the
// two tables agreeing, and the centre position holds a pond, as the network editor lays them out.
bool StageLayoutHolds(long i, long ponds) {
  long present = 0;
  for (long p = 1; p <= 10; ++p) present += PondPresent(i, p);
  if (present != ponds || (ponds > 0 && PondPresent(i, 5) != 1)) return false;
  for (long j = 1; j <= ponds; ++j) {
    const long p = PondPositionOfIndex(i, j);
    if (p < 1 || p > 10 || PondPresent(i, p) != 1 || PondIndexAtPosition(i, p) != j) return false;
  }
  return true;
}

// Lays the ponds of stage i out as the network editor does: the positions filled from the centre
// outwards (5, 6, 4, 7, ...), the ponds numbered from left to right. Only the diagram's places
// change; every pond keeps its number and its data.
void LayStageOutFromTheCentre(long i, long ponds) {
  bool taken[11] = {};
  long p = 5;
  for (long k = 1; k <= ponds && k <= 10; ++k) {
    if (k > 1) p += (k % 2 == 0 ? 1 : -1) * (k - 1);
    taken[p] = true;
  }
  long j = 0;
  for (long q = 1; q <= 10; ++q) {
    PondPresent(i, q) = taken[q] ? 1 : 0;
    PondIndexAtPosition(i, q) = 0;
    if (!taken[q]) continue;
    ++j;
    PondIndexAtPosition(i, q) = static_cast<vb::Integer>(j);
    PondPositionOfIndex(i, j) = static_cast<vb::Integer>(q);
  }
  for (long k = j + 1; k <= 10; ++k) PondPositionOfIndex(i, k) = 0;
}

void ReadCurrentTrailer(const vb::String& path, vb::Single finalVersion) {
  const long n = Stages();
  for (long i = 1; i <= n; ++i) {
    auto valueLine = [](long lower, long upper) {
      vb::Integer v = 0;
      ReadValueLine(v);
      return static_cast<vb::Integer>(Checked(v, lower, upper));
    };
    for (long p = 1; p <= 10; ++p) PondPresent(i, p) = valueLine(0, 1);
    const long ponds = PondsOfStage(i);
    for (long j = 1; j <= ponds; ++j) PondPositionOfIndex(i, j) = valueLine(0, 10);
    for (long p = 1; p <= 10; ++p) PondIndexAtPosition(i, p) = valueLine(0, 10);
    // A layout that does not hold would make the main window's network differ from the ponds the
    // arrays were sized for.
    if (!StageLayoutHolds(i, ponds)) LayStageOutFromTheCentre(i, ponds);
    for (long j = 1; j <= ponds; ++j) {
      ReadPondLine(i, j);
      if (AtLeast(finalVersion, 3.2f)) {
        LineStarts();
        ReadDataField(kDataSlot, PondHydroFileOutput(i, j));
        ReadDataField(kDataSlot, PondHydroOutputEndMinutes(i, j));
        ReadDataField(kDataSlot, PondAdoptedCase(i, j));
        LineEnds();
        const long m = Checked(PondOutletCount(i, j), 0, kFacilitySlots - 1);
        for (long k = 1; k <= m; ++k) ReadValueLine(PondHydroOutputItems(i, j, k));
        vb::Integer items = 0;
        ReadValueLine(items);
        const vb::Integer x = static_cast<vb::Integer>(Checked(items, 0, 32767));
        // 0 is what the writer gives for two items that were never set: both stay 0.
        vb::Integer first = x, second = x == 0 ? vb::Integer{0} : vb::Integer{2};
        if (x >= 10) {
          second = static_cast<vb::Integer>(x % 10);
          first = static_cast<vb::Integer>((x - x % 10) / 10);
        }
        SetIfPresent(PondHydroOutputItems, first, i, j, m + 1);
        SetIfPresent(PondHydroOutputItems, second, i, j, m + 2);
      }
    }
    if (n == 1) PondFileNames(1, 1) = path;
  }
  ReadSummaryLine();
  if (AtLeast(finalVersion, 3.3f)) {
    vb::Single target = 1;
    // Each section of a tool starts on a line of its own: one that ends inside a line was read
    // shifted.
    for (auto* section : {ReadSimpleMethodSection, ReadArrivalTimeSection, ReadOrificeSection}) {
      LineStarts();
      section(target);
    }
    LineStarts();
    ReadSedimentSection();
    for (auto* section : {ReadOverflowStructureSection, ReadProbabilityRainSection, ReadFormulaMergeInputs,
                          ReadFormulaUnitConversionInputs, ReadInfiltrationSection}) {
      LineStarts();
      section(target);
    }
    LineStarts();
    ReadDataField(kDataSlot, GraphUseGivenScale);
    ReadDataField(kDataSlot, GraphMaxHours);
    ReadDataField(kDataSlot, GraphMaxRainfall);
    ReadDataField(kDataSlot, GraphMinLevel);
    ReadDataField(kDataSlot, GraphMaxLevel);
    ReadDataField(kDataSlot, GraphMaxDischarge);
    LineEnds();
  }
  if (AtLeast(finalVersion, 3.4f)) ReadValueLine(PrintStartNumber);
  if (AtLeast(finalVersion, 3.51f)) ReadValueLine(PrintFirstNumberedPage);
  if (AtLeast(finalVersion, 3.52f)) {
    LineStarts();
    ReadDataField(kDataSlot, PageNumberStyle);
    ReadDataField(kDataSlot, PageNumberPosition);
    LineEnds();
  }
  FileEnds();
  for (vb::Integer* v : {&PrintStartNumber, &PrintFirstNumberedPage, &PageNumberStyle, &PageNumberPosition}) {
    if (*v == 0) *v = 1;
  }
}

void ReadTrailer(const vb::String& path, vb::Single v) {
  PondPresent.Clear();
  PondPositionOfIndex.Clear();
  PondIndexAtPosition.Clear();
  if (AtLeast(v, 3.1f)) {
    ReadCurrentTrailer(path, PondDataVersion(Stages(), 1));
    return;
  }
  if (AtLeast(v, 2.9f)) {
    vb::Integer upstream = 0;
    ReadValueLine(upstream);
    const long u = Checked(upstream, 0, kMaxPondsPerStage);
    BuildOldLayout(u);
    if (u == 0) {
      ReadPondLine(1, 1);
    } else {
      ReadPondLine(2, 1);
      for (long j = 1; j <= u; ++j) ReadPondLine(1, j);
    }
    ReadSummaryLine();
    FileEnds();
    return;
  }
  const long u = Checked(LegacyUpstreamPondCount, 0, kMaxPondsPerStage);
  BuildOldLayout(u);
  // The project file belongs to the final pond: (2, 1) below its upstream ponds, else (1, 1).
  if (u == 0) {
    PondFileNames(1, 1) = path;
  } else {
    PondFileNames(2, 1) = path;
  }
  for (long j = 1; j <= u; ++j) {
    PondFloodName(1, j) = LateralFloodName(j);
    vb::String name = Relocated(LegacyUpstreamPondNames(j));
    if (AutoHydroOption == 1) {
      const vb::String head = PathHead, tail = PathTail;
      SplitPathAtExtension(name);
      name = vb::FindStoredFile(PathHead.empty() ? name + ".dat" : PathHead + "dat");
      PathHead = head;
      PathTail = tail;
    }
    PondFileNames(1, j) = name;
    PondDownstreamArrivalMinutes(1, j) = LegacyUpstreamTravelTimes(j);
  }
  CurrentFacilityType = 4;
}

// Grows the step dimension of an array, contents kept (bounds come from UsableSteps).
template <typename T, int R>
void GrowStepsTo(vb::Array<T, R>& a, long bound) {
  if (!a.IsDimensioned() || a.UBound(R) >= bound) return;
  a.ReDimPreserve(bound);
}

void SizeStepArrays() {
  const long n = Stages();
  bool multiCase = false;
  for (long i = 1; i <= n; ++i) {
    for (long j = 1; j <= PondsOfStage(i); ++j) {
      if (PondStepCount(i, j) < 0) WrongKind();
      const long steps = UsableSteps(PondStepCount(i, j));
      GrowStepsTo(PondGivenInflowSeries, 2 * steps);
      GrowStepsTo(PondGivenHydrograph, 2 * steps);
      GrowStepsTo(StageGivenInflowTotal, steps);
      if (PondCaseCount(i, j) > 1) multiCase = true;
    }
  }
  NetworkHasMultiCasePonds = (n > 1 && multiCase) ? 1 : 2;
}

// The given hydrographs of the first stage, read from their files beside the project.
void ReadFirstStageHydrographs(vb::String& failedPath) {
  const long steps = UsableSteps(PondStepCount(CurrentStage, CurrentColumn));
  vb::Single lastStep = 0;
  for (long j = 1; j <= PondsOfStage(1); ++j) {
    const vb::String name = vb::LastPathElement(PondFileNames(1, j));
    if (name.empty()) continue;
    failedPath = LastFolder + name;
    OpenDataFile(kDataSlot, failedPath, DataFileMode::Input);
    ReadDataField(kDataSlot, PondFloodName(1, j));
    const vb::Long count = ReadDataField<vb::Long>(kDataSlot);
    const vb::Single step = ReadDataField<vb::Single>(kDataSlot);
    if (count < 0 || count > kMaxCalculationSteps) WrongKind();
    // No step at all leaves the calculation's step; any other must be one the step field takes.
    if (step > 0) CheckedTimeStep(step);
    PondGivenHydrographCount(1, j) = count;
    PondStepCount(1, j) = count;
    GrowStepsTo(PondGivenHydrograph, std::max<long>(steps, count));
    GrowStepsTo(PondGivenInflowSeries, std::max<long>(steps, count));
    for (long k = 1; k <= steps; ++k) {
      if (k > count) {
        PondGivenHydrograph(1, j, k) = 0;
      } else if (!AtEndOfData(kDataSlot)) {
        ReadDataField(kDataSlot, PondGivenHydrograph(1, j, k));
      }
      PondGivenInflowSeries(1, j, k) = PondGivenHydrograph(1, j, k);
    }
    CloseDataFile(kDataSlot);
    lastStep = step;
  }
  failedPath.clear();
  // The given hydrographs are sampled at their own step: the calculation takes it over.
  if (lastStep > 0) TimeStepMinutes = lastStep;
  if (ProjectServices().findDividingTimeStep) ProjectServices().findDividingTimeStep();
}

// A pond file opened as a project is a network of that one pond, at the middle of stage 1.
void MakeSinglePondNetwork(const vb::String& path) {
  StageCount = 1;
  MaxColumns = 1;
  StagePondCount.Clear();
  for (auto* table : {&PondPresent, &PondIndexAtPosition, &PondPositionOfIndex, &PondFacilityType, &PondCombinedUse,
                      &PrintPondSelected}) {
    table->Clear();
  }
  PondFileNames.Clear();
  PondFileTitles.Clear();
  PondFloodName.Clear();
  PondDownstreamArrivalMinutes.Clear();
  BuildOldLayout(0);
  CurrentStage = 1;
  CurrentColumn = 1;
  DimensionPondArrays();
  PondFileNames(1, 1) = path;
}

void ShowNotFloodData(const vb::String& path) {
  UiMessage("'" + path + "'は､" + kLineBreak + kNotFloodData);
}

}  // namespace

void LoadProjectFile(vb::String& path) {
  const vb::String ending = EndingOf(path);
  // A stored or typed name may differ in case from the file on disk: the file read is the file
  // the caller's name, the pond's file name and every later save then stand for.
  path = vb::FindStoredFile(path);
  // The reader finds the pond files of a project beside it through the last folder; a refused
  // file leaves the last name and folder, and their record, as they were.
  record_io::Rollback lastFile(LastFolder, LastFileName, PreviousDataFileName);
  SplitPathIntoFolderAndName(path);
  LastFolder = PathHead;
  LastFileName = PathTail;
  PreviousDataFileName = path;
  CurrentCase = 0;

  if (ending == "CSV" || ending == "rid" || ending == "fut" || ending == "ukn" || ending == "usi") {
    UiMessage("'" + LastFileName + "'は" + kLineBreak + "対象データではありません");
    DataErrorState = 2;
    return;
  }

  // From here a refusal puts the data back as they were.
  const ModelBackup backup;
  bool trailerRead = false;
  auto refuse = [&](vb::Integer state) {
    AbandonDataFile(kDataSlot);
    backup.Restore();
    DataErrorState = state;
  };

  // Every read starts from a fresh program's values of what a file sets. A pond read into the
  // network empties its own cell, as a network dimensioned anew holds it, and keeps the network's
  // step and trailer (and the choices made for its outlets when it is the cell's own file read
  // again); a whole file replaces the network, whose arrays the reading dimensions anew.
  // The ponds of an old project, read one by one after it, keep what the project gave.
  StartFromFreshDataValues(CalcContext == 100 && ReadingOldProjectPonds == 0);
  if (CalcContext != 100) {
    const bool ownFile = PondFileNames.Contains(CurrentStage, CurrentColumn) &&
                         vb::IsSameFile(PondFileNames(CurrentStage, CurrentColumn), path);
    // with the hand-over off, the first stage's hydrographs are the network's, given by their files
    ClearPondRecord(CurrentStage, CurrentColumn, ownFile, AutoHydroOption == 1);
    ClearPondForReading();
  }
  if (DrawingOnPrinter == 0) {
    for (long k = 1; k <= 10; ++k) PrintChapterFlags(k) = 0;
  }
  GraphMaxHours = 0;
  GraphMaxRainfall = 0;
  GraphMaxLevel = 0;
  ZeroIfPresent(PondAutoTableAdjusted, CurrentStage, CurrentColumn);

  if (ending == "hdg") {
    UiBeep();
    UiMessage("'" + path + "'は､" + kLineBreak + "総合計算のための流出ハイドロデータです");
    refuse(1);
    return;
  }
  if (path.empty()) {
    refuse(1);
    return;
  }
  if (!vb::FileExists(vb::FindStoredFile(path))) {
    ShowNotFloodData(path);
    refuse(1);
    return;
  }
  if (LastFileName.empty()) {
    refuse(1);
    return;
  }

  const vb::Integer startStage = CurrentStage, startColumn = CurrentColumn;
  vb::Integer restoreStage = startStage, restoreColumn = startColumn;
  bool optionAccepted = false;
  bool single = false;
  bool imported = false;
  PondBodyReadFrame frame;
  frame.fileName = path;
  std::vector<std::pair<vb::Integer, vb::Integer>> bodiesRead;
  try {
    OpenDataFile(kDataSlot, path, DataFileMode::Input);
    const vb::Single h1 = ReadDataField<vb::Single>(kDataSlot);
    const vb::String h2 = ReadDataField<vb::String>(kDataSlot);
    frame.headerKind = h2;
    if (h1 == 0 && DesignMode != 1) {
      UiBeep();
      AbandonDataFile(kDataSlot);
      UiMessage("厳密解法のデータではありません");
      refuse(2);
      return;
    }
    if (h2 == kAllData && CalcContext == 11) {
      UiBeep();
      AbandonDataFile(kDataSlot);
      UiMessage("全データファイル'.trv'のデータは読み込めません");
      refuse(1);
      return;
    }
    if (h2 == kAllData && CalcContext == 100) {
      // The stage count and widest stage address every per-pond array.
      CheckedWhole(h1, 1, kMaxStages);
      const vb::Integer columns =
          static_cast<vb::Integer>(Checked(ReadDataField<vb::Integer>(kDataSlot), 1, kMaxPondsPerStage));
      ReadDataField(kDataSlot, FileAutoHydroOption);
      MaxColumns = columns;
      const vb::String ext = ExtensionOf(path);
      if ((ext == "trv" || ext == "trm") && AutoHydroOption != FileAutoHydroOption) {
        const vb::String a = FileAutoHydroOption == 1 ? "有" : "無";
        const vb::String b = FileAutoHydroOption == 1 ? "無" : "有";
        UiBeep();
        const bool yes = UiQuestion("ﾊｲﾄﾞﾛ自動計算が" + a + "のデータで､" + "計算ｵﾌﾟｼｮﾝが" + b +
                                        "になっています｡" + "\r" + "計算ｵﾌﾟｼｮﾝを" + a + "に変更しますか｡",
                                    kMessageTitle);
        if (!yes) {
          // Declined: nothing of the file is taken, and the caller hears it.
          refuse(2);
          return;
        }
        // The settings record is rewritten once the file has been read: a refused file leaves it.
        AutoHydroOption = FileAutoHydroOption;
        optionAccepted = true;
      }
      if (h1 == 1) PondFileNames(1, 1) = path;
      StageCount = h1;
      DimensionPondArrays();
      TimeStepMinutes = CheckedTimeStep(ReadDataField<vb::Single>(kDataSlot));
    } else if (h2 == kAllData) {
      ReadDataField<vb::Integer>(kDataSlot);
      ReadDataField<vb::Integer>(kDataSlot);
      ReadDataField<vb::Single>(kDataSlot);
    } else if (h2 == kPondData) {
      const vb::Single fileStep = ReadDataField<vb::Single>(kDataSlot);
      if (CalcContext == 100) {
        MakeSinglePondNetwork(path);
        TimeStepMinutes = CheckedTimeStep(fileStep);
        restoreStage = restoreColumn = 1;
      }
      single = true;
    } else {
      CloseDataFile(kDataSlot);
      OpenDataFile(kDataSlot, path, DataFileMode::Input);
      frame.headerless = true;
      if (CalcContext == 100 && ReadingOldProjectPonds == 0) {
        MakeSinglePondNetwork(path);
        restoreStage = restoreColumn = 1;
      }
      single = true;
    }
    if (!frame.headerless) LineEnds();

    if (single) {
      bodiesRead.emplace_back(CurrentStage, CurrentColumn);
      const PondBodyReadResult r = ReadPondBody(frame);
      if (r == PondBodyReadResult::Refused) {
        const vb::Integer state = DataErrorState;
        refuse(state != 0 ? state : 1);
        return;
      }
      imported = r == PondBodyReadResult::LegacyImported;
      // A pond file ends with its body's last line.
      if (!imported) FileEnds();
    } else {
      const long n = Stages();
      for (long i = 1; i <= n; ++i) {
        CurrentStage = static_cast<vb::Integer>(i);
        // The final stage holds the pond whose version rules the trailer: it cannot be empty.
        LineStarts();
        StagePondCount(i) =
            static_cast<vb::Integer>(Checked(ReadDataField<vb::Integer>(kDataSlot), i == n ? 1 : 0, MaxColumns));
        LineEnds();
        if (n == 2 && AutoHydroOption == 2 && i == 1) {
          restoreStage = 2;
          restoreColumn = 1;
          continue;
        }
        for (long j = 1; j <= StagePondCount(i); ++j) {
          CurrentColumn = static_cast<vb::Integer>(j);
          if (ReadPondBody(frame) == PondBodyReadResult::Refused) {
            const vb::Integer state = DataErrorState;
            refuse(state != 0 ? state : 1);
            return;
          }
          bodiesRead.emplace_back(CurrentStage, CurrentColumn);
        }
      }
      CurrentStage = restoreStage;
      CurrentColumn = restoreColumn;
      if (CalcContext == 100 && ReadingOldProjectPonds == 0) {
        ReadTrailer(path, PondDataVersion(restoreStage, restoreColumn));
        trailerRead = true;
      }
    }
    if (DataFileIsOpen(kDataSlot)) CloseDataFile(kDataSlot);
  } catch (const std::exception&) {
    AbandonDataFile(kDataSlot);
    UiBeep();
    ShowNotFloodData(path);
    refuse(1);
    return;
  }

  for (const auto& [i, j] : bodiesRead) ApplyGuidelineFacilityInfiltration(i, j);
  CurrentStage = restoreStage;
  CurrentColumn = restoreColumn;
  if (imported) {
    // The imported file is saved as a pond file: its own name with the ending "dat" (the file of
    // that name in any letters' case).
    path = vb::FindStoredFile(PathWithDatEnding(path));
  }
  const vb::Single v = PondDataVersion.Contains(restoreStage, restoreColumn)
                           ? PondDataVersion(restoreStage, restoreColumn)
                           : vb::Single{0};
  vb::String failedPath;
  try {
    if (!(v < 3.1f && CalcContext == 100 && ReadingOldProjectPonds == 0)) SizeStepArrays();
    CurrentStage = restoreStage;
    CurrentColumn = restoreColumn;
    if (AutoHydroOption == 2 && CurrentStage == 2) ReadFirstStageHydrographs(failedPath);
    // A number no file can carry (an old value scaled past the Single range) would be saved as
    // "1.#INF" and come back as 1.
    if (!ModelValuesAreFinite()) WrongKind();
  } catch (const std::exception&) {
    AbandonDataFile(kDataSlot);
    UiBeep();
    ShowNotFloodData(failedPath.empty() ? path : failedPath);
    refuse(1);
    return;
  }
  CurrentStage = restoreStage;
  CurrentColumn = restoreColumn;
  // The trailer's simple-method record is the simple method's data now.
  if (trailerRead) ForgetWhatTheSimpleRecordHasNoFieldFor();
  if (optionAccepted && ProjectServices().writeSettingsRecord) {
    try {
      ProjectServices().writeSettingsRecord();
    } catch (const std::exception&) {
    }
  }
  lastFile.Keep();
  // The record only helps the next file dialog: a read goes on without it.
  try {
    SaveLastFolder();
  } catch (const vb::RuntimeError&) {
  }
}

}  // namespace model
