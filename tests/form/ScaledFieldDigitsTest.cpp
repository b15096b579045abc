// The scaled shortcut of the digit stage against the two stages done in full:
// it must agree whenever it answers, and answer for the common field values.
#include "form/FieldDigits.h"
#include "form/ScaledFieldDigits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

std::string Text(const DecimalDigits& d) {
  return std::string(d.digits.data(), static_cast<std::size_t>(d.count)) + "e" + std::to_string(d.exponent);
}

std::string FullTwoStages(double magnitude, int precision) {
  DecimalDigits d = SeventeenDigits(magnitude);
  RoundHalfUp(d, precision);
  return Text(d);
}

double FromText(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string RandomDigits(std::mt19937_64& rng, int count) {
  std::string digits(1, static_cast<char>('1' + rng() % 9));
  for (int i = 1; i < count; ++i) digits += static_cast<char>('0' + rng() % 10);
  return digits;
}

struct Case {
  double value;
  int precision;
  bool answers;
  const char* digits;  // as Text() writes them, when it answers
};

TEST(ScaledFieldDigits, AnswersOrStepsAside) {
  const Case cases[] = {
      {88.6373, 15, true, "886373e1"},
      {static_cast<double>(0.3063f), 6, true, "3063e-1"},
      {1.0813011670589816e-05, 15, true, "108130116705898e-5"},
      {2.9155876941492746e-14, 15, true, "291558769414927e-14"},  // two products by powers of ten
      {1.2345678901234567e30, 15, true, "123456789012346e30"},    // a division
      {999999.7, 6, true, "1e6"},                                 // the carry raises the exponent
      {1234567890123445.0, 15, true, "123456789012345e15"},       // rest 0.5, cut 0.495
      {0.0009765625, 6, false, ""},                               // rest 0.5, next to the cut at precision 6
      {999999.5, 6, false, ""},
      {1e-300, 15, false, ""},  // beyond the scaled range
      {1e300, 15, false, ""},
      {0.1, 16, false, ""},  // precision above 15
  };
  for (const Case& c : cases) {
    DecimalDigits d;
    ASSERT_EQ(ScaledFieldDigits(c.value, c.precision, d), c.answers) << c.value << " at " << c.precision;
    if (c.answers) {
      EXPECT_EQ(Text(d), c.digits) << c.value << " at " << c.precision;
      EXPECT_EQ(Text(d), FullTwoStages(c.value, c.precision)) << c.value << " at " << c.precision;
    }
  }
}

// Values near the cut (a rest of 0.495 at precision 15, just below 0.5 at 6),
// near whole kept digits, widened singles and plain doubles in and out of range.
TEST(ScaledFieldDigits, AgreesWithTheFullTwoStages) {
  std::mt19937_64 rng(17);
  const char* const tails[] = {"495",          "4949999",       "4950000001", "5",       "49999999999",
                               "499999999995", "4999999999949", "9999999",    "0000001", ""};
  int answered = 0;
  for (int i = 0; i < 60000; ++i) {
    const int precision = i % 3 == 0 ? 15 : i % 3 == 1 ? 6 : static_cast<int>(1 + rng() % 15);
    double value;
    switch (i % 4) {
      case 0: {
        const std::string text = RandomDigits(rng, precision) + tails[rng() % std::size(tails)] + "e" +
                                 std::to_string(static_cast<int>(rng() % 80) - 40);
        value = FromText(text);
        if (rng() % 3 == 0) value = std::nextafter(value, rng() % 2 ? INFINITY : 0.0);
        break;
      }
      case 1: value = static_cast<double>(std::fabs(std::bit_cast<float>(static_cast<std::uint32_t>(rng())))); break;
      case 2:
        value = std::ldexp(1.0 + static_cast<double>(rng() >> 12) * 0x1p-52, static_cast<int>(rng() % 240) - 120);
        break;
      default: value = std::fabs(std::bit_cast<double>(rng())); break;
    }
    if (!(value > 0) || !std::isfinite(value)) continue;
    DecimalDigits d;
    if (!ScaledFieldDigits(value, precision, d)) continue;
    ++answered;
    ASSERT_EQ(Text(d), FullTwoStages(value, precision)) << value << " at " << precision;
  }
  EXPECT_GT(answered, 20000);
}

// Texts of at most `precision` digits in the field's everyday range never need
// the exact route.
TEST(ScaledFieldDigits, AnswersForShortTexts) {
  std::mt19937_64 rng(23);
  for (int i = 0; i < 20000; ++i) {
    const int precision = i % 2 == 0 ? 15 : 6;
    const std::string digits = RandomDigits(rng, static_cast<int>(1 + rng() % static_cast<unsigned>(precision)));
    const double value = FromText(digits + "e" + std::to_string(static_cast<int>(rng() % 50) - 30));
    DecimalDigits d;
    ASSERT_TRUE(ScaledFieldDigits(value, precision, d)) << value << " at " << precision;
    ASSERT_EQ(Text(d), FullTwoStages(value, precision)) << value << " at " << precision;
  }
}

}  // namespace
