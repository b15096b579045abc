#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Each fuzz target is a check: it takes the input bytes and returns an empty
// string when every property holds, or one line saying which one failed and
// with what. The libFuzzer entry aborts on a non-empty answer; the corpus test
// replays the committed inputs through the same checks under GoogleTest.
using FuzzCheck = std::string (*)(std::string_view bytes);

std::string CheckParseFieldNumber(std::string_view bytes);
std::string CheckFormatFieldNumber(std::string_view bytes);
std::string CheckComputePressureDrop(std::string_view bytes);
std::string CheckBatchCsv(std::string_view bytes);
std::string CheckPipeCatalogue(std::string_view bytes);

// Bytes as a C string literal body ("1e\x05"), for reproducible reports.
std::string Escaped(std::string_view bytes);
// The 64-bit pattern of a double, "0x7FF8000000000000".
std::string Bits(double value);
