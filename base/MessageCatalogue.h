#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A compiled gettext catalogue (a .mo file) read in place: its header of
// counts and offsets, a table of the original texts sorted by their bytes and
// one of their translations, each a length and an offset of a NUL-terminated
// string, in either byte order. For Windows, whose C library has no gettext.
class MessageCatalogue {
public:
  // Takes the file's bytes, which must outlive the catalogue; false, and an
  // empty catalogue, when they are not a well-formed .mo file.
  bool Load(std::string_view bytes);
  // The translation of `original`, or nullptr when there is none (an empty
  // translation counts as none, as gettext has it; so does the empty text,
  // whose entry is the header).
  const char* Find(std::string_view original) const;
  std::size_t size() const { return count_; }

private:
  std::uint32_t Word(std::size_t at) const;
  // The string an entry of the table at `table` names; false when outside the file.
  bool Entry(std::size_t table, std::size_t index, std::string_view& text) const;

  std::string_view bytes_;
  bool swapped_ = false;
  std::size_t count_ = 0;
  std::size_t originals_ = 0;
  std::size_t translations_ = 0;
};
