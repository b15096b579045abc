#pragma once

#include <string>
#include <string_view>
#include <vector>

// A column that --add appends after the computed one: the flow velocity v
// (m/s), the hydraulic gradient i (m/km), the smallest size dn of the pipe
// series (--pipe, "nominal" by default) that qualifies, and of that size its
// inner diameter dj (mm), head loss hdn (m), velocity vdn (m/s) and full name pipe.
enum class AddedColumn { kVelocity, kGradient, kStandardSize, kInnerDiameter, kSizeHeadLoss, kSizeVelocity, kPipe };

// Whether the column is one of the chosen size's.
constexpr bool IsSizeColumn(AddedColumn column) {
  return column != AddedColumn::kVelocity && column != AddedColumn::kGradient;
}

// The name of the column in the header, which is also its name in --add.
std::string_view AddedColumnName(AddedColumn column);

// Appends the columns of a comma-separated list such as "v,i,dn" to `columns`,
// in the order given. False, with a one-line `problem`, for an empty list, an
// empty or unknown name, or a name that is already in `columns`.
bool ParseAddedColumns(std::string_view list, std::vector<AddedColumn>& columns, std::string& problem);
