#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The images of an .ico file, for the windowing layers that draw icons from
// the program's resources themselves. The 1-, 4- and 8-bit palette images and
// the 24- and 32-bit images are decoded here; a PNG image is handed on as its
// bytes, for the layer's own PNG reader. Images that cannot be read are left
// out, so a damaged file gives fewer images, never a failure.
struct IcoImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;     // 0xAARRGGBB, rows from the top; empty for a PNG image
  std::span<const unsigned char> png;  // the PNG image's bytes; empty for a bitmap
};

std::vector<IcoImage> DecodeIcoFile(std::span<const unsigned char> file);
