#include "platform/printer/pdf_syntax.h"

#include <zlib.h>

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace printer::pdf {

namespace {

// Level 3 deflates a report's pages to half to two thirds of Qt's PDF in half the time of the
// default level 6, which saves a tenth more.
constexpr int kDeflateLevel = 3;

}  // namespace

void Num(std::string& out, double v) {
  if (!std::isfinite(v)) v = 0;
  v = std::clamp(v, -kMaxNumber, kMaxNumber);
  long long t = RoundHalfAway(v * 1000);
  // Written backwards into a buffer and appended once.
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = end;
  const bool negative = t < 0;
  if (negative) t = -t;
  long long whole = t / 1000;
  int frac = static_cast<int>(t % 1000);
  if (frac != 0) {
    int digits = 3;
    while (frac % 10 == 0) frac /= 10, --digits;
    for (int i = 0; i < digits; ++i) *--p = static_cast<char>('0' + frac % 10), frac /= 10;
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (negative) *--p = '-';
  out.append(p, static_cast<std::size_t>(end - p));
}

void Nums(std::string& out, std::initializer_list<double> vs) {
  for (double v : vs) {
    Num(out, v);
    out += ' ';
  }
}

void Scale(std::string& out, double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
  out.append(buf, r.ptr);
  out += ' ';
}

void Int(std::string& out, long long v) { out += std::to_string(v); }

void Hex4(std::string& out, std::uint32_t v) {
  static const char* digits = "0123456789ABCDEF";
  const char b[4] = {digits[(v >> 12) & 15], digits[(v >> 8) & 15], digits[(v >> 4) & 15], digits[v & 15]};
  out.append(b, 4);
}

std::string Utf16Hex(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c >= 0x10000) {
      c -= 0x10000;
      Hex4(out, 0xd800 + (c >> 10));
      Hex4(out, 0xdc00 + (c & 0x3ff));
    } else {
      Hex4(out, c);
    }
  }
  return out;
}

std::string PdfTextString(const std::string& utf8) {
  return "<FEFF" + Utf16Hex(QString::fromStdString(utf8).toStdU32String()) + ">";
}

namespace {

// A deflate stream each thread sets up once and resets for every stream after: setting one up
// allocates its window and tables afresh, which on many threads at once costs more than the
// deflating. A reset stream deflates to the same bytes as a new one.
class ThreadDeflater {
 public:
  ThreadDeflater() {
    if (deflateInit(&z_, kDeflateLevel) != Z_OK) throw std::bad_alloc();
  }
  ~ThreadDeflater() { deflateEnd(&z_); }
  ThreadDeflater(const ThreadDeflater&) = delete;
  ThreadDeflater& operator=(const ThreadDeflater&) = delete;

  std::string Deflate(const std::string& data) {
    deflateReset(&z_);
    const uLong bound = deflateBound(&z_, static_cast<uLong>(data.size()));
    // Deflated into a buffer the thread keeps, then copied at its size: a page's stream does not
    // hold (and the first use does not clear) memory for the worst case.
    if (buffer_.size() < bound) buffer_.resize(bound);
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z_.avail_in = static_cast<uInt>(data.size());
    z_.next_out = reinterpret_cast<Bytef*>(buffer_.data());
    z_.avail_out = static_cast<uInt>(buffer_.size());
    if (deflate(&z_, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate did not finish a stream");
    return std::string(buffer_.data(), z_.total_out);
  }

 private:
  z_stream z_{};
  std::string buffer_;
};

}  // namespace

std::string Deflate(const std::string& data) {
  thread_local ThreadDeflater deflater;
  return deflater.Deflate(data);
}

std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

void PdfFile::Begin(std::size_t expected) {
  out_.reserve(expected);
  out_ = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
}

void PdfFile::Object(int number, const std::string& body) {
  Mark(number);
  out_ += body;
  out_ += "\nendobj\n";
}

void PdfFile::Stream(int number, const std::string& dict, const std::string& data) {
  Mark(number);
  out_ += "<< ";
  out_ += dict;
  out_ += " /Length ";
  Int(out_, static_cast<long long>(data.size()));
  out_ += " >>\nstream\n";
  out_ += data;
  out_ += "\nendstream\nendobj\n";
}

std::string PdfFile::Finish(int infoNumber) {
  const std::size_t xref = out_.size();
  out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  char line[24];
  for (std::size_t off : offsets_) {
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
    out_ += line;
  }
  out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R";
  if (infoNumber > 0) out_ += " /Info " + std::to_string(infoNumber) + " 0 R";
  out_ += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return std::move(out_);
}

void PdfFile::Mark(int number) {
  if (offsets_.size() < static_cast<std::size_t>(number)) offsets_.resize(static_cast<std::size_t>(number));
  offsets_[static_cast<std::size_t>(number - 1)] = out_.size();
  out_ += std::to_string(number) + " 0 obj\n";
}

}  // namespace printer::pdf
