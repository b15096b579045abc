// The written form from a short text's own digits must be the one the field
// writes after reading the text; texts it cannot vouch for are left alone.
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "form/ShortFieldText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// What the field shows for an accepted text, through the two conversions.
std::string Shown(const std::string& text, FieldKind kind) {
  const std::optional<double> value = ParseFieldNumber(text);
  EXPECT_TRUE(value.has_value()) << text;
  return std::string(FormatFieldNumber(AsFieldHolds(kind, value.value_or(0)), FieldPrecision(kind)).view());
}

void ExpectSameAsTheField(const std::string& text, FieldKind kind) {
  const std::optional<FieldText> written = ShortFieldTextWrittenForm(text, kind);
  if (written) {
    EXPECT_EQ(written->view(), Shown(text, kind)) << '"' << text << '"';
  }
}

TEST(ShortFieldText, TheseTextsAreTakenFromTheirDigits) {
  struct Case {
    const char* text;
    FieldKind kind;
    const char* written;
  };
  const Case cases[] = {
      {"1.6e0", FieldKind::kDouble, "1.6"},
      {"2.82866e+00", FieldKind::kDouble, "2.82866"},
      {" 0016.00\t", FieldKind::kDouble, "16"},
      {"-2D-3", FieldKind::kDouble, "-0.002"},
      {"1.5e-5", FieldKind::kDouble, "1.5e-005"},
      {"123456789012345", FieldKind::kDouble, "123456789012345"},
      {"1234567890123450", FieldKind::kDouble, "1.23456789012345e+015"},
      {"5.70785e-02", FieldKind::kSingle, "0.0570785"},
      {"1.23457E6", FieldKind::kSingle, "1.23457e+006"},
      {"1e37", FieldKind::kSingle, "1e+037"},
      {"1e307", FieldKind::kDouble, "1e+307"},
  };
  for (const Case& c : cases) {
    const std::optional<FieldText> written = ShortFieldTextWrittenForm(c.text, c.kind);
    ASSERT_TRUE(written.has_value()) << c.text;
    EXPECT_EQ(written->view(), c.written) << c.text;
    EXPECT_EQ(written->view(), Shown(c.text, c.kind)) << c.text;
  }
}

TEST(ShortFieldText, LeavesWhatItCannotVouchFor) {
  // clang-format off
  const std::pair<const char*, FieldKind> cases[] = {
      {"0", FieldKind::kDouble},          {"0.000e5", FieldKind::kDouble},  // zero
      {"1234567890123456", FieldKind::kDouble},                             // 16 digits
      {"1.234567", FieldKind::kSingle},                                     // 7 digits
      {"1e308", FieldKind::kDouble},      {"1e-308", FieldKind::kDouble},   // the edges of the range
      {"1e38", FieldKind::kSingle},       {"1e-38", FieldKind::kSingle},  {"1e-40", FieldKind::kSingle},
      {"1e99999", FieldKind::kDouble},    {"1e1000", FieldKind::kDouble},   // past the exponents it reads
      {"0.0000000000000000000000000000000000000000000000000000000000000001e70", FieldKind::kDouble},
  };
  // clang-format on
  for (const auto& [text, kind] : cases) EXPECT_FALSE(ShortFieldTextWrittenForm(text, kind).has_value()) << text;
}

// Random short texts in many spellings, across the whole exponent range.
TEST(ShortFieldText, AgreesWithTheFieldOnRandomTexts) {
  std::mt19937_64 random(20261222);
  const char* const exponentLetters[] = {"e", "E", "d", "D"};
  for (int i = 0; i < 200000; ++i) {
    const FieldKind kind = i % 2 == 0 ? FieldKind::kDouble : FieldKind::kSingle;
    const int digits = 1 + static_cast<int>(random() % (kind == FieldKind::kSingle ? 7 : 16));
    std::string mantissa;
    for (int d = 0; d < digits; ++d) mantissa += static_cast<char>('0' + random() % 10);
    const std::size_t point = random() % (mantissa.size() + 1);
    std::string text = std::string(random() % 3, '0') + mantissa.substr(0, point) + "." + mantissa.substr(point);
    if (random() % 2 == 0) text += std::string(random() % 3, '0');
    const int range = kind == FieldKind::kSingle ? 45 : 330;
    const int exponent = static_cast<int>(random() % static_cast<std::uint64_t>(2 * range + 1)) - range;
    text += exponentLetters[random() % 4] + std::to_string(exponent);
    if (random() % 3 == 0) text = (random() % 2 == 0 ? "-" : "+") + text;
    if (random() % 4 == 0) text = " \t" + text + "\t ";
    if (random() % 8 == 0)
      text = "0." + std::string(1 + random() % 1200, '0') + mantissa + "e" + std::to_string(random() % 1300);
    if (!ParseFieldNumber(text)) continue;
    ExpectSameAsTheField(text, kind);
  }
}

}  // namespace
