#include "form/FormatFieldNumber.h"

#include "form/FieldDigits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

struct Row {
  double value;
  const char* double15;
  const char* single6;
};

TEST(FormatFieldNumber, WritesTheseTexts) {
  const Row rows[] = {
      {0.0, "0", "0"},
      {-0.0, "0", "0"},
      {1.0, "1", "1"},
      {-1.0, "-1", "-1"},
      {12.5, "12.5", "12.5"},
      {0.1, "0.1", "0.1"},
      {static_cast<double>(0.1f), "0.100000001490116", "0.1"},
      {1.0 / 3.0, "0.333333333333333", "0.333333"},
      {2.0 / 3.0, "0.666666666666667", "0.666667"},
      {100000.0, "100000", "100000"},
      {1000000.0, "1000000", "1e+006"},
      {1234567.0, "1234567", "1.23457e+006"},
      {123456.5, "123456.5", "123457"},
      {999999.5, "999999.5", "1e+006"},
      {123456789012345.0, "123456789012345", "1.23457e+014"},
      {1e15, "1e+015", "1e+015"},
      {1234567890123456.0, "1.23456789012346e+015", "1.23457e+015"},
      {1234567890123445.0, "1.23456789012345e+015", "1.23457e+015"},
      {0.0001, "0.0001", "0.0001"},
      {0.00001, "1e-005", "1e-005"},
      {-0.000012345, "-1.2345e-005", "-1.2345e-005"},
      {0.0009765625, "0.0009765625", "0.000976563"},
      {1e100, "1e+100", "1e+100"},
      {1e-300, "1e-300", "1e-300"},
      {DBL_MAX, "1.79769313486232e+308", "1.79769e+308"},
      {-DBL_MAX, "-1.79769313486232e+308", "-1.79769e+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247e-324", "4.94066e-324"},
      {DBL_MIN, "2.2250738585072e-308", "2.22507e-308"},
      {static_cast<double>(FLT_MAX), "3.40282346638529e+038", "3.40282e+038"},
      {static_cast<double>(std::numeric_limits<float>::denorm_min()), "1.40129846432482e-045", "1.4013e-045"},
      {kInf, "1.#INF", "1.#INF"},
      {-kInf, "-1.#INF", "-1.#INF"},
      {FromBits(0xFFF8000000000000), "-1.#IND", "-1.#IND"},
      {FromBits(0x7FF8000000000000), "1.#QNAN", "1.#QNAN"},
      {FromBits(0xFFF8000000000001), "-1.#QNAN", "-1.#QNAN"},
      {FromBits(0x7FFFFFFFFFFFFFFF), "1.#QNAN", "1.#QNAN"},
      {FromBits(0x7FF0000000000001), "1.#SNAN", "1.#SNAN"},
      {FromBits(0xFFF0000000000001), "-1.#SNAN", "-1.#SNAN"},
      {FromBits(0x7FF7FFFFFFFFFFFF), "1.#SNAN", "1.#SNAN"},
      // Plain and exponential forms at their switch points.
      {0.00012345, "0.00012345", "0.00012345"},
      {-0.000099999, "-9.9999e-005", "-9.9999e-005"},
      {999999999999999.0, "999999999999999", "1e+015"},
      {9999999999999995.0, "1e+016", "1e+016"},
      {99999.953125, "99999.953125", "100000"},
      {123456.0, "123456", "123456"},
      {-987654.4, "-987654.4", "-987654"},
      {1.5e-5, "1.5e-005", "1.5e-005"},
      {2.5e15, "2.5e+015", "2.5e+015"},
      {1e-10, "1e-010", "1e-010"},
      {-1.0 / 7.0, "-0.142857142857143", "-0.142857"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FormatFieldNumber(row.value, kDoubleFieldPrecision).view(), row.double15) << "value " << row.value;
    EXPECT_EQ(FormatFieldNumber(row.value, kSingleFieldPrecision).view(), row.single6) << "value " << row.value;
  }
}

// The text ends in the fixed buffer with a terminator, and the longest one fits.
TEST(FormatFieldNumber, TextIsTerminatedAndShort) {
  const FieldText text = FormatFieldNumber(-1.2345678901234567e-308, kDoubleFieldPrecision);
  EXPECT_EQ(text.view(), "-1.23456789012346e-308");
  EXPECT_EQ(text.size(), 22u);
  EXPECT_EQ(std::string(text.c_str()), "-1.23456789012346e-308");
}

// Each stage looks at one digit, so a value just below a half can go up twice
// where rounding the exact value to 6 digits goes down.
TEST(FormatFieldNumber, RoundsHalfUpInTwoStages) {
  // The double 0.1234565 is 0.12345649999999999679...: 17 digits give 0.1234565.
  EXPECT_EQ(FormatFieldNumber(0.1234565, kSingleFieldPrecision).view(), "0.123457");
  EXPECT_EQ(FormatFieldNumber(12345.65, kSingleFieldPrecision).view(), "12345.7");  // 12345.64999999999963...
  EXPECT_EQ(FormatFieldNumber(-12345.65, kSingleFieldPrecision).view(), "-12345.7");
  // The double 99999.95 is 99999.949999999997...: 17 digits keep the 4.
  EXPECT_EQ(FormatFieldNumber(99999.95, kSingleFieldPrecision).view(), "99999.9");
}

TEST(FormatFieldNumber, SeventeenDigitsComeFromTheExactExpansion) {
  struct Case {
    double value;
    const char* digits;
    int exponent;
  };
  const Case cases[] = {
      // the 18th exact digit is 5 with nothing after it: half up, not to even
      {971000000000000.125, "97100000000000013", 14},
      {123456789012344.625, "12345678901234463", 14},
      {0.1, "10000000000000001", -1},  // 0.1000000000000000055511...
      {0.3, "29999999999999999", -1},  // 0.299999999999999988897...
      {DBL_MAX, "17976931348623157", 308},
      {std::numeric_limits<double>::denorm_min(), "49406564584124654", -324},
      {0.00012345, "12344999999999999", -4},
      {1e23, "99999999999999992", 22},  // the double 1e23 is 99999999999999991611392
  };
  for (const Case& c : cases) {
    const DecimalDigits d = SeventeenDigits(c.value);
    EXPECT_EQ(std::string(d.digits.data(), static_cast<std::size_t>(d.count)), c.digits) << c.value;
    EXPECT_EQ(d.exponent, c.exponent) << c.value;
  }
}

}  // namespace
