// The same inputs give the same figures whatever was done before: every data file that computes is
// opened on the main window in a fresh process and fingerprinted (every per-pond array, the routing
// series of the pond routed last, the result work files the pages read and the bytes a save
// writes); after each history of the table the fingerprint must be the same bits. A file the open
// does not compute is checked for what applies to it (its refusal, the bytes its save writes, the
// figures of the window's calculation after the input chain), and its shard says what ran. One
// shard a file and mode, each in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_fixture.h"
#include "engine/channel_input_checks.h"
#include "engine/facility_grid.h"
#include "engine/outlet_facilities.h"
#include "engine/pond_calculation.h"
#include "engine/routing_globals.h"
#include "model/main_window_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/scratch_folder.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "ui/common/show_screen.h"
#include "ui/main/modelmenu.h"
#include "ui/options/zprintout.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "river/kadojoken.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/fileout.h"
#include "ui/pond/hfv.h"
#include "ui/pond/jiseki.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;
using ui::Modelmenu;
using ui::ModelmenuForm;

// One value as its bits, so that a difference in the last place shows.
template <class T>
std::string Bits(const T& v) {
  if constexpr (std::is_floating_point_v<T>) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + v + "\"";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(v);
  } else {
    std::ostringstream s;
    s << v;
    return s.str();
  }
}

struct Fingerprint {
  // name → the array's bounds and each element; a file → its bytes
  std::map<std::string, std::vector<std::string>> parts;
};

template <class T, int Rank>
void Take(Fingerprint& f, const std::string& name, const vb::Array<T, Rank>& kept) {
  std::vector<std::string>& out = f.parts[name];
  // the values in the runtime's order, first index fastest, whatever the array keeps them in
  vb::Array<T, Rank> copy;
  if (kept.GetLayout() != vb::Layout::FirstIndexFastest) {
    copy = kept;
    copy.SetLayout(vb::Layout::FirstIndexFastest);
  }
  const vb::Array<T, Rank>& a = kept.GetLayout() == vb::Layout::FirstIndexFastest ? kept : copy;
  // an array of nothing but empty values shows nothing, whether dimensioned or not
  if (!a.IsDimensioned() || std::all_of(a.Elements().begin(), a.Elements().end(), [](const T& v) { return v == T{}; })) {
    out.push_back("(empty)");
    return;
  }
  // Each value that is not empty, with its indices: an array dimensioned longer for a longer run
  // holds the same figures when the values beyond the run's end are empty.
  const std::vector<T>& values = a.Elements();
  for (size_t k = 0; k < values.size(); ++k) {
    if (values[k] == T{}) continue;
    std::string at = "(";
    size_t rest = k;
    for (int d = 1; d <= Rank; ++d) {
      const size_t count = static_cast<size_t>(a.UBound(d) - a.LBound(d) + 1);
      at += std::to_string(a.LBound(d) + static_cast<long>(rest % count)) + (d < Rank ? "," : ")");
      rest /= count;
    }
    out.push_back(at + " " + Bits(values[k]));
  }
}

// The lines of a file's bytes, so that a difference names its line.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The first difference of two fingerprints, and the names of the other parts that differ; empty
// when they are the same bits.
std::string FirstDifference(const Fingerprint& fresh, const Fingerprint& after) {
  std::string first, others;
  for (const auto& [name, values] : fresh.parts) {
    auto it = after.parts.find(name);
    std::string d;
    if (it == after.parts.end()) {
      d = name + ": missing";
    } else {
      const std::vector<std::string>& other = it->second;
      const size_t n = std::min(values.size(), other.size());
      for (size_t i = 0; i < n && d.empty(); ++i)
        if (values[i] != other[i]) d = name + " [" + std::to_string(i) + "]: fresh " + values[i] + ", after " + other[i];
      if (d.empty() && values.size() != other.size())
        d = name + ": " + std::to_string(values.size()) + " values fresh, " + std::to_string(other.size()) + " after";
    }
    if (d.empty()) continue;
    if (first.empty()) first = d;
    else others += (others.empty() ? "" : ", ") + name;
  }
  return others.empty() ? first : first + " (also " + others + ")";
}

struct DataFile {
  std::string name;
  int mode;  // DesignMode: 1 TARVO2, 2 TARVO1
};

std::string ShardName(const ::testing::TestParamInfo<DataFile>& info) {
  std::string n = info.param.name + (info.param.mode == 1 ? "_T2" : "_T1");
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

// Every data file of the fixtures that a main window opens, in the modes its kind belongs to.
std::vector<DataFile> DataFiles() {
  std::vector<DataFile> files;
  for (const auto& e : fs::directory_iterator(std::string(TARVO_TEST_DATA) + "/model")) {
    const std::string name = e.path().filename().string();
    const std::string ext = e.path().extension().string();
    if (ext != ".dat" && ext != ".trv" && ext != ".trm") continue;
    if (name.rfind("refuse_", 0) == 0 || name.rfind("river_", 0) == 0) continue;  // not ponds
    const bool lateral = name.rfind("lateral_", 0) == 0 || name.rfind("yoko_", 0) == 0;
    if (lateral || ext == ".dat") files.push_back({name, 1});
    if (!lateral) files.push_back({name, 2});
  }
  std::sort(files.begin(), files.end(), [](const DataFile& a, const DataFile& b) {
    return a.name != b.name ? a.name < b.name : a.mode < b.mode;
  });
  return files;
}

class CalculationHistory : public AppTest, public ::testing::WithParamInterface<DataFile> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ResetMainWindowState();
    model::DesignMode = GetParam().mode;
    data_ = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Data");
    saved_ = scratch_.MakeFolder("saved");
  }

  // A copy of a fixture in the data folder, opened from the file menu (which computes it).
  void OpenFile(vb::ScreenDriver& ui, ModelmenuForm& m, const std::string& name) {
    const fs::path copy = fs::path(data_) / name;
    if (!fs::exists(copy)) fs::copy_file(std::string(TARVO_TEST_DATA) + "/model/" + name, copy);
    ui.AnswerFile(copy.string());
    ui.ChooseMenu(m.mnuFileOpen);
  }

  // What the file's pond data write, as the save commands write it.
  std::string SavedBytes(const std::string& name) {
    const vb::Integer s0 = model::CurrentStage, c0 = model::CurrentColumn, context = model::CalcContext;
    model::CalcContext = 100;
    model::CurrentStage = static_cast<vb::Integer>(model::StageBound());
    model::CurrentColumn = 1;
    vb::String path = (fs::path(saved_) / name).string();
    const bool written = model::SaveProjectFile(path);
    model::CalcContext = context;
    model::CurrentStage = s0;
    model::CurrentColumn = c0;
    return written ? Slurp(path) : std::string("(not written)");
  }

  Fingerprint Take(const std::string& name) {
    Fingerprint f;
#define POND_ARRAY2(g, n, T) ::Take(f, #n, model::n);
#define POND_ARRAY3(g, n, T, a) ::Take(f, #n, model::n);
#define POND_ARRAY4(g, n, T, a, b) ::Take(f, #n, model::n);
#define POND_ARRAY5(g, n, T, a, b, c) ::Take(f, #n, model::n);
#define STAGE_ARRAY1(g, n, T, lower) ::Take(f, #n, model::n);
#define STAGE_ARRAY2(g, n, T, a) ::Take(f, #n, model::n);
#include "model/pond_arrays.def"
#include "model/pond_arrays_undef.inc"
    ::Take(f, "RouteOutflowItems", model::RouteOutflowItems);
    ::Take(f, "RouteLevelSeries", model::RouteLevelSeries);
    ::Take(f, "RouteAreaSeries", model::RouteAreaSeries);
    ::Take(f, "RouteStorageSeries", model::RouteStorageSeries);
    ::Take(f, "RouteOutflowSeries", engine::RouteOutflowSeries);
    f.parts["TimeStepMinutes"] = {Bits(model::TimeStepMinutes)};
    // the result work files the pages and the animation read
    for (const auto& e : fs::directory_iterator(scratch_ / "Documents/Norvan/TARVO-2/SystemData"))
      if (e.path().extension() == ".$$$") f.parts["work file " + e.path().filename().string()] = LinesOf(Slurp(e.path()));
    f.parts["saved " + name] = LinesOf(SavedBytes(name));
    return f;
  }

  std::string data_, saved_;
};

// The calculation the window runs on the return from a pond's input screens.
void Compute(vb::ScreenDriver& ui, ModelmenuForm&) {
  model::CalcContext = 12;
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
  ui::ShowScreen("Test");
}

// ---- a file read after others, on the window and on the pond screens ----

// Reads files into the final pond one after another as the pond screens do (the pond cell's
// ファイル読込 in TARVO1, the input start screen's and the file dialog's in TARVO2, where the
// window reads the pond's file again on the return) and returns to the window, which computes.
// The pond screens keep the network's step; it is the one given, before the last file is read.
void ReadOnPondScreens(vb::ScreenDriver& ui, const std::string& folder, const std::vector<std::string>& names,
                       vb::Single step) {
  const vb::Integer context = model::DesignMode == 1 ? 14 : 11;
  model::CurrentStage = static_cast<vb::Integer>(model::StageBound());
  model::CurrentColumn = 1;
  for (const std::string& name : names) {
    const fs::path copy = fs::path(folder) / name;
    if (!fs::exists(copy)) fs::copy_file(std::string(TARVO_TEST_DATA) + "/model/" + name, copy);
    if (&name == &names.back()) model::TimeStepMinutes = step;
    model::CalcContext = context;
    model::DataErrorState = 0;
    vb::String path = copy.string();
    model::LoadProjectFile(path);
    if (model::DataErrorState == 0) model::PondFileNames(model::CurrentStage, model::CurrentColumn) = copy.string();
  }
  model::CalcContext = context;
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
  ui::ShowScreen("Test");
}

// The files opened on the window before the file, in turn: the project's trailer of single
// calculations, a step of 5 and another pond's criteria in TARVO1, a step of 60 in TARVO2. What
// one leaves wrongly the next keeps, so the last file read shows what any of them left.
std::vector<std::string> FilesOpenedBefore(const std::string& file) {
  std::vector<std::string> names = model::DesignMode == 1
                                       ? std::vector<std::string>{"yoko_101_step7.dat"}
                                       : std::vector<std::string>{"project_320.trv", "pond_602.dat", "body_452.dat"};
  names.erase(std::remove(names.begin(), names.end(), file), names.end());
  if (names.empty()) names.push_back("lateral_602.dat");
  return names;
}

// The files read on the pond screens before the file: ponds with criteria of their own, and in
// TARVO2 an import that sets the step.
std::vector<std::string> FilesReadBefore(const std::string& file) {
  std::vector<std::string> names = model::DesignMode == 1
                                       ? std::vector<std::string>{"yoko_101_step7.dat", "lateral_602.dat"}
                                       : std::vector<std::string>{"body_602.dat", "pond_602.dat", "body_452.dat"};
  names.erase(std::remove(names.begin(), names.end(), file), names.end());
  names.push_back(file);
  return names;
}

struct History {
  const char* name;
  // Runs the history over the file opened and computed; false when it does not apply to the file.
  std::function<bool(vb::ScreenDriver&, ModelmenuForm&)> run;
};

// Types a step into the window's step field and leaves it, as a user does, for the page the open
// shows (another page reads its series back from the result work file, at the file's precision).
void TypeStep(vb::ScreenDriver& ui, ModelmenuForm& m, float step) {
  ui.Focus(m.Text2);
  ui.Retype(m.Text2, model::FormatNumberPadded(step, "##0.0"));
  ui.Click(m.Option23);
}

// Runs f on every pond of the network as the current pond, then computes.
template <class F>
bool EveryPond(vb::ScreenDriver& ui, ModelmenuForm& m, F f) {
  bool any = false;
  const vb::Integer s0 = model::CurrentStage, c0 = model::CurrentColumn;
  for (long s = 1; s <= model::StageBound(); ++s)
    for (vb::Integer c = 1; c <= model::StagePondCount(s); ++c)
      if (!model::PondFileNames(s, c).empty()) any = f(static_cast<vb::Integer>(s), c) || any;
  model::CurrentStage = s0;
  model::CurrentColumn = c0;
  Compute(ui, m);
  return any;
}

// Every entered outlet of shape `from` (each case of each pond) given shape `to`, computed, and
// given its shape back; false when no pond has such an outlet.
std::function<bool(vb::ScreenDriver&, ModelmenuForm&)> SwapShapes(vb::Integer from, vb::Integer to) {
  return [=](vb::ScreenDriver& ui, ModelmenuForm& m) {
    std::vector<std::array<long, 4>> swapped;
    EveryPond(ui, m, [&](vb::Integer s, vb::Integer c) {
      for (long k = 1; k <= model::PondCaseCount(s, c); ++k)
        for (long i = 1; i <= model::PondOutletCount(s, c); ++i)
          if (model::PondOutletType(s, c, i, k) == from) {
            model::PondOutletType(s, c, i, k) = to;
            swapped.push_back({s, c, i, k});
          }
      return true;
    });
    if (swapped.empty()) return false;
    for (const auto& [s, c, i, k] : swapped) model::PondOutletType(s, c, i, k) = from;
    Compute(ui, m);
    return true;
  };
}

// The design report previewed as a user asks for it: 印刷内容指定, its first chapter alone (有, the
// others 無), 設定了, ﾌﾟﾚﾋﾞｭｰ, and 中止 on the preview, which the window shows as it activates. The
// chapters chosen are given back.
void PreviewAndCancel(vb::ScreenDriver& ui, ModelmenuForm& m) {
  int previews = 0;
  std::array<vb::Integer, 11> chapters{};
  for (long i = 1; i <= 10; ++i) chapters[i] = model::PrintChapterFlags(i);
  ui.OnModal<ui::ZprintOutForm>([&](ui::ZprintOutForm& f) {
    ui.Click(f.Option13[0]);
    for (int i = 1; i < 8; ++i) ui.Click(f.Option14[i]);
    ui.Click(f.Command21);
    if (f.Loaded()) ui.Click(f.Command7);
  });
  ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
    ++previews;
    ui.Click(k.Cancel);
  });
  ui.ChooseMenu(m.mnuFilePrint);
  EXPECT_EQ(previews, 1) << "the preview opens from the print-content screen";
  for (long i = 1; i <= 10; ++i) model::PrintChapterFlags(i) = chapters[i];
}

// A TARVO1 pond's file read on its cell's menu (ファイル入力), from which the window computes.
void ReadOnCellMenu(vb::ScreenDriver& ui, ModelmenuForm& m, long s, long c, const std::string& path) {
  ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
    ui.AnswerFile(path);
    ui.Click(f.Command1);
  });
  ui.Click(*m.PondLabel(s, model::PondPositionOfIndex(s, c)));
}

std::vector<History> Histories() {
  auto compute = Compute;
  return {
      {"computed again twice",
       [=](vb::ScreenDriver& ui, ModelmenuForm& m) {
         compute(ui, m);
         compute(ui, m);
         return true;
       }},
      {"the step halved on the window and typed back",
       [](vb::ScreenDriver& ui, ModelmenuForm& m) {
         // a lateral pond's routing at half the step is long under the sanitizers
         if (model::DesignMode == 1) return false;
         const float step = model::TimeStepMinutes;
         const float half = step / 2;
         if (!(half >= 1) || half != static_cast<float>(static_cast<long>(half)) ||
             !ui::TimeStepRefusal(half, true).empty())
           return false;
         TypeStep(ui, m, half);
         TypeStep(ui, m, step);
         return true;
       }},
      {"the river on and off on each pond",
       [](vb::ScreenDriver& ui, ModelmenuForm& m) {
         std::vector<vb::Integer> kept;
         EveryPond(ui, m, [&](vb::Integer s, vb::Integer c) {
           kept.push_back(model::PondRiverLevelEffect(s, c));
           model::PondRiverLevelEffect(s, c) = kept.back() == 1 ? 2 : 1;
           return true;
         });
         size_t i = 0;
         return EveryPond(ui, m, [&](vb::Integer s, vb::Integer c) {
           model::PondRiverLevelEffect(s, c) = kept[i++];
           return true;
         });
       }},
      {"the print span changed and changed back",
       [=](vb::ScreenDriver& ui, ModelmenuForm& m) {
         const auto kept = model::PrintResultMinutes;
         model::PrintResultMinutes = 60;
         compute(ui, m);
         model::PrintResultMinutes = kept;
         compute(ui, m);
         return true;
       }},
      {"the first outlet's width doubled and changed back",
       [](vb::ScreenDriver& ui, ModelmenuForm& m) {
         std::vector<vb::Single> kept;
         const bool any = EveryPond(ui, m, [&](vb::Integer s, vb::Integer c) {
           if (model::PondOutletCount(s, c) < 1) return false;
           kept.push_back(model::PondOutletWidth(s, c, 1, 1));
           model::PondOutletWidth(s, c, 1, 1) *= 2;
           return true;
         });
         size_t i = 0;
         EveryPond(ui, m, [&](vb::Integer s, vb::Integer c) {
           if (model::PondOutletCount(s, c) < 1) return false;
           model::PondOutletWidth(s, c, 1, 1) = kept[i++];
           return true;
         });
         return any;
       }},
      {"a refused calculation",
       [=](vb::ScreenDriver& ui, ModelmenuForm& m) {
         // a step no arrival time divides, the change offered refused
         const float step = model::TimeStepMinutes;
         model::TimeStepMinutes = 0;
         ui.AnswerOK();
         compute(ui, m);
         model::TimeStepMinutes = step;
         compute(ui, m);
         return true;
       }},
      {"a preview, then the final pond's file read into its cell",
       [](vb::ScreenDriver& ui, ModelmenuForm& m) {
         // the pond cell's file read is TARVO1's; a pond file on disk is read again
         const long s = model::StageBound();
         if (model::DesignMode != 2 || !model::PondFileNames.Contains(s, 1)) return false;
         const std::string file = model::PondFileNames(s, 1);
         if (file.empty() || !fs::exists(file)) return false;
         // the preview keeps the graph scales it proposes, which a save writes: the print's own
         // settings, given back so that the figures and the rest of the save are compared
         const auto scales = std::make_tuple(model::GraphUseGivenScale, model::GraphMaxHours, model::GraphMaxRainfall,
                                             model::GraphMinLevel, model::GraphMaxLevel, model::GraphMaxDischarge);
         PreviewAndCancel(ui, m);
         std::tie(model::GraphUseGivenScale, model::GraphMaxHours, model::GraphMaxRainfall, model::GraphMinLevel,
                  model::GraphMaxLevel, model::GraphMaxDischarge) = scales;
         ReadOnCellMenu(ui, m, s, 1, file);
         return true;
       }},
      {"the circular orifices made rectangles and back", SwapShapes(2, 1)},
      {"the rectangular orifices made circles and back", SwapShapes(1, 2)},
  };
}

class CalculationHistoryTest : public CalculationHistory {
 protected:
  // A file refused in this mode is refused alike after the files opened before it; a file read
  // that the open does not compute saves the bytes of a fresh program after them, and when the
  // window computes it on the return from its input chain, every history of the table gives the
  // figures of that calculation. Says what ran.
  void CheckAFileThatDoesNotComputeOnOpen(vb::ScreenDriver& ui, ModelmenuForm& m, const std::string& name) {
    const std::vector<std::string> freshTexts = ui.MessageTexts();
    // in a fresh process, the network holds a pond's file only once a file was read
    const long last = model::StageBound();
    const bool refused = model::PondArraysDimensioned == 0 || !model::PondFileNames.Contains(last, 1) ||
                         model::PondFileNames(last, 1).empty();
    // the files opened before it, each alone: the window's and the pond screens' files
    std::vector<std::string> before = FilesOpenedBefore(name);
    for (const std::string& other : FilesReadBefore(name))
      if (other != name && std::find(before.begin(), before.end(), other) == before.end()) before.push_back(other);
    int histories = 0;
    if (refused) {
      for (const std::string& other : before) {
        OpenFile(ui, m, other);
        ui.ClearRecord();
        OpenFile(ui, m, name);
        EXPECT_EQ(ui.MessageTexts(), freshTexts) << name << ", opened after " << other;
        EXPECT_NE(model::DataErrorState == 0 && model::PondArraysDimensioned != 0 && model::PondMaxDischarge.IsDimensioned(),
                  true)
            << name << " computes after " << other;
        ++histories;
      }
      std::cout << name << ": refused in this mode (" << (freshTexts.empty() ? "no message" : freshTexts.front())
                << ", error state " << model::DataErrorState << "); the refusal compared after " << histories << " other files\n";
      return;
    }
    Fingerprint freshBytes;
    freshBytes.parts["saved"] = LinesOf(SavedBytes(name));
    Compute(ui, m);
    const bool computes = model::DataErrorState == 0 && model::PondMaxDischarge.IsDimensioned();
    const Fingerprint fresh = computes ? Take(name) : Fingerprint{};
    std::vector<std::pair<std::string, std::function<bool()>>> runs;
    for (const std::string& other : before)
      runs.emplace_back("after " + other, [&, other] {
        OpenFile(ui, m, other);
        OpenFile(ui, m, name);
        return true;
      });
    runs.emplace_back("saved and opened again", [&] {
      const std::string bytes = SavedBytes(name);
      std::ofstream(fs::path(data_) / name, std::ios::binary) << bytes;
      OpenFile(ui, m, name);
      return true;
    });
    int figures = 0;
    for (auto& [history, run] : runs) {
      OpenFile(ui, m, name);
      run();
      // A save that its open computes (an old project's save holds the bodies its ponds' own
      // files did not give) saves what the calculation after the input chain saves.
      const bool computedOnOpen = model::DataErrorState == 0 && model::PondArraysDimensioned != 0 &&
                                  model::PondMaxDischarge.IsDimensioned();
      Fingerprint after;
      after.parts["saved"] = LinesOf(SavedBytes(name));
      Fingerprint expected = freshBytes;
      if (computedOnOpen && computes) expected.parts["saved"] = fresh.parts.at("saved " + name);
      EXPECT_EQ(FirstDifference(expected, after), "") << name << ", " << history << ": the bytes saved";
      ++histories;
      if (!computes) continue;
      Compute(ui, m);
      EXPECT_EQ(FirstDifference(fresh, Take(name)), "") << name << ", " << history << ", computed";
      ++figures;
    }
    if (computes)
      for (const History& h : Histories()) {
        OpenFile(ui, m, name);
        Compute(ui, m);
        if (!h.run(ui, m)) continue;
        EXPECT_EQ(FirstDifference(fresh, Take(name)), "") << name << ", computed, " << h.name;
        ++figures;
      }
    std::cout << name << ": read, not computed by the open; the bytes saved compared after " << histories
              << " histories, " << (computes ? "the figures of the calculation after the input chain after " +
                                                   std::to_string(figures) + " histories"
                                             : std::string("no calculation after the input chain either"))
              << "\n";
  }
};

TEST_P(CalculationHistoryTest, EveryHistoryGivesTheFreshFigures) {
  const DataFile& file = GetParam();
  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  OpenFile(ui, m, file.name);
  // a file that does not compute as it is opened has the checks that apply to it
  if (model::DataErrorState != 0 || model::PondArraysDimensioned == 0 || !model::PondMaxDischarge.IsDimensioned()) {
    CheckAFileThatDoesNotComputeOnOpen(ui, m, file.name);
    return;
  }
  const Fingerprint fresh = Take(file.name);
  const std::vector<std::string> freshTexts = ui.MessageTexts();
  const vb::Single freshStep = model::TimeStepMinutes;
  std::vector<std::pair<std::string, std::function<bool()>>> histories;
  for (const History& h : Histories())
    histories.emplace_back(h.name, [&, run = h.run] { return run(ui, m); });
  // another file opened and computed first
  for (const DataFile& other : DataFiles())
    if (other.mode == file.mode && other.name != file.name && other.name.rfind("body_602", 0) == 0) {
      histories.emplace_back("after " + other.name, [&, other] {
        OpenFile(ui, m, other.name);
        OpenFile(ui, m, file.name);
        return true;
      });
      break;
    }
  // A file of this mode with a cut-off of 20 times and 3 initial stages in its criteria line
  // opened first: a file without a criteria line takes the settings' values, not these.
  std::string source = file.mode == 2 ? "body_602.dat" : "lateral_602.dat";
  if (source == file.name) source = file.mode == 2 ? "body_602_circle.dat" : "lateral_602_fixups.dat";
  histories.emplace_back("after " + source + " of another cut-off", [&, source] {
    std::vector<std::string> lines = LinesOf(Slurp(std::string(TARVO_TEST_DATA) + "/model/" + source));
    std::string& criteria = lines.at(lines.size() - 2);
    std::vector<std::string> fields;
    std::stringstream in(criteria);
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    if (fields.size() < 22) return false;  // no criteria line
    fields[13] = "3";
    fields[21] = "4";
    criteria.clear();
    for (const std::string& f : fields) criteria += (criteria.empty() ? "" : ",") + f;
    std::ofstream out(fs::path(data_) / ("cutoff_" + source), std::ios::binary);
    for (const std::string& l : lines) out << l << '\n';
    out.close();
    OpenFile(ui, m, "cutoff_" + source);
    EXPECT_EQ(model::CutOffMultiple, 4) << "the criteria line of the other file is read";
    OpenFile(ui, m, file.name);
    return true;
  });
  static const std::string kReopened = "saved and opened again";
  // The file as a save writes it, opened again: the run counts to the count the save wrote, as
  // the run before (a lateral pond's too, whose run multiplies its count by its arrival steps).
  histories.emplace_back(kReopened, [&] {
    const std::string bytes = SavedBytes(file.name);
    std::ofstream(fs::path(data_) / file.name, std::ios::binary) << bytes;
    OpenFile(ui, m, file.name);
    return true;
  });
  for (auto& [name, run] : histories) {
    ui.ClearRecord();
    OpenFile(ui, m, file.name);
    if (!run()) continue;
    Fingerprint expected = fresh, after = Take(file.name);
    if (name == kReopened) {
      // what a save writes of the file's version and tag and the counts it derives, and a pond's river
      // inputs, which the file carries only while the data consider the river
      for (const char* part : {"PondDataVersion", "PondDataTag", "PondDischargeLevelSteps", "PondHfvRecalcRowsPlusOne"})
        expected.parts.erase(part), after.parts.erase(part);
      if (model::RiverLevelConsidered != 1)
        for (auto it = expected.parts.begin(); it != expected.parts.end();)
          if (it->first.rfind("PondRiver", 0) == 0 || it->first.rfind("PondChannel", 0) == 0)
            after.parts.erase(it->first), it = expected.parts.erase(it);
          else
            ++it;
      // Left alone: an old lateral import's run leaves the calculation sections unnamed that the
      // run of the body it saves names, and keeps the rain step of a file without recorded rain,
      // which no run reads and the body does not carry.
      if (Slurp(std::string(TARVO_TEST_DATA) + "/model/" + file.name).rfind("\"YOKO-K\"", 0) == 0)
        for (const char* part : {"PondCalcSectionName", "PondRainSeriesStep"})
          expected.parts.erase(part), after.parts.erase(part);
      // Left alone: a weir tracing (which routes no pond) saves no working level table, so the
      // table and the bytes derived from it are not carried.
      if (model::DesignMode == 1 && model::PondDesignKind.Contains(1, 1) && model::PondDesignKind(1, 1) == 13)
        for (const std::string& part : std::vector<std::string>{"PondHfvCalcRows", "PondLevelTableExtraRows",
                                                                "PondWorkArea", "PondWorkLevel", "PondWorkVolume",
                                                                "saved " + file.name})
          expected.parts.erase(part), after.parts.erase(part);
    }
    EXPECT_EQ(FirstDifference(expected, after), "") << file.name << ", " << name;
    if (name == kReopened)
      EXPECT_EQ(fresh.parts.at("PondStepCount"), after.parts.at("PondStepCount"))
          << file.name << ": the steps the reopened run takes";
  }

  // The step typed on the main window, the same step set on the input screen (its field stores it,
  // the chain's return computes) and the file read at that step compute alike: a lateral pond's
  // entered channel inflow stands at arrival-time pitches and is routed at its own times at any
  // step, and a recorded rain is spread from its rows at the run's step. A step other than the
  // file's that divides the arrival time, the larger the cheaper; the file as a save writes it, so
  // that all three are read from a body.
  {
    const std::string name = "step_" + file.name;
    const fs::path copy = fs::path(data_) / name;
    fs::copy_file(std::string(TARVO_TEST_DATA) + "/model/" + file.name, copy, fs::copy_options::overwrite_existing);
    OpenFile(ui, m, name);
    std::ofstream(copy, std::ios::binary) << SavedBytes(name);
    OpenFile(ui, m, name);
    const long s = model::CurrentStage, c = model::CurrentColumn;
    const float dt = model::TimeStepMinutes;
    const float t = model::PondArrivalTime.Contains(s, c) ? model::PondArrivalTime(s, c) : 0;
    float other = 0;
    const auto takes = [&](float step) {
      return step != dt && step >= 1 && step == std::floor(step) && ui::TimeStepRefusal(step, true).empty();
    };
    for (int j = 2; j <= 12 && other == 0; ++j)
      if (takes(t / j)) other = t / j;
    if (other == 0 && takes(dt / 2)) other = dt / 2;
    const bool enteredInflow =
        model::DesignMode == 1 && model::IsLateralPond(s, c) && model::PondChannelInflowMethod(s, c) >= 2;
    const bool recordedRain = model::PondRainWaveform.Contains(s, c) && model::PondRainWaveform(s, c) == 5;
    if ((enteredInflow || recordedRain) && other != 0) {
      ui.ClearRecord();
      TypeStep(ui, m, other);
      Fingerprint window = Take(name);
      OpenFile(ui, m, name);
      model::TimeStepMinutes = other;
      Compute(ui, m);
      Fingerprint screen = Take(name);
      OpenFile(ui, m, name);
      model::TimeStepMinutes = other;
      const std::string bytes = SavedBytes(name);
      std::ofstream(copy, std::ios::binary) << bytes;
      OpenFile(ui, m, name);
      Fingerprint read = Take(name);
      // Left alone: the channel sections' perimeters are a run's work values, not a figure.
      for (Fingerprint* f : {&window, &screen, &read})
        for (const char* part : {"PondDataVersion", "PondDischargeLevelSteps", "PondHfvRecalcRowsPlusOne",
                                 "PondSectionWorkS2"})
          f->parts.erase(part);
      const std::string at = ", Δt " + model::FormatNumberPadded(other, "##0.0") + " for " +
                             model::FormatNumberPadded(dt, "##0.0");
      EXPECT_EQ(FirstDifference(read, window), "") << file.name << at << ": typed on the main window";
      // A TARVO1 pond's step is compared as typed on the window only: its input screen's field
      // alone keeps the step count the file was read with.
      if (model::DesignMode == 1)
        EXPECT_EQ(FirstDifference(read, screen), "") << file.name << at << ": set on the input screen";
    }
  }

  // ---- a file read after others, on the window and on the pond screens ----
  {
    // the fixture as it is, not as a history above saved it
    fs::copy_file(std::string(TARVO_TEST_DATA) + "/model/" + file.name, fs::path(data_) / file.name,
                  fs::copy_options::overwrite_existing);
    // On the window: the messages of the open are those of a fresh open (no question about a
    // step the file before left).
    std::string before;
    for (const std::string& other : FilesOpenedBefore(file.name)) {
      OpenFile(ui, m, other);
      before += (before.empty() ? "" : ", ") + other;
    }
    ui.ClearRecord();
    OpenFile(ui, m, file.name);
    EXPECT_EQ(ui.MessageTexts(), freshTexts) << file.name << ", opened after " << before;
    EXPECT_EQ(FirstDifference(fresh, Take(file.name)), "") << file.name << ", opened after " << before;
    // On the pond screens, into the network of the file just opened: a pond file only.
    if (fs::path(file.name).extension() == ".dat") {
      const std::vector<std::string> read = FilesReadBefore(file.name);
      ReadOnPondScreens(ui, data_, read, freshStep);
      std::string names;
      for (const std::string& n : read) names += (names.empty() ? "" : ", ") + n;
      EXPECT_EQ(FirstDifference(fresh, Take(file.name)), "") << file.name << ", read on the pond screens: " << names;
    }
  }

  // Saved, computed again and saved again with no change: the same bytes as the first save.
  OpenFile(ui, m, file.name);
  const std::string first = SavedBytes(file.name);
  Compute(ui, m);
  const std::string second = SavedBytes(file.name);
  Fingerprint a, b;
  a.parts["saved"] = LinesOf(first);
  b.parts["saved"] = LinesOf(second);
  EXPECT_EQ(FirstDifference(a, b), "") << file.name << ", saved twice with a calculation between";

  // A refused calculation, then the preview: it proposes the graph scales of a pond not yet
  // computed, as a fresh program does after the same refusal, none of the withdrawn run's hours
  // and rainfall. (Last: the preview keeps the scales it proposes, which a save writes.)
  const vb::Single step = model::TimeStepMinutes;
  model::TimeStepMinutes = 0;  // a step no arrival time divides, the change offered refused
  ui.AnswerOK();
  Compute(ui, m);
  model::TimeStepMinutes = step;
  const vb::Integer preview = model::PrintPreview, group = model::CalcGroupKind;
  model::PrintPreview = 1;
  model::CalcGroupKind = 1;
  ui.ShowModal<print::KPrinterForm>(print::KPrinter, [&](print::KPrinterForm& k) {
    EXPECT_EQ(vb::Trim(k.Text1.Text()), "0") << file.name << ": the time axis's hours after a refusal";
    EXPECT_EQ(vb::Trim(k.Text2.Text()), "1.0") << file.name << ": the rainfall axis's top after a refusal";
    ui.Click(k.Cancel);
  });
  model::PrintPreview = preview;
  model::CalcGroupKind = group;
}

INSTANTIATE_TEST_SUITE_P(Shards, CalculationHistoryTest, ::testing::ValuesIn(DataFiles()), ShardName);

// The pond files of the fixtures, read into an upstream pond of a two-stage network on the pond
// screens (ファイル読込) one after another, each computed: the pond hands the next stage the
// hydrograph of its own outlets, whatever pond the cell held before, and the pond downstream
// routes it to the same figures.
class HandOverHistoryTest : public CalculationHistory {
 protected:
  // Reads the file into pond (1, 1) as its ファイル読込 does and returns to the window, which
  // computes; false when the file is refused.
  // The network's step is the one given: a pond read before may have made the window change it.
  bool ReadIntoFirstPond(vb::ScreenDriver& ui, const std::string& name, vb::Single step = 0) {
    ui.ClearRecord();
    if (step != 0) model::TimeStepMinutes = step;
    const fs::path copy = fs::path(data_) / name;
    if (!fs::exists(copy)) fs::copy_file(std::string(TARVO_TEST_DATA) + "/model/" + name, copy);
    model::CurrentStage = 1;
    model::CurrentColumn = 1;
    model::CalcContext = 11;
    model::DataErrorState = 0;
    vb::String path = copy.string();
    model::LoadProjectFile(path);
    const bool read = model::DataErrorState == 0;
    if (read) model::PondFileNames(1, 1) = copy.string();
    model::CalcContext = 11;
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui::ShowScreen("Test");
    return read;
  }

  // The hydrograph pond (1, 1) hands over, the figures of the pond downstream and the network as a
  // save writes it. A calculation the network refuses (the step a read left does not divide a
  // travel time) withdraws the run before it: the pond hands over nothing, the refusal is its
  // answer, and the figures downstream and the results a save writes are the withdrawn run's.
  Fingerprint HandOver(vb::ScreenDriver& ui) {
    Fingerprint f;
    std::vector<std::string>& given = f.parts["hand-over of (1, 1)"];
    const auto& q = model::PondGivenInflowSeries;
    if (q.Contains(1, 1, 1))
      for (long t = 1; t <= q.UBound(3); ++t)
        if (q(1, 1, t) != 0) given.push_back(std::to_string(t) + " " + Bits(q(1, 1, t)));
    if (model::CalcResultsWithdrawn == 1) {
      f.parts["refused"] = ui.MessageTexts();
      f.parts["step"] = {Bits(model::TimeStepMinutes)};
      return f;
    }
    std::vector<std::string>& figures = f.parts["figures of (2, 1)"];
    const auto figure = [&](const char* name, const auto& a, auto... at) {
      if (a.Contains(at...)) figures.push_back(std::string(name) + " " + Bits(a(at...)));
    };
    figure("Qi", model::PondMaxInflow, 2, 1);
    for (long k = 1; k <= model::PondMaxDischarge.UBound(3); ++k) {
      figure("Qo", model::PondMaxDischarge, 2, 1, k);
      figure("Hmax", model::PondMaxLevel, 2, 1, k);
      figure("Vmax", model::PondMaxVolume, 2, 1, k);
    }
    f.parts["saved network"] = LinesOf(SavedBytes("network.trv"));
    return f;
  }
};

// The pond files a TARVO1 pond screen reads.
std::vector<std::string> PondFiles() {
  std::vector<std::string> names;
  for (const DataFile& f : DataFiles())
    if (f.mode == 2 && fs::path(f.name).extension() == ".dat") names.push_back(f.name);
  return names;
}

TEST_P(HandOverHistoryTest, ThePondHandsOverItsOwnHydrographAfterEveryOtherPond) {
  const std::string file = GetParam().name;
  static const std::string kNetwork = "project_320.trv";
  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  OpenFile(ui, m, kNetwork);
  ASSERT_EQ(model::DataErrorState, 0);
  ASSERT_EQ(model::StageBound(), 2);
  const vb::Single step = model::TimeStepMinutes;
  // The figures of a fresh program: the pond read into a cell whose pond never had hand-over
  // choices (the network's own pond has some, from the project).
  for (long k = 1; k <= model::PondHydroOutputItems.UBound(3); ++k) model::PondHydroOutputItems(1, 1, k) = 0;
  if (!ReadIntoFirstPond(ui, file, step))
    GTEST_SKIP() << file << " is refused by the pond screens: no hand-over to compare";
  const Fingerprint fresh = HandOver(ui);
  // An old body with a step of its own gives the network that step (the project's open left the
  // first stage to supply it): body_300_step7.dat's 7 becomes its arrival time 30, which the
  // travel time 10 to the pond downstream does not take, and the network refuses to compute.
  // A file of the modified RRL method gives the network that method: the network's own pond
  // downstream, a body older than the method's data, has no blocks the method can compute (its
  // rows' fields are another table's), and the network refuses it after pond (1, 1) has computed
  // and handed its hydrograph over.
  const bool rrl = model::InflowFormula == 2;
  const bool refusedRun = fresh.parts.count("refused") != 0;
  EXPECT_EQ(refusedRun, file == "body_300_step7.dat" || rrl) << file;
  if (rrl && refusedRun) {
    const std::vector<std::string>& said = fresh.parts.at("refused");
    EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                            [](const std::string& m) { return m.find("全体面積＝不浸透域面積＋浸透域面積") != std::string::npos; }))
        << file << ": the network refused for another reason";
  }
  EXPECT_EQ(fresh.parts.at("hand-over of (1, 1)").empty(), refusedRun && !rrl)
      << file << (refusedRun ? " hands over the hydrograph of the pond before it" : " hands over nothing");
  // read again, as the window reads the pond's own file on the return from its screens
  ASSERT_TRUE(ReadIntoFirstPond(ui, file, step));
  EXPECT_EQ(FirstDifference(fresh, HandOver(ui)), "") << file << ", read again";
  // read in place of the network's own pond, whose choices the project gave
  OpenFile(ui, m, kNetwork);
  ASSERT_TRUE(ReadIntoFirstPond(ui, file, step));
  EXPECT_EQ(FirstDifference(fresh, HandOver(ui)), "") << file << ", read in place of the network's pond";
  int compared = 0, refused = 0;
  for (const std::string& other : PondFiles()) {
    if (other == file) continue;
    if (!ReadIntoFirstPond(ui, other)) {
      ++refused;
      continue;
    }
    ASSERT_TRUE(ReadIntoFirstPond(ui, file, step)) << file << " read after " << other;
    EXPECT_EQ(FirstDifference(fresh, HandOver(ui)), "") << file << ", read on the pond screens after " << other;
    ++compared;
  }
  RecordProperty("compared", compared);
  EXPECT_GT(compared, 0);
  std::cout << file << ": read after " << compared << " other pond files (" << refused << " refused)"
            << (refusedRun ? ", its own calculation refused each time" : "") << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, HandOverHistoryTest,
                         ::testing::ValuesIn([] {
                           std::vector<DataFile> files;
                           for (const std::string& n : PondFiles()) files.push_back({n, 2});
                           return files;
                         }()),
                         ShardName);

// The rows of the outlet grids carry values of their own (a name, a sill, the hydrograph-output
// choice): a facility inserted or deleted on either grid's 一行追加/一行削除 moves every row's values
// with its row, and a new facility takes the choice of a new item (an infiltration facility: not
// handed on). A stage-1 pond of a network is edited and computed; the hydrograph it hands over and
// the final pond's inflow are checked against the test's own sum of the rows chosen.
class FacilityRowsHistoryTest : public CalculationHistory {
 protected:
  // The test's own record of pond (1, 1)'s rows, first facility first, then the spillway.
  std::vector<std::string> rows_;

  // Names the rows after themselves and chooses every one but the first facility for the output.
  void NameRowsAndChoose() {
    const long n = model::PondOutletCount(1, 1);
    rows_.clear();
    for (long j = 1; j <= n; ++j) {
      rows_.push_back("row " + std::to_string(j));
      for (long k = 1; k <= model::kSectionCases; ++k) model::PondFacilityName(1, 1, j, k) = rows_.back();
      model::PondHydroOutputItems(1, 1, j) = j == 1 ? 2 : 1;
    }
    rows_.push_back("spillway");
    model::PondHydroOutputItems(1, 1, n + 1) = 1;
  }

  // An infiltration facility typed into the new row r of every case, at the sill of the facility
  // below it.
  static void TypeInfiltration(long r) {
    model::PondSillHeight(1, 1, r) = model::PondSillHeight(1, 1, r + 1);
    for (long k = 1; k <= model::kSectionCases; ++k) {
      model::PondOutletType(1, 1, r, k) = 3;
      model::PondFacilityName(1, 1, r, k) = "infiltration";
      model::PondOutletWidth(1, 1, r, k) = 0.5F;
      model::PondOutletHeight(1, 1, r, k) = 0.5F;
      model::PondOutletC2(1, 1, r, k) = 0.05F;
    }
  }

  // Pond (1, 1)'s outflow of the rows the test chose (neither the first facility nor the
  // infiltration facility),
  // summed as a hydrograph is, from the pond's own routing series.
  std::vector<double> ChosenOutflow() {
    const vb::Integer s0 = model::CurrentStage, c0 = model::CurrentColumn;
    model::CurrentStage = 1;
    model::CurrentColumn = 1;
    engine::SizePondRoutingSeries(1, 1);
    EXPECT_TRUE(model::LoadPondResultWorkFile());
    const long k = std::max<long>(model::PondAdoptedCase(1, 1), 1);
    const long steps = model::PondGivenHydrographCount(1, 1);
    std::vector<double> sum(static_cast<size_t>(steps) + 1, 0.0);
    const auto round = [](double x) { return std::floor(x * model::RunoffRoundScale + 0.5) / model::RunoffRoundScale; };
    for (long t = 1; t <= steps; ++t)
      for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i] != "row 1" && rows_[i] != "infiltration" && model::RouteOutflowItems.Contains(static_cast<long>(i) + 1, t, k))
          sum[t] = round(sum[t] + model::RouteOutflowItems(static_cast<long>(i) + 1, t, k));
    model::CurrentStage = s0;
    model::CurrentColumn = c0;
    return sum;
  }

  // The hand-over of pond (1, 1) and the final pond's inflow against the test's own sum.
  // `flows`: the rows chosen let water out (else the sum is nothing and proves little).
  void CheckHandOver(const std::string& at, bool flows) {
    ASSERT_EQ(model::DataErrorState, 0) << at;
    ASSERT_NE(model::CalcResultsWithdrawn, 1) << at;
    for (size_t i = 0; i + 1 < rows_.size(); ++i)
      EXPECT_EQ(model::PondFacilityName(1, 1, static_cast<long>(i) + 1, 1), rows_[i]) << at << ": the names of the rows";
    const std::vector<double> own = ChosenOutflow();
    ASSERT_GT(own.size(), 1U) << at;
    double most = 0;
    for (size_t t = 1; t < own.size(); ++t) {
      // the pond's hand-over as it left the pond, before its travel time to the final pond
      ASSERT_NEAR(engine::PondUndelayedOutflow(1, 1, static_cast<long>(t)), own[t], 1e-4 * static_cast<double>(rows_.size()))
          << at << ": the hand-over at step " << t;
      most = std::max(most, own[t]);
    }
    if (flows) EXPECT_GT(most, 0) << at;
    // the final pond: its own runoff and every pond's hand-over after its travel time
    const float dt = model::TimeStepMinutes;
    for (long t = 1; t <= model::PondStepCount(2, 1); ++t) {
      double in = model::PondEnteredInflowSeries(2, 1, t);
      for (vb::Integer p = 1; p <= model::StagePondCount(1); ++p) {
        const long u = t - static_cast<long>(std::floor(model::PondDownstreamArrivalMinutes(1, p) / dt));
        if (u < 1) continue;
        if (p == 1) in += u < static_cast<long>(own.size()) ? own[u] : 0.0;
        else if (u <= engine::PondUndelayedCount(1, p)) in += engine::PondUndelayedOutflow(1, p, u);
      }
      in -= engine::PondCatchmentInfiltration.Contains(2, 1, t) ? engine::PondCatchmentInfiltration(2, 1, t) : 0.0;
      ASSERT_NEAR(model::PondInflowSeries(2, 1, t), in, 1e-4 * (static_cast<double>(rows_.size()) + 2))
          << at << ": the final pond's inflow at step " << t;
    }
  }
};

TEST_P(FacilityRowsHistoryTest, EveryRowKeepsItsValuesThroughAnInsertAndADelete) {
  const struct {
    const char* grid;
    std::function<bool()> insert, remove;
  } grids[] = {
      {"the outlet screen", [] { return engine::InsertOutletSlot(); }, [] { return engine::DeleteOutletSlot(); }},
      {"the infiltration facility screen",
       [] { return engine::InsertDeleteFacility(true, false) == engine::FacilityRowEdit::Done; },
       [] { return engine::InsertDeleteFacility(false, true) == engine::FacilityRowEdit::Done; }},
  };
  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  for (const auto& g : grids) {
    OpenFile(ui, m, GetParam().name);
    ASSERT_EQ(model::DataErrorState, 0);
    ASSERT_EQ(model::StageBound(), 2);
    model::CurrentStage = 1;
    model::CurrentColumn = 1;
    NameRowsAndChoose();
    Compute(ui, m);
    CheckHandOver(std::string(g.grid) + ", as opened", true);
    // an infiltration facility inserted above the first facility
    model::CurrentStage = 1;
    model::CurrentColumn = 1;
    model::GridCurrentRow = 1;
    ASSERT_TRUE(g.insert()) << g.grid;
    TypeInfiltration(1);
    rows_.insert(rows_.begin(), "infiltration");
    // the working copy of the outlets, as the chain's save and the window's read of the file give it
    model::BuildOutletWorkingCopy();
    Compute(ui, m);
    CheckHandOver(std::string(g.grid) + ", an infiltration facility inserted", true);
    // the first facility, now below the infiltration facility, deleted
    model::CurrentStage = 1;
    model::CurrentColumn = 1;
    model::GridCurrentRow = 2;
    ASSERT_TRUE(g.remove()) << g.grid;
    rows_.erase(rows_.begin() + 1);
    model::BuildOutletWorkingCopy();
    Compute(ui, m);
    // the infiltration facility alone may drain the pond below its spillway
    CheckHandOver(std::string(g.grid) + ", the first facility deleted", false);
  }
}

INSTANTIATE_TEST_SUITE_P(Network, FacilityRowsHistoryTest, ::testing::Values(DataFile{"project_320.trv", 2}), ShardName);

// A project's single calculations and their summary belong to it: a pond file opened after a
// project saves what it saves in a fresh program, and the screens show none of the project's.
class FileAfterProjectTest : public CalculationHistory {};

TEST_P(FileAfterProjectTest, KeepsNoneOfTheProjectsSingleCalculations) {
  const std::string file = GetParam().name;
  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  OpenFile(ui, m, file);
  Fingerprint fresh;
  fresh.parts["saved"] = LinesOf(SavedBytes(file));
  // The file saved as a project with values in every part of its trailer: the summary line, a
  // single calculation's section, the graph scales and the page numbering.
  model::LastSimpleVolume = 120.5;
  model::LastInletShape = 2;
  model::OrificeShape = 2;
  model::OrificeAllowableQ = 1.5;
  model::ArrivalMethod = 1;
  model::ArrivalReachCount = 1;
  model::ArrivalReachLength(1) = 250;
  model::GraphMaxDischarge = 12;
  model::PrintStartNumber = 5;
  {
    const std::string bytes = SavedBytes("single_values.trv");
    std::ofstream(fs::path(data_) / "single_values.trv", std::ios::binary) << bytes;
  }
  // a project of the Windows program with its summary line, and the one saved
  for (const char* project : {"project_320.trv", "single_values.trv"}) {
    OpenFile(ui, m, project);
    ASSERT_EQ(model::DataErrorState, 0) << project;
    OpenFile(ui, m, file);
    EXPECT_EQ(model::LastSimpleVolume, 0) << "after " << project;
    Fingerprint after;
    after.parts["saved"] = LinesOf(SavedBytes(file));
    EXPECT_EQ(FirstDifference(fresh, after), "") << file << " saved after " << project;
  }
}

INSTANTIATE_TEST_SUITE_P(AfterProject, FileAfterProjectTest, ::testing::Values(DataFile{"body_440.dat", 2}),
                         ShardName);

// The chain a user walks with 次画面 from a pond's menu to the calculation, walked headless on the
// real screens with nothing typed: twice, then with the data's river turned on (もぐりｵﾘﾌｨｽ公式,
// the pond's river levels typed), twice, and off again. Every walk leaves every pond's figures as
// the walk before with the same inputs left them. A network walks its final pond's chain.
class ChainWalkHistoryTest : public CalculationHistory {
 protected:
  void SetUp() override {
    CalculationHistory::SetUp();
    UseRealScreens();
    app::InstallModelServices();
  }

  // Walks pond (s, c)'s chain; river 1 turns the river on at the start screen, 2 off, 0 leaves it.
  void Walk(vb::ScreenDriver& ui, ModelmenuForm& m, long s, long c, int river) {
    road_.clear();
    const auto next = [&](const char* name) {
      return [&, name](auto& f) {
        road_ += std::string(road_.empty() ? "" : " → ") + name;
        ui.Click(f.Command21);
      };
    };
    ui.OnModal<ui::ZInputForm>([&, river](ui::ZInputForm& f) {
      road_ += "ZInput";
      if (river == 1) {
        ui.Click(f.Option1);
        ui.Click(f.Option11);
      } else if (river == 2) {
        ui.Click(f.Option2);
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<app::SekkeishuruiForm>(next("Sekkeishurui"));
    ui.OnModal<ui::ModelinputForm>(next("Modelinput"));
    ui.OnModal<ui::ModelinputUsuiForm>(next("ModelinputUsui"));
    ui.OnModal<ui::JisekiForm>(next("jiseki"));
    ui.OnModal<ui::KouujokenForm>([&](ui::KouujokenForm& f) {
      road_ += " → Kouujoken";
      ui.Click(f.Command21);
      if (f.Loaded()) ui.Click(f.Command21);
    });
    ui.OnModal<ui::HoryusisetuForm>(next("horyusisetu"));
    ui.OnModal<ui::HoryusisetuSintoForm>(next("horyusisetuSinto"));
    ui.OnModal<ui::HfvForm>(next("hfv"));
    ui.OnModal<river::KadojokenForm>([&](river::KadojokenForm& f) {
      road_ += " → kadojoken";
      ui.Click(f.Option3);  // the river level acts on the pond
      ui.Click(f.Option6);  // levels typed
      const long ps = model::CurrentStage, pc = model::CurrentColumn;
      for (long t = 1; t <= model::PondRiverLevel.UBound(3); ++t)
        model::PondRiverLevel(ps, pc, t) = model::PondSillHeight(ps, pc, 1) + 0.1;
      ui.Click(f.Command21);
    });
    const std::string file = model::PondFileNames(s, c);
    ui.OnModal<ui::FileoutForm>([&, file](ui::FileoutForm& f) {
      road_ += " → fileout";
      ui.AnswerFile(file);
      Release(ui, f.Command6);
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
      if (road_.empty()) {
        ui.Click(f.Command3);  // 入力: the chain
        if (f.Loaded()) ui.Click(f.Command4);
      } else {
        ui.Click(f.Command4);
      }
    });
    ui.Click(*m.PondLabel(s, model::PondPositionOfIndex(s, c)));
  }

  std::string road_;
};

TEST_P(ChainWalkHistoryTest, TheChainWalkedAgainGivesTheSameFigures) {
  const DataFile& file = GetParam();
  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  OpenFile(ui, m, file.name);
  ASSERT_EQ(model::DataErrorState, 0) << (ui.MessageTexts().empty() ? "" : ui.MessageTexts().front());
  ASSERT_TRUE(model::PondMaxDischarge.IsDimensioned());
  const long s = model::StageBound(), c = 1;
  ASSERT_FALSE(model::PondFileNames(s, c).empty());
  const Fingerprint fresh = Take(file.name);
  const struct {
    const char* name;
    int river;
    const char* sameAs;  // the walk whose figures this walk must give
  } walks[] = {
      // the screens show what the file holds by their own rules (derived values, defaults of
      // fields the file leaves empty), and the first walk takes them
      {"the chain walked once", 0, nullptr},
      {"the chain walked twice", 0, "the chain walked once"},
      {"the river turned on", 1, nullptr},
      {"the river on, the chain walked again", 0, "the river turned on"},
      {"the river on, the chain walked with it on again", 1, "the river turned on"},
      {"the river turned off", 2, "the chain walked once"},
      {"the river off, the chain walked again", 0, "the chain walked once"},
  };
  std::map<std::string, Fingerprint> after;
  bool riverOff = false;
  // a pond whose river is on already keeps its own river inputs: the walks with the river
  // turned on and off are for a pond without one
  const bool riverAtOpen = model::RiverLevelConsidered == 1 && model::PondRiverLevelEffect(s, c) == 1;
  for (const auto& w : walks) {
    if (riverAtOpen && &w - walks >= 2) break;
    ui.ClearRecord();
    Walk(ui, m, s, c, w.river);
    EXPECT_NE(road_.find("fileout"), std::string::npos) << w.name << ": the chain went " << road_;
    if (w.river == 1) EXPECT_NE(road_.find("kadojoken"), std::string::npos) << w.name << ": " << road_;
    for (const std::string& t : ui.MessageTexts()) ADD_FAILURE() << w.name << ": message " << t;
    after[w.name] = Take(file.name);
    if (!w.sameAs) continue;
    Fingerprint now = after[w.name];
    // the pond's river inputs stay for the river turned on again, and count for nothing while it is off
    riverOff = riverOff || w.river == 2;
    if (riverOff)
      for (const auto& [name, values] : after[w.sameAs].parts)
        if (name.rfind("PondRiverLevel", 0) == 0) now.parts[name] = values;
    EXPECT_EQ(FirstDifference(after[w.sameAs], now), "") << file.name << ", " << w.name << " (" << road_ << ")";
  }
  // the river changes the final pond's figures, or the walk with it on proves nothing
  if (!riverAtOpen) EXPECT_NE(FirstDifference(after["the chain walked once"], after["the river turned on"]), "");
}

INSTANTIATE_TEST_SUITE_P(Shards, ChainWalkHistoryTest,
                         ::testing::Values(DataFile{"body_300.dat", 2}, DataFile{"body_440.dat", 2},
                                           DataFile{"project_320.trv", 2},
                                           DataFile{"project_centred.trv", 2}),
                         ShardName);

// The weir length changed and back on a lateral pond of irregular width, through the chain's last
// steps as a user walks them after the side-weir screen: the channel screen's 次画面 (again after
// its message, once the section it inserted is checked), the save screen's save of the pond's
// file and the main window's return, which reads that file and computes it. Made 5 m shorter, the
// weir ends between two sections and the channel screen inserts one there; made as long again, the
// figures are those of the walk before the change, the inserted section withdrawn.
class WeirLengthHistoryTest : public CalculationHistory {
 protected:
  // The walk; returns the channel screen's messages.
  std::vector<std::string> Walk(vb::ScreenDriver& ui) {
    std::vector<std::string> messages;
    ui::StubbedScreens().erase("Tarvo2Ikadojoken");
    vb::String file = model::PondFileNames(model::CurrentStage, model::CurrentColumn);
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      model::SaveProjectFile(file);
      ui.Click(s.Command1);
    });
    ui.OnModal<ui::Tarvo2IkadojokenForm>([&](ui::Tarvo2IkadojokenForm& f) {
      ui.ClearRecord();
      ui.Click(f.Command21);
      if (f.Loaded()) {
        messages = ui.MessageTexts();
        ui.Click(f.Command21);
      }
    });
    model::CalcContext = 14;
    ui::ShowScreen("Tarvo2Ikadojoken");
    return messages;
  }
};

TEST_P(WeirLengthHistoryTest, TheWeirLengthChangedAndBackGivesTheFiguresOfTheLengthTyped) {
  const DataFile& file = GetParam();
  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  OpenFile(ui, m, file.name);
  ASSERT_EQ(model::DataErrorState, 0) << (ui.MessageTexts().empty() ? "" : ui.MessageTexts().front());
  const vb::Integer s = model::CurrentStage, c = model::CurrentColumn;
  ASSERT_TRUE(model::IsLateralPond(s, c));
  ASSERT_EQ(model::PondChannelSetOption(s, c, 1), 2) << "a channel of irregular width";
  const std::vector<std::string> inserted = {"堰下流端の河道断面が無いので\r\n計算して挿入したので確認"};
  const vb::Single length = model::PondSideWeirWidth(s, c);
  const long sections = engine::ChannelSectionCount();
  EXPECT_TRUE(Walk(ui).empty()) << "a section lies at the weir's downstream end";
  const Fingerprint typed = Take(file.name);
  model::PondSideWeirWidth(s, c) = length - 5;
  EXPECT_EQ(Walk(ui), inserted);
  EXPECT_EQ(engine::ChannelSectionCount(), sections + 1);
  EXPECT_NE(FirstDifference(typed, Take(file.name)), "") << "the shorter weir changes the figures";
  model::PondSideWeirWidth(s, c) = length;
  EXPECT_TRUE(Walk(ui).empty());
  EXPECT_EQ(engine::ChannelSectionCount(), sections);
  EXPECT_EQ(FirstDifference(typed, Take(file.name)), "") << file.name << ", the weir length changed and back";
}

INSTANTIATE_TEST_SUITE_P(Shards, WeirLengthHistoryTest, ::testing::Values(DataFile{"lateral_602_irregular.dat", 1}),
                         ShardName);

}  // namespace
