#pragma once

#include <cstdint>
#include <string>

// The progress line of a long run: when it is due and what it says. The caller
// gives the time and draws the text; nothing here reads a clock or a terminal.
class ProgressLine {
public:
  // `totalBytes` is the input's size when known (a regular file), else 0.
  explicit ProgressLine(std::uint64_t totalBytes) : totalBytes_(totalBytes) {}

  // The line to show at `seconds` after the start, or empty when none is due:
  // the first after a second, then a few times a second.
  std::string Update(long records, std::uint64_t bytes, double seconds);

  // Whether a line is on the screen; Hidden() says it was cleared.
  bool shown() const { return shown_; }
  void Hidden() { shown_ = false; }

private:
  std::uint64_t totalBytes_;
  double nextAt_ = 1.0;
  bool shown_ = false;
};
