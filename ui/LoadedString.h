#pragma once

#include "platform/Types.h"

#include <string>

// String `id` of the program's string table, in code page 936, as a text to
// join with others; empty when the table has no such string.
std::string LoadedString(UINT id);
