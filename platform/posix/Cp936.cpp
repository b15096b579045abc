#include "platform/Cp936.h"

#include "base/Utf8.h"

#include <iconv.h>
#include <cerrno>

namespace {

// One conversion direction, opened once per thread and closed with it.
class Converter {
public:
  // The second pair of names is tried when the C library does not know the first.
  Converter(const char* to, const char* from, const char* otherTo, const char* otherFrom) : cd_(iconv_open(to, from)) {
    if (cd_ == kInvalid) cd_ = iconv_open(otherTo, otherFrom);
  }
  ~Converter() {
    if (cd_ != kInvalid) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return cd_ != kInvalid; }

  // Converts `input`; at a sequence iconv refuses, appends `replacement` and
  // steps over skip(rest) bytes.
  template <class Skip>
  std::string convert(std::string_view input, std::string_view replacement, Skip skip) {
    std::string out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      out.append(replacement);
      if (errno == EINVAL) break;  // cut off at the end
      const std::size_t n = skip(std::string_view(in, inLeft));
      in += n;
      inLeft -= n;
    }
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    return out;
  }

private:
  static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
  iconv_t cd_;
};

}  // namespace

std::string Utf8ToCp936(std::string_view utf8) {
  thread_local Converter converter("CP936", "UTF-8", "GBK", "UTF-8");
  // Without the C library's converter, ASCII texts still come through unchanged.
  if (!converter.valid()) return std::string(utf8);
  return converter.convert(utf8, "?", Utf8SequenceLength);
}

std::string Cp936ToUtf8(std::string_view cp936) {
  thread_local Converter converter("UTF-8", "CP936", "UTF-8", "GBK");
  if (!converter.valid()) return std::string(cp936);
  return converter.convert(cp936, "\xEF\xBF\xBD", [](std::string_view) -> std::size_t { return 1; });
}
