// Sweeps over many generated texts and values: the field scanner against the
// standard conversion, the digit stage against the exact expansion, and the
// read-back of written texts.
#include "form/FieldDigits.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string RandomDigits(std::mt19937_64& rng, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + rng() % 10);
  return digits;
}

int Uniform(std::mt19937_64& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

// The standard reading of a decimal text; 0.5 when it is out of range.
double ToDouble(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc{} ? value : 0.5;
}

struct GeneratedText {
  std::string field;     // in the field grammar
  std::string standard;  // the same number for std::from_chars, without sign
  bool negative = false;
  bool startsWithZero = false;
};

GeneratedText RandomNumberText(std::mt19937_64& rng) {
  GeneratedText t;
  const int sign = Uniform(rng, 0, 2);
  t.negative = sign == 2;
  if (sign != 0) t.field += t.negative ? '-' : '+';
  std::string mantissa;
  const int form = Uniform(rng, 0, 2);
  const int leadingZeros = Uniform(rng, 0, 4) == 0 ? Uniform(rng, 1, 30) : 0;
  const std::string zeros(static_cast<std::size_t>(leadingZeros), '0');
  const std::string integer = zeros + RandomDigits(rng, Uniform(rng, 1, 20));
  const std::string fraction = RandomDigits(rng, Uniform(rng, 0, 25));
  if (form == 0) mantissa = integer;
  else if (form == 1) mantissa = integer + "." + fraction;
  else mantissa = "." + zeros + RandomDigits(rng, Uniform(rng, 1, 25));
  t.standard = mantissa;
  t.field += mantissa;
  if (Uniform(rng, 0, 3) != 0) {
    const char letter = "eEdD"[rng() % 4];
    const int exponent = Uniform(rng, -340, 330);
    std::string spelled = std::to_string(std::abs(exponent));
    if (Uniform(rng, 0, 5) == 0) spelled = std::string(static_cast<std::size_t>(Uniform(rng, 1, 5)), '0') + spelled;
    const char* exponentSign = exponent < 0 ? "-" : (Uniform(rng, 0, 1) ? "+" : "");
    t.field += letter + std::string(exponentSign) + spelled;
    t.standard += "e" + std::string(exponent < 0 ? "-" : "") + spelled;
  }
  t.startsWithZero = t.field[0] == '0';
  if (Uniform(rng, 0, 4) == 0) t.field = " \t" + t.field + "\t ";
  return t;
}

TEST(FieldNumberProperty, ScannerAgreesWithTheStandardConversion) {
  std::mt19937_64 rng(20240611);
  int normal = 0;
  for (int i = 0; i < 100000; ++i) {
    const GeneratedText t = RandomNumberText(rng);
    double standard = 0;
    const char* const first = t.standard.data();
    const char* const last = first + t.standard.size();
    const auto result = std::from_chars(first, last, standard);
    ASSERT_EQ(result.ptr, last) << t.standard;
    const std::optional<double> value = ParseFieldNumber(t.field);
    if (result.ec == std::errc::result_out_of_range) {
      if (!t.startsWithZero && value.has_value()) {
        // out of range and accepted: only an overflow may be, as an infinity
        ASSERT_TRUE(std::isinf(*value)) << t.field;
        ASSERT_EQ(std::signbit(*value), t.negative) << t.field;
      } else {
        ASSERT_TRUE(value.has_value() ? *value == 0.0 || std::isinf(*value) : !t.startsWithZero) << t.field;
      }
      continue;
    }
    const double expected = t.negative ? -standard : standard;
    if (std::fabs(standard) > DBL_MIN) {
      ASSERT_TRUE(value.has_value()) << t.field;
      ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected)) << t.field;
      ++normal;
    } else if (std::fabs(standard) < DBL_MIN) {  // zero or subnormal: only "0..." texts, as +0
      if (t.startsWithZero) {
        ASSERT_TRUE(value.has_value()) << t.field;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), 0u) << t.field;
      } else {
        ASSERT_FALSE(value.has_value()) << t.field;
      }
    }
  }
  EXPECT_GT(normal, 50000);  // the generator must mostly hit the normal range
}

// Halfway points between neighbouring doubles, written out in full, then nudged
// by a digit far past the 800th: the field spelling ("d", which is respelled
// before conversion) must round as the standard conversion does.
TEST(FieldNumberProperty, LongMantissasNearHalfwayPoints) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 300; ++i) {
    const double low =
        std::ldexp(static_cast<double>((rng() >> 11) | (std::uint64_t{1} << 52)), Uniform(rng, -1070, 960));
    const long double halfway =
        (static_cast<long double>(low) + static_cast<long double>(std::nextafter(low, INFINITY))) / 2;
    char buffer[1100];
    std::snprintf(buffer, sizeof buffer, "%.900Le", halfway);  // exact: the halfway point has at most 767 digits
    std::string text = buffer;
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const std::string exponent = text.substr(e + 1);
    const int nudge = Uniform(rng, 0, 2);  // 0: the tie itself, 1: above it, 2: below it
    if (nudge == 1) mantissa += "0001";
    if (nudge == 2) {
      mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
      mantissa.back() = static_cast<char>(mantissa.back() - 1);
      mantissa += std::string(200, '9');
    }
    const std::string standard = mantissa + "e" + exponent;
    double expected = 0;
    std::from_chars(standard.data(), standard.data() + standard.size(), expected);
    const std::optional<double> value = ParseFieldNumber(mantissa + "d" + exponent);
    ASSERT_TRUE(value.has_value()) << standard;
    EXPECT_EQ(*value, expected) << standard;
    if (nudge == 1) {
      EXPECT_GT(*value, low) << standard;
    } else if (nudge == 2) {
      EXPECT_EQ(*value, low) << standard;
    }
  }
}

// The 17 digits rounded half up on the 18th exact digit, worked out from the
// full expansion.
std::string ExactSeventeen(double magnitude, int& exponent) {
  char buffer[1000];
  std::snprintf(buffer, sizeof buffer, "%.800e", magnitude);
  std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, buffer + 18);
  exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  if (buffer[18] >= '5') {
    int i = 16;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits = "1";
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

TEST(FieldNumberProperty, SeventeenDigitsMatchTheExactExpansion) {
  std::mt19937_64 rng(99);
  for (int i = 0; i < 30000; ++i) {
    double value;
    switch (i % 3) {
      case 0:  // any finite double
        do value = std::fabs(std::bit_cast<double>(rng()));
        while (!std::isfinite(value) || value == 0);
        break;
      case 1:  // 18 exact digits ending in 5: the 18th digit is a true half
        value = static_cast<double>(100000000000000 + rng() % 900000000000000) +
                0.125 * static_cast<double>(1 + 2 * (rng() % 4));
        break;
      default:  // a double close to a 17-digit half: 18 digits may round to ...5
        value = std::nextafter(ToDouble(RandomDigits(rng, 1) + "." + RandomDigits(rng, 16) + "5e" +
                                        std::to_string(Uniform(rng, -300, 300))),
                               (rng() & 1) ? INFINITY : 0.0);
        if (value == 0 || !std::isfinite(value)) value = 1;
        break;
    }
    int exponent = 0;
    const std::string expected = ExactSeventeen(value, exponent);
    const DecimalDigits d = SeventeenDigits(value);
    ASSERT_EQ(std::string(d.digits.data(), static_cast<std::size_t>(d.count)), expected) << value;
    ASSERT_EQ(d.exponent, exponent) << value;
  }
}

// The shortcut for short precisions agrees with the two stages done in full,
// also next to the halves of the kept digits, where it has to step aside.
TEST(FieldNumberProperty, ShortPrecisionDigitsMatchTheTwoStages) {
  std::mt19937_64 rng(31);
  for (int i = 0; i < 40000; ++i) {
    const int precision = Uniform(rng, 1, 17);
    double value;
    if (i % 2 == 0) {
      do value = std::fabs(std::bit_cast<double>(rng()));
      while (!std::isfinite(value) || value == 0);
    } else {  // a half at the precision, with a rest of 4s, 9s or 0s behind it
      const char tail = "490"[rng() % 3];
      const std::string text = RandomDigits(rng, precision) + (rng() % 2 ? "5" : "4") +
                               std::string(static_cast<std::size_t>(Uniform(rng, 0, 14)), tail) + "e" +
                               std::to_string(Uniform(rng, -300, 280));
      value = std::nextafter(ToDouble(text), (rng() % 3 == 0) ? INFINITY : 0.0);
      if (rng() % 3 == 0) value = ToDouble(text);
      if (value == 0 || !std::isfinite(value)) value = 0.5;
    }
    DecimalDigits full = SeventeenDigits(value);
    RoundHalfUp(full, precision);
    const DecimalDigits quick = FieldDigits(value, precision);
    ASSERT_EQ(std::string(quick.digits.data(), static_cast<std::size_t>(quick.count)),
              std::string(full.digits.data(), static_cast<std::size_t>(full.count)))
        << value << " at precision " << precision;
    ASSERT_EQ(quick.exponent, full.exponent) << value << " at precision " << precision;
  }
}

// A text of at most 15 significant digits (6 for the single field) in the normal
// range reads back to the same value once written.
TEST(FieldNumberProperty, ShortTextsSurviveWriteAndReadBack) {
  std::mt19937_64 rng(5);
  for (int i = 0; i < 30000; ++i) {
    const std::string text = std::to_string(Uniform(rng, 1, 9)) + "." + RandomDigits(rng, Uniform(rng, 0, 14)) + "e" +
                             std::to_string(Uniform(rng, -307, 307));
    const std::optional<double> value = ParseFieldNumber(text);
    ASSERT_TRUE(value.has_value()) << text;
    const FieldText written = FormatFieldNumber(*value, kDoubleFieldPrecision);
    const std::optional<double> reread = ParseFieldNumber(written.view());
    ASSERT_TRUE(reread.has_value()) << text << " -> " << written.view();
    ASSERT_EQ(*reread, *value) << text << " -> " << written.view();
  }
  for (int i = 0; i < 30000; ++i) {
    const std::string text = std::to_string(Uniform(rng, 1, 9)) + "." + RandomDigits(rng, Uniform(rng, 0, 5)) + "e" +
                             std::to_string(Uniform(rng, -37, 37));
    const float stored = static_cast<float>(*ParseFieldNumber(text));
    if (!(std::fabs(stored) >= FLT_MIN && std::fabs(stored) <= FLT_MAX)) continue;
    const FieldText written = FormatFieldNumber(static_cast<double>(stored), kSingleFieldPrecision);
    const std::optional<double> reread = ParseFieldNumber(written.view());
    ASSERT_TRUE(reread.has_value()) << text << " -> " << written.view();
    ASSERT_EQ(static_cast<float>(*reread), stored) << text << " -> " << written.view();
  }
}

// What the written forms read back as.
TEST(FieldNumberProperty, WrittenFormsReadBack) {
  struct Case {
    double value;
    std::optional<double> reread;
  };
  const Case cases[] = {
      {-0.0, 0.0},
      {1e15, 1e15},
      {0.00001, 0.00001},
      {-0.000012345, -0.000012345},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {-std::numeric_limits<double>::infinity(), std::nullopt},
      {std::bit_cast<double>(std::uint64_t{0xFFF8000000000000}), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::numeric_limits<double>::denorm_min(), std::nullopt},
      {DBL_MIN, std::nullopt},                             // written 2.2250738585072e-308, just below
      {DBL_MAX, std::numeric_limits<double>::infinity()},  // written 1.79769313486232e+308, just above
  };
  for (const Case& c : cases) {
    const FieldText text = FormatFieldNumber(c.value, kDoubleFieldPrecision);
    const std::optional<double> reread = ParseFieldNumber(text.view());
    ASSERT_EQ(reread.has_value(), c.reread.has_value()) << text.view();
    if (reread) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*reread), std::bit_cast<std::uint64_t>(*c.reread)) << text.view();
    }
  }
}

}  // namespace
