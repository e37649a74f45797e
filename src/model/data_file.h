#pragma once
// The one text form of every data and settings file: lines of comma-separated fields, texts in
// double quotes, numbers in their shortest form, CP932 with CR LF. Files are handled through two
// slots (1: the data file being read or written, 2: a file written while slot 1 is open).
//
// Output is whole-file: the lines collect beside the target and replace it only when the slot is
// closed after the last line; a failure leaves the old file as it was. Errors raise
// vb::RuntimeError with the runtime's numbers, for the calling file routine to report.
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_types.h"

namespace model {

// One value of a written line.
class DataValue {
 public:
  enum class Kind { Empty, Integer, Long, Single, Double, String };

  DataValue() = default;  // an empty variant: writes an empty field
  DataValue(vb::Integer v) : kind_(Kind::Integer), long_(v) {}
  DataValue(vb::Long v) : kind_(Kind::Long), long_(v) {}
  DataValue(vb::Single v) : kind_(Kind::Single), double_(v) {}
  DataValue(vb::Double v) : kind_(Kind::Double), double_(v) {}
  DataValue(std::string_view v) : kind_(Kind::String), text_(v) {}
  DataValue(const vb::String& v) : kind_(Kind::String), text_(v) {}
  DataValue(const char* v) : kind_(Kind::String), text_(v) {}

  Kind kind() const { return kind_; }
  long long AsLong() const { return long_; }
  double AsDouble() const { return double_; }
  std::string_view AsText() const { return text_; }

 private:
  Kind kind_ = Kind::Empty;
  long long long_ = 0;
  double double_ = 0;
  std::string_view text_;
};

enum class DataFileMode { Input, Output };

inline constexpr int kDataSlot = 1;    // the data file being read or written
inline constexpr int kSecondSlot = 2;  // a file written while slot 1 is open

// Opens a slot. Input reads the whole file (ErrFileNotFound when missing); Output checks the
// folder at once (ErrPathNotFound) and starts an empty file. ErrFileAlreadyOpen when the slot is
// in use, ErrBadFileNameOrNumber for a slot other than 1 or 2. An output file is synced to the
// disk when closed unless sync says it is a work file of the session.
void OpenDataFile(int slot, std::string_view path, DataFileMode mode, vb::WriteSync sync = vb::WriteSync::ToDisk);
// Closes a slot. For output this is where the file is written: the new content replaces the old
// file only when every byte was written; on failure the old file stays and the error is raised.
void CloseDataFile(int slot);
// Drops a slot without writing (after an error); the old file stays as it was.
void AbandonDataFile(int slot);
// Abandons every open slot (error traps that "Close" all files).
void AbandonAllDataFiles();
bool DataFileIsOpen(int slot);
// The slot a settings file may use while a data file holds slot 1.
int FreeSettingsSlot();
// Opens an existing settings file for reading in the free slot and returns the slot; nullopt when
// the file is missing or cannot be read, which the settings readers take as no settings.
std::optional<int> OpenSettingsForReading(std::string_view path);

// Writes one line: the values in order, joined by commas, then CR LF. A text is written in
// quotes; a double quote inside it becomes the full-width "＂" and a line break a blank, as the
// form cannot carry them.
void WriteDataLine(int slot, std::initializer_list<DataValue> values);
// Writes Doubles `perLine` to a line, the lines as WriteDataLine writes them; a last line may hold
// fewer. For the long series of a result file, where a call a line costs more than its numbers.
void WriteDataDoubleLines(int slot, std::span<const double> values, std::size_t perLine);

// Reads the next field into the given type; line ends delimit fields as commas do. A field that
// is not a number reads as 0; a number outside the type's range raises ErrOverflow; reading past
// the end raises ErrInputPastEnd.
void ReadDataField(int slot, vb::Integer& out);
void ReadDataField(int slot, vb::Long& out);
void ReadDataField(int slot, vb::Single& out);
void ReadDataField(int slot, vb::Double& out);
void ReadDataField(int slot, vb::String& out);
// A number read from a file, or derived from one by the reader's scaling, as a Single: a value
// no Single holds (beyond its range, infinite or not a number) raises ErrOverflow.
vb::Single DataSingle(double v);
template <typename T>
T ReadDataField(int slot) {
  T v{};
  ReadDataField(slot, v);
  return v;
}

// A variant field: a quoted field is a text, an empty field is empty, a number is a Double, any
// other unquoted field is its text.
struct DataVariant {
  DataValue::Kind kind = DataValue::Kind::Empty;
  double number = 0;
  vb::String text;
};
DataVariant ReadDataVariant(int slot);
// The value to write back for a variant read (the variant must outlive the write).
DataValue AsDataValue(const DataVariant& v);

// True when no field remains to be read.
bool AtEndOfData(int slot);

// Line checks of a reader whose format fixes its lines. Fields are read across line ends, so a
// missing line or a line of the wrong length would shift every later field into the wrong value;
// a reader that checks each line after its last field catches it there. BeginDataLines starts
// the checks (false when the fields read so far end inside a line); DataLineEnds is true when the
// fields read since the previous check are one whole line, the last of them ending it (the end
// of the file ends a line too).
bool BeginDataLines(int slot);
bool DataLineEnds(int slot);
// True when nothing but blanks and line ends remains: the file ends where its reader's last line
// does.
bool OnlyLineEndsRemain(int slot);

// The field forms on their own (also used by tests and by writers of other text files).
vb::String DataNumberText(vb::Single v);
vb::String DataNumberText(vb::Double v);
// The Single a field written from v reads back as (the form keeps 7 digits of a Single).
vb::Single DataSingleAsWritten(vb::Single v);
// A text as the form carries it: "＂" for a double quote, a blank for a line break.
vb::String DataSafeText(std::string_view text);

}  // namespace model
