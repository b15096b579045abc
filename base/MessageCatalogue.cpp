#include "base/MessageCatalogue.h"

namespace {

constexpr std::uint32_t kMagic = 0x950412DE;
constexpr std::uint32_t kMagicSwapped = 0xDE120495;

}  // namespace

std::uint32_t MessageCatalogue::Word(std::size_t at) const {
  const auto byte = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + k]));
  };
  return swapped_ ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                  : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

bool MessageCatalogue::Entry(std::size_t table, std::size_t index, std::string_view& text) const {
  const std::size_t at = table + index * 8;
  const std::size_t length = Word(at), offset = Word(at + 4);
  // The string and its terminating NUL inside the file.
  if (offset > bytes_.size() || length >= bytes_.size() - offset || bytes_[offset + length] != '\0') return false;
  text = bytes_.substr(offset, length);
  return true;
}

bool MessageCatalogue::Load(std::string_view bytes) {
  *this = MessageCatalogue();
  if (bytes.size() < 28) return false;
  bytes_ = bytes;
  const std::uint32_t magic = Word(0);
  if (magic != kMagic && magic != kMagicSwapped) {
    bytes_ = {};
    return false;
  }
  swapped_ = magic == kMagicSwapped;
  const std::size_t major = Word(4) >> 16;
  const std::size_t count = Word(8), originals = Word(12), translations = Word(16);
  const auto fits = [&](std::size_t table) { return table <= bytes.size() && count <= (bytes.size() - table) / 8; };
  bool good = major <= 1 && fits(originals) && fits(translations);
  count_ = count;
  originals_ = originals;
  translations_ = translations;
  std::string_view text;
  for (std::size_t i = 0; good && i < count; ++i) good = Entry(originals, i, text) && Entry(translations, i, text);
  if (!good) *this = MessageCatalogue();
  return good;
}

const char* MessageCatalogue::Find(std::string_view original) const {
  // The empty text's entry is the catalogue's header, no translation.
  if (original.empty()) return nullptr;
  // msgfmt writes the originals sorted by their bytes, as strcmp orders them.
  std::size_t low = 0, high = count_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    std::string_view candidate;
    Entry(originals_, middle, candidate);
    const int order = candidate.compare(original);
    if (order == 0) {
      std::string_view translation;
      Entry(translations_, middle, translation);
      return translation.empty() ? nullptr : translation.data();
    }
    if (order < 0) low = middle + 1;
    else high = middle;
  }
  return nullptr;
}
