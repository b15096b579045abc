#include "tools/korvale-batch/ProgressLine.h"

#include "base/Translation.h"

#include <cstdio>

namespace {
constexpr double kFirstAfter = 1.0;  // a short run shows nothing
constexpr double kEvery = 0.25;
}  // namespace

std::string ProgressLine::Update(long records, std::uint64_t bytes, double seconds) {
  if (seconds < nextAt_) return {};
  nextAt_ = (seconds < kFirstAfter ? kFirstAfter : seconds) + kEvery;
  shown_ = true;
  const double megabytes = static_cast<double>(bytes) / 1e6;
  char text[160];
  int length = std::snprintf(text, sizeof text, Translated("korvale-batch: %ld rows, %.1f MB done, %.1f MB/s"), records,
                             megabytes, seconds > 0 ? megabytes / seconds : 0.0);
  if (totalBytes_ > 0 && length > 0 && static_cast<std::size_t>(length) < sizeof text) {
    const std::uint64_t percent = bytes >= totalBytes_ ? 100 : bytes * 100 / totalBytes_;  // never ahead
    std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), Translated(", %u%%"),
                  static_cast<unsigned>(percent));
  }
  return text;
}
