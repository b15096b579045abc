#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The two kinds of calculator field: a double shown with 15 significant digits,
// and the diameter's single-precision field shown with 6.
enum class FieldKind { kDouble, kSingle };

constexpr int FieldPrecision(FieldKind kind) { return kind == FieldKind::kSingle ? 6 : 15; }

inline constexpr int kDoubleFieldPrecision = FieldPrecision(FieldKind::kDouble);
inline constexpr int kSingleFieldPrecision = FieldPrecision(FieldKind::kSingle);

// A value as a field of that kind holds it: a single field narrows to float
// (nearest, ties to even), a double field keeps it.
constexpr double AsFieldHolds(FieldKind kind, double value) {
  return kind == FieldKind::kSingle ? static_cast<double>(static_cast<float>(value)) : value;
}

// The calculator's quantities: the four inputs in the order ComputePressureDrop
// takes them, then its result.
enum class Quantity : std::size_t { kLength, kManningN, kDiameter, kFlow, kHeadLoss };

struct QuantityField {
  std::string_view name;  // as the window labels it and a table's header names it
  FieldKind kind;
};

inline constexpr std::array<QuantityField, 5> kQuantityFields = {{
    {"L", FieldKind::kDouble},
    {"n", FieldKind::kDouble},
    {"D", FieldKind::kSingle},
    {"Q", FieldKind::kDouble},
    {"h", FieldKind::kDouble},
}};

constexpr const QuantityField& FieldOf(Quantity quantity) {
  return kQuantityFields[static_cast<std::size_t>(quantity)];
}
