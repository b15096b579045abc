#include "tools/korvale-batch/RecordBoundary.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__) && !defined(__GLIBC__)
#include <emmintrin.h>
#endif

namespace {

// The first quote in [p, end), or end. Plain tables have few quotes, so this is
// where every byte of the input is looked at, on the one thread that cuts it:
// it goes 16 bytes at a time. glibc's memchr does that and more; the Windows C
// runtime's (msvcrt.dll) goes byte by byte under Wine, which made it half the
// reading thread's time.
const char* FindQuote(const char* p, const char* end) {
#if defined(__SSE2__) && !defined(__GLIBC__)
  const __m128i quotes = _mm_set1_epi8('"');
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quotes))); found != 0)
      return p + std::countr_zero(found);
  }
#endif
  const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
  return quote != nullptr ? quote : end;
}

}  // namespace

void RecordBoundary::Scan(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin + scanned_;
  scanned_ = text.size();
  while (p < end) {
    const char* const quote = FindQuote(p, end);
    if (!inQuotes_) {
      // From the end: in a plain table the last line end is a record's length away.
      const std::size_t lineEnd = std::string_view(p, static_cast<std::size_t>(quote - p)).rfind('\n');
      if (lineEnd != std::string_view::npos) last_ = static_cast<std::size_t>(p - begin) + lineEnd + 1;
    }
    if (quote == end) return;
    inQuotes_ = !inQuotes_;
    p = quote + 1;
  }
}
