#pragma once

#include <cstdint>
#include <string>

// Exact decimal digits of small products, built by schoolbook arithmetic so the
// tests do not lean on the code under test for their boundary values.
namespace exact_decimal {

inline std::string Multiply(std::string digits, unsigned factor) {
  unsigned carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const unsigned product = static_cast<unsigned>(*it - '0') * factor + carry;
    *it = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  for (; carry != 0; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
  return digits;
}

// The digits of n * 5^fives * 2^twos.
inline std::string Digits(std::uint64_t n, int fives, int twos) {
  std::string digits = std::to_string(n);
  for (int i = 0; i < fives; ++i) digits = Multiply(digits, 5);
  for (int i = 0; i < twos; ++i) digits = Multiply(digits, 2);
  return digits;
}

// "d.ddd...e<exponent>" for digits * 10^power, spelled with `letter`.
inline std::string Scientific(const std::string& digits, int power, char letter = 'e') {
  const int exponent = power + static_cast<int>(digits.size()) - 1;
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  return text + letter + std::to_string(exponent);
}

}  // namespace exact_decimal
