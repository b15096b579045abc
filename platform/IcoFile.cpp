#include "platform/IcoFile.h"

#include <cstddef>

namespace {

std::uint32_t Read16(std::span<const unsigned char> data, std::size_t at) {
  return static_cast<std::uint32_t>(data[at] | (data[at + 1] << 8));
}

std::uint32_t Read32(std::span<const unsigned char> data, std::size_t at) {
  return Read16(data, at) | (Read16(data, at + 2) << 16);
}

constexpr std::uint32_t Argb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

bool IsPng(std::span<const unsigned char> data) {
  return data.size() >= 8 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G';
}

// One image of an .ico file: a BITMAPINFOHEADER with a double height (colour
// rows, then the transparency mask), rows bottom-up, each padded to 4 bytes.
// A width of 0 when it cannot be read.
IcoImage DecodeBitmap(std::span<const unsigned char> data) {
  if (data.size() < 40 || Read32(data, 0) < 40) return {};

  const std::uint32_t headerSize = Read32(data, 0);
  const auto width = static_cast<std::int32_t>(Read32(data, 4));
  const auto doubleHeight = static_cast<std::int32_t>(Read32(data, 8));
  const std::uint32_t bitCount = Read16(data, 14);
  const std::uint32_t compression = Read32(data, 16);
  std::uint32_t coloursUsed = Read32(data, 32);
  if (width <= 0 || width > 256 || doubleHeight <= 0 || doubleHeight > 512 || compression != 0) return {};
  const int height = doubleHeight / 2;

  std::size_t at = headerSize;
  std::vector<std::uint32_t> palette;
  if (bitCount <= 8) {
    if (bitCount != 1 && bitCount != 4 && bitCount != 8) return {};
    if (coloursUsed == 0 || coloursUsed > (1u << bitCount)) coloursUsed = 1u << bitCount;
    if (at + coloursUsed * 4 > data.size()) return {};
    for (std::uint32_t i = 0; i < coloursUsed; ++i, at += 4)
      palette.push_back(Argb(0xFF, data[at + 2], data[at + 1], data[at]));
    palette.resize(std::size_t{1} << bitCount, Argb(0xFF, 0, 0, 0));
  } else if (bitCount != 24 && bitCount != 32) {
    return {};
  }

  const std::size_t colourStride = ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
  const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  const std::size_t colourStart = at;
  const std::size_t maskStart = colourStart + colourStride * static_cast<std::size_t>(height);
  const bool hasMask = maskStart + maskStride * static_cast<std::size_t>(height) <= data.size();
  if (maskStart > data.size()) return {};

  IcoImage image{width,
                 height,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
                 {}};
  for (int y = 0; y < height; ++y) {
    const std::size_t row = colourStart + colourStride * static_cast<std::size_t>(height - 1 - y);
    const std::size_t maskRow = maskStart + maskStride * static_cast<std::size_t>(height - 1 - y);
    std::uint32_t* out = image.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      const auto ux = static_cast<std::size_t>(x);
      std::uint32_t pixel = 0;
      switch (bitCount) {
        case 1: pixel = palette[(data[row + ux / 8] >> (7 - ux % 8)) & 1]; break;
        case 4: pixel = palette[(data[row + ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0xF]; break;
        case 8: pixel = palette[data[row + ux]]; break;
        case 24: pixel = Argb(0xFF, data[row + ux * 3 + 2], data[row + ux * 3 + 1], data[row + ux * 3]); break;
        default:
          pixel = Argb(data[row + ux * 4 + 3], data[row + ux * 4 + 2], data[row + ux * 4 + 1], data[row + ux * 4]);
          break;
      }
      // 32-bit images carry their own alpha; the others are cut out by the mask.
      if (bitCount != 32 && hasMask && ((data[maskRow + ux / 8] >> (7 - ux % 8)) & 1) != 0) pixel = 0;
      out[x] = pixel;
    }
  }
  return image;
}

}  // namespace

std::vector<IcoImage> DecodeIcoFile(std::span<const unsigned char> file) {
  std::vector<IcoImage> images;
  if (file.size() < 6 || Read16(file, 0) != 0 || Read16(file, 2) != 1) return images;
  const std::uint32_t count = Read16(file, 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    if (entry + 16 > file.size()) break;
    const std::uint32_t size = Read32(file, entry + 8);
    const std::uint32_t offset = Read32(file, entry + 12);
    if (offset > file.size() || size > file.size() - offset) continue;
    const std::span<const unsigned char> data = file.subspan(offset, size);
    if (IsPng(data)) {
      images.push_back({0, 0, {}, data});
      continue;
    }
    IcoImage image = DecodeBitmap(data);
    if (image.width > 0) images.push_back(std::move(image));
  }
  return images;
}
