#pragma once
// A temporary data folder with SystemData, a recorder of the data model's messages, and helpers
// to read fixture files and written bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/ui_hooks.h"
#include "platform/runtime/text_file.h"

namespace model::test {

namespace fs = std::filesystem;

inline std::string Fixture(const std::string& name) { return std::string(TARVO_TEST_DATA) + "/model/" + name; }

inline std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines of a CP932 file as UTF-8.
inline std::vector<std::string> Lines(const std::string& path) { return vb::ReadCp932Lines(path); }

class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("records_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "SystemData");
    DataFolder = dir_.string();
    AbandonAllDataFiles();
    Ui().beep = [this] { ++beeps_; };
    Ui().message = [this](const vb::String& text, const vb::String&) { messages_.push_back(text); };
  }
  void TearDown() override {
    AbandonAllDataFiles();
    Ui() = ModelUi{};
    DataFolder.clear();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string SystemData(const std::string& name) const { return (dir_ / "SystemData" / name).string(); }
  // Copies a fixture into the temporary folder.
  std::string Copy(const std::string& fixture, const std::string& as) const {
    fs::copy_file(Fixture(fixture), as, fs::copy_options::overwrite_existing);
    return as;
  }

  fs::path dir_;
  int beeps_ = 0;
  std::vector<std::string> messages_;
};

}  // namespace model::test
