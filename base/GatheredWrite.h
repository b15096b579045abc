#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace os {

// Hands `parts` to `write(bytes, last)` gathered in pieces on the stack, so that
// a line usually goes out in one write and nothing is allocated; `last` is true
// for the final piece.
template <typename Write>
void WriteGathered(std::initializer_list<std::string_view> parts, Write write) {
  char buffer[8192];
  std::size_t used = 0;
  for (std::string_view part : parts) {
    while (!part.empty()) {
      if (used == sizeof buffer) {
        write(std::string_view(buffer, used), false);
        used = 0;
      }
      const std::size_t n = part.size() < sizeof buffer - used ? part.size() : sizeof buffer - used;
      std::memcpy(buffer + used, part.data(), n);
      used += n;
      part.remove_prefix(n);
    }
  }
  write(std::string_view(buffer, used), true);
}

}  // namespace os
