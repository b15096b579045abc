#pragma once

#include <string>
#include <string_view>

// A text from the input or the command line as a diagnostic shows it: in
// `quote`s, on one line, at most 40 bytes of it, cut before a UTF-8 character.
// A text that is not UTF-8 (a command-line argument can be any bytes) shows
// its bytes from 0x80 on as "?"; a byte order mark shows as "\uFEFF".
std::string ShownText(std::string_view text, char quote = '"');
