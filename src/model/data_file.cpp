#include "model/data_file.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"

namespace model {

namespace {

struct Slot {
  bool open = false;
  DataFileMode mode = DataFileMode::Input;
  // input
  std::string bytes;
  std::size_t pos = 0;
  // output
  std::unique_ptr<vb::AtomicFileWriter> writer;
  std::string line;
};

Slot g_slots[2];

Slot& SlotOf(int slot) {
  if (slot < 1 || slot > 2) vb::Raise(vb::ErrBadFileNameOrNumber);
  return g_slots[slot - 1];
}

Slot& OpenSlot(int slot, DataFileMode mode) {
  Slot& s = SlotOf(slot);
  if (!s.open || s.mode != mode) vb::Raise(vb::ErrBadFileMode);
  return s;
}

bool IsAscii(std::string_view t) {
  for (unsigned char ch : t) {
    if (ch >= 0x80) return false;
  }
  return true;
}

void AppendText(std::string& out, std::string_view text) {
  out += '"';
  const vb::String safe = DataSafeText(text);
  if (IsAscii(safe)) {
    out += safe;
  } else {
    out += vb::Utf8ToCp932(safe);
  }
  out += '"';
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// Reads the raw text of the next field. quoted tells whether it was in quotes.
std::string NextField(Slot& s, bool& quoted) {
  const std::string& b = s.bytes;
  const std::size_t n = b.size();
  if (s.pos >= n) vb::Raise(vb::ErrInputPastEnd);
  while (s.pos < n && IsBlank(b[s.pos])) ++s.pos;
  quoted = false;
  std::string field;
  auto consumeDelimiter = [&]() {
    if (s.pos >= n) return;
    if (b[s.pos] == ',') {
      ++s.pos;
    } else if (b[s.pos] == '\r') {
      ++s.pos;
      if (s.pos < n && b[s.pos] == '\n') ++s.pos;
    } else if (b[s.pos] == '\n') {
      ++s.pos;
    }
  };
  if (s.pos < n && b[s.pos] == '"') {
    quoted = true;
    const std::size_t close = b.find('"', s.pos + 1);
    if (close == std::string::npos) {
      s.pos = n;
      vb::Raise(vb::ErrInputPastEnd);
    }
    field.assign(b, s.pos + 1, close - s.pos - 1);
    s.pos = close + 1;
    while (s.pos < n && b[s.pos] != ',' && b[s.pos] != '\r' && b[s.pos] != '\n') ++s.pos;
    consumeDelimiter();
    return field;
  }
  const std::size_t start = s.pos;
  while (s.pos < n && b[s.pos] != ',' && b[s.pos] != '\r' && b[s.pos] != '\n') ++s.pos;
  std::size_t end = s.pos;
  while (end > start && IsBlank(b[end - 1])) --end;
  field.assign(b, start, end - start);
  consumeDelimiter();
  return field;
}

// The leading decimal number of a field, or nothing. Accepts sign, missing leading zero and an
// exponent written with E or D.
std::optional<double> ParseNumber(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && IsBlank(t[i])) ++i;
  std::string buf;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') buf += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    buf += t[i++];
    ++digits;
  }
  if (i < t.size() && t[i] == '.') {
    buf += t[i++];
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      buf += t[i++];
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    std::size_t j = i + 1;
    std::string ex = "e";
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
    std::size_t ed = 0;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9' && ed < 6) {
      ex += t[j++];
      ++ed;
    }
    if (ed > 0) buf += ex;
  }
  if (buf[0] == '.' || (buf[0] == '-' && buf.size() > 1 && buf[1] == '.')) {
    buf.insert(buf[0] == '-' ? 1 : 0, "0");
  }
  double v = 0;
  const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), v);
  if (r.ec == std::errc::result_out_of_range) vb::Raise(vb::ErrOverflow);
  if (r.ec != std::errc()) return std::nullopt;
  return v;
}

double FieldNumber(Slot& s) {
  bool quoted = false;
  const std::string f = NextField(s, quoted);
  return ParseNumber(f).value_or(0.0);
}

long long RoundHalfEven(double v, double lo, double hi) {
  const double r = std::nearbyint(v);  // default rounding mode: halves to even
  if (!(r >= lo && r <= hi)) vb::Raise(vb::ErrOverflow);
  return static_cast<long long>(r);
}

}  // namespace

vb::String DataNumberText(vb::Single v) { return vb::NumText(v); }
vb::String DataNumberText(vb::Double v) { return vb::NumText(v); }

vb::String DataSafeText(std::string_view text) {
  vb::String out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '"') {
      out += "＂";
    } else if (ch == '\r') {
      out += ' ';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (ch == '\n') {
      out += ' ';
    } else {
      out += ch;
    }
  }
  return out;
}

void OpenDataFile(int slot, std::string_view path, DataFileMode mode) {
  Slot& s = SlotOf(slot);
  if (s.open) vb::Raise(vb::ErrFileAlreadyOpen);
  if (mode == DataFileMode::Input) {
    s.bytes = vb::ReadFileBytes(path);
    s.pos = 0;
  } else {
    s.writer = std::make_unique<vb::AtomicFileWriter>(path);
    s.line.clear();
  }
  s.mode = mode;
  s.open = true;
}

void CloseDataFile(int slot) {
  Slot& s = SlotOf(slot);
  if (!s.open) return;
  s.open = false;
  s.bytes.clear();
  s.bytes.shrink_to_fit();
  if (s.mode == DataFileMode::Output) {
    std::unique_ptr<vb::AtomicFileWriter> w = std::move(s.writer);
    w->Commit();
  }
}

void AbandonDataFile(int slot) {
  Slot& s = SlotOf(slot);
  if (!s.open) return;
  s.open = false;
  s.bytes.clear();
  if (s.writer) {
    s.writer->Abandon();
    s.writer.reset();
  }
}

void AbandonAllDataFiles() {
  AbandonDataFile(1);
  AbandonDataFile(2);
}

bool DataFileIsOpen(int slot) { return SlotOf(slot).open; }

void WriteDataLine(int slot, std::initializer_list<DataValue> values) {
  Slot& s = OpenSlot(slot, DataFileMode::Output);
  std::string& line = s.line;
  line.clear();
  bool first = true;
  for (const DataValue& v : values) {
    if (!first) line += ',';
    first = false;
    switch (v.kind()) {
      case DataValue::Kind::Empty:
        break;
      case DataValue::Kind::Integer:
      case DataValue::Kind::Long:
        line += std::to_string(v.AsLong());
        break;
      case DataValue::Kind::Single:
        line += DataNumberText(static_cast<vb::Single>(v.AsDouble()));
        break;
      case DataValue::Kind::Double:
        line += DataNumberText(v.AsDouble());
        break;
      case DataValue::Kind::String:
        AppendText(line, v.AsText());
        break;
    }
  }
  s.writer->WriteLine(line);
}

void ReadDataField(int slot, vb::Integer& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  out = static_cast<vb::Integer>(RoundHalfEven(FieldNumber(s), -32768.0, 32767.0));
}

void ReadDataField(int slot, vb::Long& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  out = static_cast<vb::Long>(RoundHalfEven(FieldNumber(s), -2147483648.0, 2147483647.0));
}

void ReadDataField(int slot, vb::Single& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  const double v = FieldNumber(s);
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    vb::Raise(vb::ErrOverflow);
  }
  out = static_cast<vb::Single>(v);
}

void ReadDataField(int slot, vb::Double& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  out = FieldNumber(s);
}

void ReadDataField(int slot, vb::String& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  bool quoted = false;
  const std::string f = NextField(s, quoted);
  out = IsAscii(f) ? f : vb::Cp932ToUtf8(f);
}

DataVariant ReadDataVariant(int slot) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  bool quoted = false;
  const std::string f = NextField(s, quoted);
  DataVariant v;
  if (quoted) {
    v.kind = DataValue::Kind::String;
    v.text = IsAscii(f) ? f : vb::Cp932ToUtf8(f);
    return v;
  }
  if (f.empty()) return v;
  if (const auto n = ParseNumber(f)) {
    v.kind = DataValue::Kind::Double;
    v.number = *n;
    return v;
  }
  v.kind = DataValue::Kind::String;
  v.text = IsAscii(f) ? f : vb::Cp932ToUtf8(f);
  return v;
}

DataValue AsDataValue(const DataVariant& v) {
  switch (v.kind) {
    case DataValue::Kind::Empty:
      return DataValue();
    case DataValue::Kind::String:
      return DataValue(std::string_view(v.text));
    default:
      return DataValue(v.number);
  }
}

bool AtEndOfData(int slot) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  return s.pos >= s.bytes.size();
}

}  // namespace model
