#include "form/ParseFieldNumber.h"

std::optional<double> ParseFieldNumber(std::string_view) { return std::nullopt; }
