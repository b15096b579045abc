#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

// The text a field shows, kept in a fixed buffer so formatting never allocates.
// Precisions 6 and 15 give at most 22 characters ("-1.23456789012346e-308"),
// precision 17 at most 24; the capacity is a field's whole buffer of 32 bytes
// less its terminator, so every text fits where the exchange puts it.
class FieldText {
public:
  static constexpr std::size_t kCapacity = 31;

  std::string_view view() const { return {chars_.data(), size_}; }
  const char* c_str() const { return chars_.data(); }
  std::size_t size() const { return size_; }

  // Keeps what fits; the texts of FormatFieldNumber always do.
  void append(std::string_view chars) {
    const std::size_t n = chars.size() < kCapacity - size_ ? chars.size() : kCapacity - size_;
    std::memcpy(chars_.data() + size_, chars.data(), n);
    size_ += n;
    chars_[size_] = '\0';
  }

private:
  std::array<char, kCapacity + 1> chars_{};
  std::size_t size_ = 0;
};
