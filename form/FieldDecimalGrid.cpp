#include "form/FieldDecimalGrid.h"

#include "form/ParseFieldNumber.h"
#include "numeric/PowersOfTen.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace {

// mantissa * 10^exponent as the field's reading gives it: the nearest double.
double DecimalValue(std::int64_t mantissa, int exponent) {
  const auto m = static_cast<double>(mantissa);  // at most 15 digits: exact
  if (exponent >= 0 && exponent <= kLargestExactPowerOfTen)
    return m * kExactPowersOfTen[static_cast<std::size_t>(exponent)];
  if (exponent < 0 && -exponent <= kLargestExactPowerOfTen)
    return m / kExactPowersOfTen[static_cast<std::size_t>(-exponent)];
  // Beyond the exact powers, the field reads the text itself.
  char text[32];
  char* const end = text + sizeof text;
  const auto digits = std::to_chars(text, end, mantissa);
  if (digits.ec != std::errc() || digits.ptr == end) return 0.0;  // never: both fit with room to spare
  *digits.ptr = 'e';
  const auto power = std::to_chars(digits.ptr + 1, end, exponent);
  const std::string_view written(text, static_cast<std::size_t>(power.ptr - text));
  return ParseFieldNumber(written).value_or(0.0);
}

// Roughly x * 10^k, in steps that stay within the double range for the grid's values.
double RoughlyScaled(double x, int k) {
  constexpr int reach = kNearestPowerOfTenReach;
  for (; k > reach; k -= reach) x *= NearestPowerOfTen(reach);
  for (; k < -reach; k += reach) x *= NearestPowerOfTen(-reach);
  return x * NearestPowerOfTen(k);
}

}  // namespace

// 7.00650e-46 is the first 6-digit decimal above half the smallest single, and
// 3.40282e38 the last below the single range's rounding edge. The double fields
// refuse anything below 2^-1022 and read 1.79769313486232e308 as infinity.
const FieldDecimalGrid& FieldGridOf(FieldKind kind) {
  static constexpr FieldDecimalGrid kSingle{FieldKind::kSingle, {700650, -51}, 7.00650e-46, {340282, 33}, 3.40282e38};
  static constexpr FieldDecimalGrid kDouble{
      FieldKind::kDouble, {222507385850721, -322}, 2.22507385850721e-308, {179769313486231, 294}, 1.79769313486231e308};
  return kind == FieldKind::kSingle ? kSingle : kDouble;
}

FieldDecimalGrid::Decimal FieldDecimalGrid::DecimalAt(Index index) const {
  const Index fromLowest = index - (zeroFirst_ ? 1 : 0) + (lowest_.mantissa - unit_);
  return {unit_ + fromLowest % perDecade_, lowest_.exponent + static_cast<int>(fromLowest / perDecade_)};
}

double FieldDecimalGrid::ValueAt(Index index) const {
  if (zeroFirst_ && index == 0) return 0.0;
  const Decimal d = DecimalAt(index);
  return AsFieldHolds(kind_, DecimalValue(d.mantissa, d.exponent));
}

FieldDecimalGrid::Index FieldDecimalGrid::IndexNear(double value) const {
  if (!(value > 0)) return first();
  const Index lowestIndex = zeroFirst_ ? 1 : 0;
  if (value <= lowestValue_) return lowestIndex;
  if (value >= highestValue_) return last();

  // The power of ten of the leading digit, from the binary exponent, one too low at most.
  int binary = 0;
  std::frexp(value, &binary);
  int leading = FloorLog10OfPowerOfTwo(binary - 1);
  if (RoughlyScaled(value, -leading) >= 10) ++leading;
  int exponent = leading - (digits_ - 1);
  const double scaled = RoughlyScaled(value, -exponent);
  std::int64_t mantissa = std::llround(scaled);
  if (mantissa >= 10 * unit_) {
    mantissa /= 10;
    ++exponent;
  } else if (mantissa < unit_) {
    mantissa *= 10;
    --exponent;
  }
  const Index index = IndexOf({mantissa, exponent});
  return index < lowestIndex ? lowestIndex : index > last() ? last() : index;
}
