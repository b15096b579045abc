#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A catalogue's dimension text (mm): digits, then optionally a point and one
// to four digits, at most nine digits before the point. The value in units of
// 0.0001 mm, exactly; nothing for any other text.
std::optional<std::int64_t> PipeDecimalTenThousandths(std::string_view text);

// The decimal text of `tenThousandths` (a count of 0.0001 mm), trailing
// fraction zeros dropped but one digit kept after a point: 900000 -> "90.0".
std::string PipeDecimalText(std::int64_t tenThousandths);

// The same length in metres as a decimal text: the point moved three places,
// exactly: "105.3" -> "0.1053". `text` is a valid dimension text.
std::string MillimetresAsMetresText(std::string_view text);
