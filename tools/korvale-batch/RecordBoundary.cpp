#include "RecordBoundary.h"

#include <cstring>

void RecordBoundary::Scan(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin + scanned_;
  scanned_ = text.size();
  // The library's searches go many bytes at a time: plain tables have few quotes.
  while (p < end) {
    const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
    const char* const stretchEnd = quote != nullptr ? quote : end;
    if (!inQuotes_) {
      // From the end: in a plain table the last line end is a record's length away.
      const std::size_t lineEnd = std::string_view(p, static_cast<std::size_t>(stretchEnd - p)).rfind('\n');
      if (lineEnd != std::string_view::npos) last_ = static_cast<std::size_t>(p - begin) + lineEnd + 1;
    }
    if (quote == nullptr) return;
    inQuotes_ = !inQuotes_;
    p = quote + 1;
  }
}
