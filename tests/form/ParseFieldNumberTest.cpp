#include "form/ParseFieldNumber.h"

#include "ExactDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace std::string_literals;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Accepted {
  std::string text;
  double value;
};

// Prints texts with control and high bytes visible, so a failing row is readable.
std::string Shown(const std::string& text) {
  std::string shown;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return shown.size() > 80 ? shown.substr(0, 60) + "...(" + std::to_string(text.size()) + " bytes)" : shown;
}

void ExpectAccepted(const std::string& text, double expected) {
  const std::optional<double> value = ParseFieldNumber(text);
  ASSERT_TRUE(value.has_value()) << "refused: \"" << Shown(text) << '"';
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
      << '"' << Shown(text) << "\" gave " << *value << ", expected " << expected;
}

void ExpectRefused(const std::string& text) {
  const std::optional<double> value = ParseFieldNumber(text);
  EXPECT_FALSE(value.has_value()) << "accepted \"" << Shown(text) << "\" as " << value.value_or(0);
}

TEST(ParseFieldNumber, AcceptsTheseTexts) {
  const Accepted cases[] = {
      {"12.5", 12.5},
      {"  3.0\t", 3.0},
      {"  -1.5e-3  ", -0.0015},
      {"+7", 7.0},
      {"-2.5", -2.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"+.5", 0.5},
      {"1.e5", 100000.0},
      {"-.5e-1", -0.05},
      {"1e3", 1000.0},
      {"1E3", 1000.0},
      {"1d3", 1000.0},
      {"1D3", 1000.0},
      {"5e+005", 500000.0},
      {"1e00000000000000000000000000005", 100000.0},
      {"0", 0.0},
      {"00", 0.0},
      {"0.", 0.0},
      {"0.000", 0.0},
      {"0e5", 0.0},
      {" 0", 0.0},
      {"0e99999", 0.0},
      {"0.1e-400", 0.0},
      {"0d-99999999999999999999", 0.0},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1d400", kInf},
      {"1.7976931348623158e308", DBL_MAX},
      {"1.7976931348623159e308", kInf},
      {"-1.7976931348623158d308", -DBL_MAX},
      {"2.2250738585072014e-308", DBL_MIN},
      {"-2.2250738585072014D-308", -DBL_MIN},
      {"\n5", 5.0},
      {"\r\v\f 5", 5.0},
      {"\t 0.25 \t", 0.25},
      {"0.1", 0.1},
      {"-0.013", -0.013},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"9007199254740993", 9007199254740992.0},  // a tie, to even
      {"9007199254740995", 9007199254740996.0},  // a tie, to even
      {"1e-307", 1e-307},
      {"1e0308", 1e308},
  };
  for (const Accepted& c : cases) ExpectAccepted(c.text, c.value);
}

TEST(ParseFieldNumber, RefusesTheseTexts) {
  // clang-format off
  const std::string cases[] = {
      "-0", "+0", ".0", "-0.0", "-0e5",
      "", " ", "\t \t",
      "abc", "inf", "nan", "infinity", "-inf", ".", "+", "-", "+-5", "-+5", ".e5", "e5",
      "0x1A", "0X1A", "1,5", "1.5x", "1.5 x", "1 2", "1.2.3", "1.5e3.2", "..5",
      "1e", "1e+", "5e-", "1ex", "1d", "1D-", "1e++5",
      "1+5", "1-5",
      "2.225073858507201e-308", "1e-310", "4.9e-324", "1e-400", "-1e-400", "1d-310",
      "5\n", "5\r", "5\v", "5\f",
      "\n0", "\r0",
      "1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN", "1.#SNAN",
      "1\t\n",  // the line feed after the blanks is not a blank
  };
  // clang-format on
  for (const std::string& text : cases) ExpectRefused(text);
}

TEST(ParseFieldNumber, BytesOutsideEveryClassEndTheNumber) {
  // NUL, and GBK double-byte characters: full-width digit one, full-width space.
  // clang-format off
  const std::string cases[] = {
      "1\0"s, "\0"s, "\0 1"s, "1\0 2"s, "0\0"s, " 0 \0"s,
      "1\x80", "\x80", "\xFF", "1.5\xFF",
      "\xA3\xB1", "1\xA3\xB1", "\xA3\xB1" "1",
      "\xA1\xA1" "5", "5\xA1\xA1", "1\xA1\xA1" "2",
  };
  // clang-format on
  for (const std::string& text : cases) ExpectRefused(text);
}

TEST(ParseFieldNumber, ExponentStopsCountingAt5201) {
  // 10^-5200 written out, so that a capped exponent still lands in range.
  const std::string tiny = "0." + std::string(5199, '0') + "1";
  ExpectAccepted(tiny + "e5200", 1.0);
  ExpectAccepted(tiny + "e5201", 10.0);
  ExpectAccepted(tiny + "e5202", 10.0);
  ExpectAccepted(tiny + "E99999", 10.0);
  ExpectAccepted(tiny + "e" + std::string(100, '9'), 10.0);
  ExpectAccepted(tiny + "D5300", 10.0);
  ExpectAccepted(tiny + "e+000000000000000000005201", 10.0);

  const std::string huge = "1" + std::string(5300, '0');  // 10^5300
  ExpectAccepted(huge + "e-5201", 1e99);
  ExpectAccepted(huge + "e-99999999999999", 1e99);
  ExpectAccepted(huge + "d-5300", 1e99);
  ExpectAccepted(huge + "e-5200", 1e100);
  ExpectAccepted("-" + huge, -kInf);

  ExpectRefused("1e-5201");
  ExpectRefused("1e-99999999999999999999");
  ExpectAccepted("1e99999999999999999999", kInf);
  ExpectAccepted("0e-5201", 0.0);
}

TEST(ParseFieldNumber, LongMantissas) {
  ExpectAccepted("1" + std::string(1000, '0') + "e-1000", 1.0);
  ExpectAccepted("1" + std::string(1000, '0') + "d-1000", 1.0);
  ExpectAccepted("0." + std::string(1000, '0') + "125e1001", 1.25);
  ExpectAccepted("0." + std::string(1000, '0') + "125d1001", 1.25);
  ExpectAccepted(std::string(5000, '0') + "7", 7.0);
  ExpectAccepted("  " + std::string(3000, '0') + "." + std::string(3000, '0') + "  ", 0.0);
  ExpectRefused("." + std::string(3000, '0'));
  ExpectRefused("1" + std::string(5000, '0') + "x");

  // 2^53 + 1 is a tie; digits far behind it decide the rounding, in both spellings.
  const std::string tie = "9007199254740993";
  for (char letter : {'e', 'd'}) {
    const std::string zeros(2000, '0');
    ExpectAccepted(tie + "." + zeros + letter + "0", 9007199254740992.0);
    ExpectAccepted(tie + "." + zeros + "1" + letter + "0", 9007199254740994.0);
    ExpectAccepted("9007199254740992." + std::string(2000, '9') + letter + "0", 9007199254740992.0);
    ExpectAccepted("0." + tie + zeros + "1" + letter + "16", 9007199254740994.0);
  }
}

// The smallest normal double is reached from the 53-bit tie point
// 2^-1022 - 2^-1076 on; std::from_chars alone rounds down to 2^-1022 - 2^-1075.
TEST(ParseFieldNumber, SmallestNormalBoundary) {
  using exact_decimal::Digits;
  using exact_decimal::Scientific;
  const std::string tie = Digits((std::uint64_t{1} << 54) - 1, 1076, 0);    // * 10^-1076
  const std::string below = Digits((std::uint64_t{1} << 53) - 1, 1075, 0);  // 2^-1022 - 2^-1075, * 10^-1075
  ASSERT_EQ(tie.back(), '5');
  {
    // The case that needs the exact test: the standard conversion rounds it up.
    const std::string text = Scientific(below, -1075);
    double standard = 0;
    std::from_chars(text.data(), text.data() + text.size(), standard);
    ASSERT_EQ(standard, DBL_MIN);
  }

  std::string tieLess = tie;
  tieLess.back() = '4';
  const std::string cut = tie.substr(0, 40);

  for (char letter : {'e', 'E', 'd'}) {
    ExpectAccepted(Scientific(tie, -1076, letter), DBL_MIN);
    ExpectAccepted("-" + Scientific(tie, -1076, letter), -DBL_MIN);
    ExpectAccepted(Scientific(tie + "0000000000001", -1089, letter), DBL_MIN);
    ExpectAccepted(Scientific(tie + std::string(1000, '0') + "1", -2077, letter), DBL_MIN);
    ExpectAccepted(Scientific(tie + std::string(1000, '0'), -2076, letter), DBL_MIN);
    ExpectRefused(Scientific(tieLess, -1076, letter));
    ExpectRefused(Scientific(tieLess + std::string(1000, '9'), -2076, letter));
    ExpectRefused(Scientific(cut, -1076 + static_cast<int>(tie.size() - cut.size()), letter));
    ExpectRefused(Scientific(below, -1075, letter));
    ExpectRefused("-" + Scientific(below, -1075, letter));
    // A text starting with "0" takes the underflow as +0.
    ExpectAccepted("0" + Scientific(below, -1075, letter), 0.0);
  }
  // The same boundary with the digits after many leading zeros of the fraction.
  ExpectAccepted("0." + std::string(307, '0') + tie, DBL_MIN);
  ExpectAccepted("0." + std::string(307, '0') + tie.substr(0, 17) + "e0", 0.0);  // cut short: below
  ExpectAccepted("0." + std::string(307, '0') + tieLess, 0.0);
}

TEST(ParseFieldNumber, LargestDoubleBoundary) {
  using exact_decimal::Digits;
  using exact_decimal::Scientific;
  // 2^1024 - 2^970 is the tie between the largest double and 2^1024; it overflows.
  const std::string overflowTie = Digits((std::uint64_t{1} << 54) - 1, 0, 970);
  std::string justBelow = overflowTie;
  justBelow.back() = static_cast<char>(justBelow.back() - 1);
  for (char letter : {'e', 'd'}) {
    ExpectAccepted(Scientific(overflowTie, 0, letter), kInf);
    ExpectAccepted("-" + Scientific(overflowTie, 0, letter), -kInf);
    ExpectAccepted(Scientific(justBelow, 0, letter), DBL_MAX);
    ExpectAccepted(overflowTie + "." + std::string(1000, '0') + letter + "0", kInf);
    ExpectAccepted(justBelow + "." + std::string(1000, '9') + letter + "0", DBL_MAX);
  }
  ExpectAccepted(overflowTie, kInf);
  ExpectAccepted(justBelow, DBL_MAX);
}

}  // namespace
