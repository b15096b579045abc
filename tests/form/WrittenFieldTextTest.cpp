// Texts already in the written form: the check against FormatFieldNumber itself.
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "form/WrittenFieldText.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

// What the field writes back for `text`: as a double field, or as the
// single-precision field (narrowed, widened, precision 6).
std::string WrittenBack(const std::string& text, int precision, bool single) {
  const std::optional<double> value = ParseFieldNumber(text);
  if (!value) return "<refused>";
  const double shown = single ? static_cast<double>(static_cast<float>(*value)) : *value;
  return std::string(FormatFieldNumber(shown, precision).view());
}

struct Case {
  const char* text;
  int precision;
  bool written;
};

TEST(IsWrittenFieldText, TellsTheWrittenForm) {
  const Case cases[] = {
      {"0", 15, true},
      {"12.5", 15, true},
      {"-2.5", 6, true},
      {"1000", 15, true},
      {"0.0001", 15, true},
      {"0.3063", 6, true},
      {"123456789012345", 15, true},
      {"0.123456789012345", 15, true},
      {"999999", 6, true},
      {"0.00001", 15, false},           // written "1e-005"
      {"1000000", 6, false},            // written "1e+006"
      {"1234567", 6, false},            // seven digits
      {"1234567890123456", 15, false},  // sixteen digits
      {"0.1234567", 6, false},
      {"1.50", 15, false},  // a zero at the end of the fraction
      {"5.", 15, false},
      {".5", 15, false},
      {"01", 15, false},
      {"00", 15, false},
      {"-0", 15, false},
      {"-0.0", 15, false},
      {"+7", 15, false},
      {" 3", 15, false},
      {"3 ", 15, false},
      {"1e3", 15, false},
      {"1.2.3", 15, false},
      {"", 15, false},
      {"-", 15, false},
      {"12.5", 16, false},  // beyond the precisions it vouches for
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWrittenFieldText(c.text, c.precision), c.written) << c.text << " at " << c.precision;
    if (c.written) {
      EXPECT_EQ(WrittenBack(c.text, c.precision, false), c.text) << c.text << " at " << c.precision;
    }
  }
}

// Random plain decimals, many of them in the written form and the rest just off
// it: whenever the check says yes, the field writes the text back unchanged,
// as a double field and, up to precision 6, as the single-precision field.
TEST(IsWrittenFieldText, AgreesWithFormatting) {
  std::mt19937_64 rng(41);
  int written = 0;
  for (int i = 0; i < 60000; ++i) {
    const int precision = i % 3 == 0 ? 15 : i % 3 == 1 ? 6 : static_cast<int>(1 + rng() % 15);
    std::string text = rng() % 4 == 0 ? "-" : "";
    const int point = static_cast<int>(rng() % 20) - 5;  // digits before the point; below 1 means "0.00..."
    const int count = static_cast<int>(1 + rng() % 17);
    std::string digits(1, static_cast<char>('1' + rng() % 9));
    for (int k = 1; k < count; ++k) digits += static_cast<char>('0' + rng() % 10);
    if (rng() % 3 == 0) digits.back() = '0';
    if (point <= 0) {
      text += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= count) {
      text += digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
    if (!IsWrittenFieldText(text, precision)) continue;
    ++written;
    ASSERT_EQ(WrittenBack(text, precision, false), text) << "precision " << precision;
    if (precision <= 6) {
      ASSERT_EQ(WrittenBack(text, precision, true), text) << "single, precision " << precision;
    }
  }
  EXPECT_GT(written, 10000);
}

}  // namespace
