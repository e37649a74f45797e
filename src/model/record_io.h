#pragma once
// Small helpers shared by the record readers and writers of the data files.
#include <tuple>

#include "model/array_access.h"
#include "model/data_file.h"
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model::record_io {

// The element types the records are made of, brought along with the helpers.
using namespace vb::element_types;

// Puts a set of globals back as they were unless the reading that changes them completes, so a
// refused or unreadable file leaves the data in memory untouched.
template <typename... T>
class Rollback {
 public:
  explicit Rollback(T&... refs) : refs_(refs...), saved_(refs...) {}
  Rollback(const Rollback&) = delete;
  Rollback& operator=(const Rollback&) = delete;
  ~Rollback() {
    if (!kept_) refs_ = saved_;
  }
  void Keep() { kept_ = true; }

 private:
  std::tuple<T&...> refs_;
  std::tuple<T...> saved_;
  bool kept_ = false;
};

// The fixed-size record tables are dimensioned at start-up.
using model::Dimensioned;

// Error raised for a file whose counts do not fit the arrays it addresses.
inline constexpr int kErrCountOutOfRange = vb::ErrSubscript;
[[noreturn]] void RaiseCountOutOfRange();

// A count read from a file as a loop bound: 0 for zero or less, refused above max.
long CountWithin(double count, long max);

// Typed reads from slot 1.
inline vb::Integer InI() { return ReadDataField<vb::Integer>(kDataSlot); }
inline vb::Long InL() { return ReadDataField<vb::Long>(kDataSlot); }
inline vb::Single InS() { return ReadDataField<vb::Single>(kDataSlot); }
inline vb::Double InD() { return ReadDataField<vb::Double>(kDataSlot); }
inline vb::String InT() { return ReadDataField<vb::String>(kDataSlot); }
template <typename T>
void In(T& out) {
  ReadDataField(kDataSlot, out);
}
inline void Out(std::initializer_list<DataValue> values) { WriteDataLine(kDataSlot, values); }

// A whole file in slot 1: opened on construction, dropped (old file kept) unless Close ran.
class SlotFile {
 public:
  SlotFile(std::string_view path, DataFileMode mode, vb::WriteSync sync = vb::WriteSync::ToDisk) {
    OpenDataFile(kDataSlot, path, mode, sync);
  }
  SlotFile(const SlotFile&) = delete;
  SlotFile& operator=(const SlotFile&) = delete;
  ~SlotFile() {
    if (!closed_) AbandonDataFile(kDataSlot);
  }
  void Close() {
    closed_ = true;
    CloseDataFile(kDataSlot);
  }

 private:
  bool closed_ = false;
};

// DataFolder + "/SystemData/" + name.
vb::String SystemDataPath(const char* name);

}  // namespace model::record_io
