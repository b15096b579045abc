#pragma once

#include <cstdint>

// The first index in [first, last] at which `holds` is true, for a predicate that
// is false up to some index and true from there on; last + 1 when it never holds.
// The search starts at `guess`: it steps away from it in doubling strides until
// the change is bracketed, then halves the bracket. So a guess next to the change
// costs two or three calls of the predicate, and a poor one about twice what
// halving the whole range would.
template <typename Predicate>
std::int64_t FirstHoldingIndex(std::int64_t first, std::int64_t last, std::int64_t guess, Predicate holds) {
  if (guess < first) guess = first;
  if (guess > last) guess = last;
  std::int64_t below = 0;  // an index known not to hold
  std::int64_t above = 0;  // an index known to hold
  if (holds(guess)) {
    above = guess;
    for (std::int64_t stride = 1;; stride *= 2) {
      if (above == first) return first;
      const std::int64_t probe = stride < above - first ? above - stride : first;
      if (!holds(probe)) {
        below = probe;
        break;
      }
      above = probe;
    }
  } else {
    below = guess;
    for (std::int64_t stride = 1;; stride *= 2) {
      if (below == last) return last + 1;
      const std::int64_t probe = stride < last - below ? below + stride : last;
      if (holds(probe)) {
        above = probe;
        break;
      }
      below = probe;
    }
  }
  while (above - below > 1) {
    const std::int64_t middle = below + (above - below) / 2;
    if (holds(middle)) above = middle;
    else below = middle;
  }
  return above;
}
