#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces of a catalogue file's lines: CSV cells, UTF-8, and how a
// message shows a cell.

// Splits one line (without its end) into its cells: commas part them, a cell
// in double quotes may hold commas and "" for a quote. False, with a one-line
// `problem` (an English text marked by PatternToTranslate), for a quote left
// open or one inside a cell that does not start with one.
bool SplitCatalogueCells(std::string_view line, std::vector<std::string>& cells, const char*& problem);

// Where `line` stops being UTF-8 text (an overlong form, a surrogate or a code
// point past U+10FFFF is none): the byte's index, or nothing when it all is.
std::optional<std::size_t> FirstByteNotUtf8(std::string_view line);

// `text` as a message shows it: in double quotes, control characters as \xNN,
// cut after 40 bytes (at a character's start) with "...", so the message stays
// one readable line.
std::string QuotedInMessage(std::string_view text);
