// UTF-8 <-> CP932 through glibc iconv. glibc's "CP932" is the Windows table (0x8160 is U+FF5E,
// 0x817C is U+FF0D) and also accepts the JIS forms (U+301C, U+2212, ...) on the way out, so text
// typed on Linux lands on the bytes the Windows program writes.
#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/runtime/kept_plans.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/vb_utf8.h"

namespace vb {

namespace {

// One descriptor per direction and thread; the data files convert many short lines.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  iconv_t Get() {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      Raise(ErrIllegalCall, "The CP932 character conversion is not available on this system");
    }
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    return cd_;
  }

 private:
  iconv_t cd_;
};

iconv_t ToCp932() {
  thread_local Converter c("CP932", "UTF-8");
  return c.Get();
}

iconv_t FromCp932() {
  thread_local Converter c("UTF-8", "CP932");
  return c.Get();
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// Runs iconv over the whole input; on a character the target cannot take, `onBad` appends its
// replacement and returns how many input bytes to skip.
template <typename OnBad>
std::string Convert(iconv_t cd, std::string_view in, std::size_t sizeHint, OnBad onBad) {
  std::string out;
  out.resize(sizeHint + 16);
  char* inp = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  std::size_t used = 0;
  // Every pass consumes input or grows the buffer, and the buffer never needs to grow beyond
  // four bytes per input byte, so the loop ends.
  while (inLeft > 0) {
    char* outp = out.data() + used;
    std::size_t outLeft = out.size() - used;
    const std::size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    used = out.size() - outLeft;
    if (rc != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2 + 16);
      continue;
    }
    // EILSEQ (a character it cannot convert) or EINVAL (a sequence cut off at the end).
    out.resize(used);
    const std::size_t offset = in.size() - inLeft;
    std::size_t skip = onBad(out, in, offset);
    if (skip == 0 || skip > inLeft) skip = inLeft < 1 ? inLeft : 1;
    inp += skip;
    inLeft -= skip;
    used = out.size();
    out.resize(used + inLeft * 2 + 16);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return out;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert(ToCp932(), utf8, utf8.size(),
                 [](std::string& out, std::string_view in, std::size_t at) {
                   out += '?';  // a character CP932 cannot carry
                   return utf8::SequenceLength(in, at);
                 });
}

Long AnsiByteLength(std::string_view s) {
  // Table cells are measured by it, and most of them are numbers; the headings of a table are
  // measured again for each block of it.
  if (IsAscii(s)) return static_cast<Long>(s.size());
  struct Count {
    std::string mask;  // the text counted
    Long bytes = 0;
  };
  return KeptPlan<Count>(s, [](std::string_view text) {
           return Count{std::string(text), static_cast<Long>(Utf8ToCp932(text).size())};
         }).bytes;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  return Convert(FromCp932(), cp932, cp932.size() * 3 / 2,
                 [](std::string& out, std::string_view, std::size_t) {
                   out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is no CP932 character
                   return std::size_t{1};
                 });
}

}  // namespace vb
