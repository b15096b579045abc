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
      const auto* lineEnd = static_cast<const char*>(::memrchr(p, '\n', static_cast<std::size_t>(stretchEnd - p)));
      if (lineEnd != nullptr) last_ = static_cast<std::size_t>(lineEnd + 1 - begin);
    }
    if (quote == nullptr) return;
    inQuotes_ = !inQuotes_;
    p = quote + 1;
  }
}
