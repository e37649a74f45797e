// Every reader of the data model fed its fixtures and seeded mutants of them: a reader either
// accepts a file, and then save, read, save gives the same file twice, or refuses it with its
// message and leaves every global and per-pond array exactly as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/driver_state.h"
#include "engine/pond_calculation.h"
#include "model/hydrograph_file.h"
#include "model/probability_rain_file.h"
#include "model/river_level_file.h"
#include "model/tool_records.h"
#include "model_digest.h"
#include "project_test_support.h"

namespace model {
namespace {

using test::Bytes;

// Mutants per fixture: at least 25, and together at least 300 for each kind of reader, however
// few fixtures it has; TARVO_MUTANTS raises it for a longer run by hand. The seeds are fixed, so a
// failing mutant comes back on every run.
int MutantCount(std::size_t fixturesOfTheKind) {
  if (const char* v = std::getenv("TARVO_MUTANTS")) return std::max(1, std::atoi(v));
  const int n = static_cast<int>(std::max<std::size_t>(1, fixturesOfTheKind));
  return std::max(25, (300 + n - 1) / n);
}

// ---- the mutations: the kinds of damage a file meets ----

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size() - 1;
    lines.push_back(bytes.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l;
  return out;
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : rng_(seed) {}

  std::string Mutate(const std::string& bytes) {
    if (bytes.empty()) return bytes;
    std::vector<std::string> lines = SplitLines(bytes);
    std::string& line = lines[Pick(lines.size())];
    switch (Pick(8)) {
      case 0:  // cut anywhere
        return bytes.substr(0, Pick(bytes.size()));
      case 1:
      case 2: {  // a field replaced by an outside value
        static const char* const kValues[] = {"-1",   "0",       "32768",  "2147483648", "1E+19",  "-1E+19",
                                              "1E+308", "-1E+308", "3E+9",   "99999999",   "16000000", "4000000",
                                              "NaN",  "1.#INF",  "",       "1E+20",      ".05",    "-32768"};
        ReplaceField(line, kValues[Pick(std::size(kValues))]);
        break;
      }
      case 3: {  // invalid CP932 inside the line
        static const char* const kBytes[] = {"\x81", "\xFF", "\x82\x0D", "\xE0"};
        line.insert(Pick(line.size()), kBytes[Pick(std::size(kBytes))]);
        break;
      }
      case 4:  // a line removed
        lines.erase(lines.begin() + static_cast<long>(Pick(lines.size())));
        break;
      case 5: {  // a line repeated
        const std::size_t k = Pick(lines.size());
        lines.insert(lines.begin() + static_cast<long>(k), lines[k]);
        break;
      }
      case 6: {  // line ends changed
        std::string all = Join(lines);
        if (Pick(2) == 0) {
          all.erase(std::remove(all.begin(), all.end(), '\r'), all.end());
        } else if (line.size() >= 2 && line[line.size() - 2] == '\r') {
          line.erase(line.size() - 1);
          return Join(lines);
        }
        return all;
      }
      default: {  // two neighbouring lines swapped
        const std::size_t k = Pick(lines.size());
        if (k + 1 < lines.size()) std::swap(lines[k], lines[k + 1]);
        break;
      }
    }
    return Join(lines);
  }

 private:
  std::size_t Pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

  void ReplaceField(std::string& line, const char* value) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == ',') starts.push_back(i + 1);
    }
    const std::size_t k = Pick(starts.size());
    const std::size_t from = starts[k];
    std::size_t to = line.find(',', from);
    if (to == std::string::npos) to = line.find_first_of("\r\n", from);
    if (to == std::string::npos) to = line.size();
    line.replace(from, to - from, value);
  }

  std::mt19937 rng_;
};

// ---- the readers ----

struct Reader {
  std::string name;
  std::vector<std::string> fixtures;
  std::string fileName;                   // name the file is read under
  std::function<void()> base;             // the data in memory before every reading
  std::function<bool(const std::string&)> read;    // true when the file was taken
  std::function<bool(const std::string&)> write;   // writes what was read to that file
  bool refusalHasMessage = true;          // false for records whose caller reports the error
  std::size_t kindFixtures = 0;           // fixtures of the reader's kind, when run one by one
};

std::vector<std::string> FixturesMatching(bool (*wanted)(const std::string&)) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(std::string(TARVO_TEST_DATA) + "/model")) {
    const std::string name = e.path().filename().string();
    if (wanted(name)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool EndsWith(const std::string& s, const char* end) {
  const std::string e(end);
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

class FileMutationTest : public test::ProjectFileTest {
 protected:
  void SetUp() override {
    ProjectFileTest::SetUp();
    // Thousands of saves: a memory file system makes their flush to disk free.
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, ec)) {
      const std::filesystem::path moved = shm / ("file_mutation_" + std::to_string(::getpid()));
      if (std::filesystem::create_directories(moved / "SystemData", ec)) {
        std::filesystem::remove_all(dir_, ec);
        dir_ = moved;
        DataFolder = dir_.string();
      }
    }
    Ui().question = [](const vb::String&, const vb::String&) { return true; };
    ProjectServices().writeSettingsRecord = [this] { ++settingsWrites_; };
    ProjectServices().findDividingTimeStep = [] { engine::FindDividingTimeStep(1); };
    engine::Controls().message = [](const vb::String&, engine::MessageButtons) { return true; };
    // Hydrograph files a hand-over project names beside it.
    for (const std::string& h : FixturesMatching([](const std::string& n) { return EndsWith(n, ".hdg"); })) {
      CopyFixture(h);
    }
  }
  void TearDown() override {
    engine::Controls() = engine::CalcControls{};
    ProjectFileTest::TearDown();
  }

  // Runs one reader over its fixtures and their mutants; returns the faults found.
  std::vector<std::string> Run(const Reader& r) {
    std::vector<std::string> faults;
    const int mutants = MutantCount(r.kindFixtures ? r.kindFixtures : r.fixtures.size());
    unsigned fixtureNo = 0;
    for (const std::string& fixture : r.fixtures) {
      ++fixtureNo;
      const std::string original = Bytes(test::Fixture(fixture));
      Mutator mutator(fixtureNo * 7919u + static_cast<unsigned>(r.name.size()));
      for (int m = 0; m <= mutants && faults.size() < 20; ++m) {
        const std::string bytes = m == 0 ? original : mutator.Mutate(original);
        const std::string where = r.name + " " + fixture + " mutant " + std::to_string(m) + ": ";
        if (auto fault = Check(r, fixture, bytes)) {
          faults.push_back(where + *fault);
          // TARVO_MUTANT_DUMP names a folder that receives each failing mutant, to replay it.
          if (const char* dump = std::getenv("TARVO_MUTANT_DUMP")) {
            vb::WriteFileBytes(std::string(dump) + "/" + std::to_string(m) + "_" + fixture, bytes);
          }
        }
      }
    }
    return faults;
  }

  std::optional<std::string> Check(const Reader& r, const std::string& fixture, const std::string& bytes) {
    const std::string path = Temp(r.fileName.empty() ? fixture : r.fileName);
    vb::WriteFileBytes(path, bytes);
    AbandonAllDataFiles();
    r.base();
    messages_.clear();
    DataErrorState = 0;
    settingsWrites_ = 0;
    const test::ModelSnapshot before;
    if (!r.read(path)) {
      const std::string changed = before.Changed();
      if (!changed.empty()) return "refused, but changed " + changed;
      if (settingsWrites_ != 0) return "refused, but wrote the settings";
      if (r.refusalHasMessage && messages_.empty() && DataErrorState != 2) return "refused without a message";
      return std::nullopt;
    }
    const std::string saved = Temp("saved_" + std::filesystem::path(path).filename().string());
    if (!r.write(saved)) return "accepted, but cannot be saved";
    const std::string first = Bytes(saved);
    DataErrorState = 0;
    if (!r.read(saved)) return "saved, but its own reader refuses it: " + (messages_.empty() ? "" : messages_.back());
    if (!r.write(saved)) return "read back, but cannot be saved again";
    const std::string difference = test::FirstDifference(first, Bytes(saved));
    if (!difference.empty()) return "second save differs at " + difference;
    return std::nullopt;
  }

  int settingsWrites_ = 0;
};

bool IsProjectFixture(const std::string& n) {
  if (EndsWith(n, ".trv") || EndsWith(n, ".trm")) return true;
  return EndsWith(n, ".dat") && n.rfind("river_", 0) != 0;
}

// The project reader has most fixtures: they are shared out over a few tests that run side by side.
// A body of two thousand million steps fills its step arrays to the calculation's limit on every
// reading, so it has a test of its own.
constexpr int kProjectShards = 9;
int ShardOf(const std::string& fixture, std::size_t index) {
  return fixture == "refuse_steps.dat" ? kProjectShards - 1 : static_cast<int>(index % (kProjectShards - 1));
}

class ProjectReaderMutationTest : public FileMutationTest, public ::testing::WithParamInterface<int> {};

TEST_P(ProjectReaderMutationTest, AcceptsToSaveAlikeOrRefusesWithoutATrace) {
  std::vector<std::string> fixtures;
  const std::vector<std::string> all = FixturesMatching(IsProjectFixture);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (ShardOf(all[i], i) == GetParam()) fixtures.push_back(all[i]);
  }
  // The mode in which each fixture is read: TARVO1 unless only TARVO2 takes it.
  std::map<std::string, vb::Integer> modeOf;
  for (const std::string& f : fixtures) {
    modeOf[f] = 2;
    for (const vb::Integer mode : {2, 1}) {
      BuildNetwork();
      DesignMode = mode;
      AutoHydroOption = 1;
      DataErrorState = 0;
      vb::String p = CopyFixture(f);
      LoadProjectFile(p);
      if (DataErrorState == 0) {
        modeOf[f] = mode;
        break;
      }
    }
  }
  vb::Integer mode = 2;
  Reader r;
  r.name = "project";
  r.fixtures = fixtures;
  r.kindFixtures = all.size();
  r.base = [&] {
    BuildNetwork();
    DesignMode = mode;
    AutoHydroOption = 1;
  };
  r.read = [](const std::string& path) {
    vb::String p = path;
    LoadProjectFile(p);
    return DataErrorState == 0;
  };
  r.write = [](const std::string& path) {
    vb::String p = path;
    return SaveProjectFile(p);
  };
  std::vector<std::string> faults;
  for (const std::string& f : fixtures) {
    mode = modeOf[f];
    Reader one = r;
    one.fixtures = {f};
    for (std::string& fault : Run(one)) faults.push_back(fault);
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Shards, ProjectReaderMutationTest, ::testing::Range(0, kProjectShards));

// Both forms a save writes: the project of the network, and the pond file of the current pond that
// the pond menus save (a lateral pond's own file among them). Every fixture the project reader
// takes, in either mode, saves in each form a file that reader takes again, and the save of that
// file is the first save.
TEST_F(FileMutationTest, EverySaveOfAnAcceptedFixtureIsTakenByItsOwnReader) {
  struct Form {
    const char* name;
    vb::Integer context;
    const char* file;
  };
  const Form forms[] = {{"project", 100, "saved.trv"}, {"pond file", 0, "saved.dat"}};
  auto save = [](const Form& form, vb::String path) {
    CalcContext = form.context;
    const bool saved = SaveProjectFile(path);
    CalcContext = 100;
    return saved;
  };
  std::vector<std::string> faults;
  int roundTrips = 0;
  for (const std::string& fixture : FixturesMatching(IsProjectFixture)) {
    for (const vb::Integer mode : {2, 1}) {
      for (const Form& form : forms) {
        const std::string where = fixture + " (mode " + std::to_string(mode) + ", " + form.name + "): ";
        AbandonAllDataFiles();
        BuildNetwork();
        DesignMode = mode;
        AutoHydroOption = 1;
        CalcContext = 100;
        DataErrorState = 0;
        vb::String p = CopyFixture(fixture);
        LoadProjectFile(p);
        if (DataErrorState != 0) continue;
        const std::string path = Temp(form.file);
        if (!save(form, path)) {
          faults.push_back(where + "accepted, but cannot be saved");
          continue;
        }
        const std::string first = Bytes(path);
        messages_.clear();
        vb::String again = path;
        LoadProjectFile(again);
        if (DataErrorState != 0) {
          faults.push_back(where + "saved, but its own reader refuses it: " + (messages_.empty() ? "" : messages_.back()));
          continue;
        }
        if (!save(form, path)) {
          faults.push_back(where + "read back, but cannot be saved again");
          continue;
        }
        const std::string difference = test::FirstDifference(first, Bytes(path));
        if (!difference.empty()) faults.push_back(where + "second save differs at " + difference);
        ++roundTrips;
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  // Most fixtures are taken in one mode at least, each in both forms.
  EXPECT_GE(roundTrips, 60);
}

TEST_F(FileMutationTest, HydrographReader) {
  Reader r;
  r.name = "hydrograph";
  r.fixtures = FixturesMatching([](const std::string& n) { return EndsWith(n, ".hdg"); });
  r.fileName = "mut.hdg";
  r.base = [&] {
    BuildNetwork();
    CurrentColumn = 1;
    PondFileNames(1, 1) = Temp("mut.dat");
  };
  r.read = [&](const std::string& path) {
    PondFileNames(1, 1) = path.substr(0, path.size() - 3) + "dat";
    return ReadHydrographFile();
  };
  r.write = [&](const std::string& path) {
    PondFileNames(1, 1) = path.substr(0, path.size() - 3) + "dat";
    WriteInputHydrographFile();
    return true;
  };
  const std::vector<std::string> faults = Run(r);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(FileMutationTest, ProbabilityRainReader) {
  Reader r;
  r.name = "probability rain";
  r.fixtures = FixturesMatching([](const std::string& n) { return EndsWith(n, ".rid"); });
  r.fileName = "mut.rid";
  // Once is enough: each reading is compared with the data as they were just before it.
  RainProbSortedDates.ReDim(kRainProbDurations, kRainProbYears);
  RainProbSortedRainfall.ReDim(kRainProbDurations, kRainProbYears);
  ClearProbabilityRainData();
  r.base = [] {};
  r.read = [](const std::string& path) {
    vb::String p = path;
    return LoadProbabilityRainFile(p);
  };
  r.write = [](const std::string& path) {
    vb::Single own = 0;
    OpenDataFile(kDataSlot, path, DataFileMode::Output);
    WriteProbabilityRainSection(own);
    CloseDataFile(kDataSlot);
    return true;
  };
  const std::vector<std::string> faults = Run(r);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(FileMutationTest, RiverLevelReader) {
  Reader r;
  r.name = "river level";
  r.fixtures = FixturesMatching([](const std::string& n) { return n.rfind("river_", 0) == 0; });
  r.fileName = "mut.dat";
  r.base = [] {
    ResetPondGrid();
    DesignMode = 2;
    RiverLevelConsidered = 1;
    StageCount = 2;
    MaxColumns = 2;
    DimensionPondArrays();
    PondRiverLevel.ReDim(2, 2, 10);
    CurrentStage = 2;
    CurrentColumn = 1;
    for (long i = 1; i <= 10; ++i) PondRiverLevel(2, 1, i) = 100 + i;
    PondRiverLevelCount(2, 1) = 10;
  };
  r.read = [](const std::string& path) { return ReadRiverWaterLevelFile(path); };
  r.write = [](const std::string& path) {
    vb::String p = path;
    WriteRiverWaterLevelFile(p);
    return true;
  };
  const std::vector<std::string> faults = Run(r);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The tool records read their own files in SystemData and raise to the screen that reports it.
TEST_F(FileMutationTest, ToolRecordReaders) {
  struct Record {
    const char* prefix;
    const char* file;
    void (*read)(vb::Single&);
    void (*write)(vb::Single&);
  };
  std::vector<std::string> faults;
  for (const Record& rec : {Record{"time_", "Time.$dt", ReadArrivalTimeSection, WriteArrivalTimeSection},
                            Record{"kouzibaki_", "Kouzibaki.$dt", ReadOverflowStructureSection,
                                   WriteOverflowStructureSection}}) {
    const std::string prefix = rec.prefix;
    Reader r;
    r.name = rec.file;
    for (const std::string& f : FixturesMatching([](const std::string& n) { return EndsWith(n, ".$dt"); })) {
      if (f.rfind(prefix, 0) == 0) r.fixtures.push_back(f);
    }
    r.fileName = std::string("SystemData/") + rec.file;
    r.base = [] {};
    r.refusalHasMessage = false;
    const std::string own = Temp(r.fileName);
    r.read = [&, rec, own](const std::string& path) {
      if (path != own) std::filesystem::copy_file(path, own, std::filesystem::copy_options::overwrite_existing);
      vb::Single target = 0;
      try {
        rec.read(target);
        return true;
      } catch (const vb::RuntimeError&) {
        return false;
      }
    };
    r.write = [&, rec, own](const std::string& path) {
      vb::Single target = 0;
      rec.write(target);
      if (path != own) std::filesystem::copy_file(own, path, std::filesystem::copy_options::overwrite_existing);
      return true;
    };
    for (std::string& fault : Run(r)) faults.push_back(fault);
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace model
