#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The pieces of a catalogue file's lines: CSV cells, UTF-8, and how a
// message shows a cell.

// Splits one line (without its end) into its cells: commas part them, a cell
// in double quotes may hold commas and "" for a quote. False, with a one-line
// `problem`, for a quote left open or one inside a cell that does not start with one.
bool SplitCatalogueCells(std::string_view line, std::vector<std::string>& cells, std::string& problem);

// The length of the UTF-8 sequence at the start of `text` (not empty), 0 when
// it is not one: an overlong form, a surrogate or past U+10FFFF is none.
std::size_t CatalogueUtf8SequenceLength(std::string_view text);

// `text` as a message shows it: in double quotes, control characters as \xNN,
// cut after 40 bytes (at a character's start) with "...", so the message stays
// one readable line.
std::string QuotedInMessage(std::string_view text);
