// The single-precision field: the accepted double is narrowed to float before it
// is stored, and the stored float is widened (exactly) before it is written.
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Row {
  const char* text;
  float stored;
  const char* written;
};

TEST(SingleField, TextToStoredSingleToText) {
  const Row rows[] = {
      {"0.1", 0.100000001490116119384765625f, "0.1"},
      {"3.1415926", 3.1415925025939941f, "3.14159"},
      {"0.123456789", 0.12345679104328156f, "0.123457"},
      {"99999.95", 99999.953125f, "100000"},
      {"16777217", 16777216.0f, "1.67772e+007"},
      {"1e39", kInf, "1.#INF"},
      {"3.4028236e38", kInf, "1.#INF"},
      {"3.4028235677973366e38", kInf, "1.#INF"},  // the largest single plus half its last unit
      {"-3.4028235677973366e38", -kInf, "-1.#INF"},
      {"3.4028235677973362e38", FLT_MAX, "3.40282e+038"},
      {"1e-40", 9.99994610111476e-41f, "9.99995e-041"},
      {"1e-46", 0.0f, "0"},
      {"-1e-46", -0.0f, "0"},
      {"1.17549435e-38", FLT_MIN, "1.17549e-038"},
      {"0.5", 0.5f, "0.5"},
  };
  for (const Row& row : rows) {
    const std::optional<double> value = ParseFieldNumber(row.text);
    ASSERT_TRUE(value.has_value()) << row.text;
    const float stored = static_cast<float>(*value);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(stored), std::bit_cast<std::uint32_t>(row.stored))
        << row.text << " stored as " << stored;
    EXPECT_EQ(FormatFieldNumber(static_cast<double>(stored), kSingleFieldPrecision).view(), row.written) << row.text;
  }
}

// The written text of a stored single reads back to the single nearest it.
TEST(SingleField, WrittenTextReadsBackToTheNearestSingle) {
  const float stored = static_cast<float>(*ParseFieldNumber("0.123456789"));
  const FieldText text = FormatFieldNumber(static_cast<double>(stored), kSingleFieldPrecision);
  const float reread = static_cast<float>(*ParseFieldNumber(text.view()));
  EXPECT_EQ(reread, 0.123457f);
  EXPECT_NE(reread, stored);
}

}  // namespace
