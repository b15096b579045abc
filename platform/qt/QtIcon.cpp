#include "platform/qt/QtIcon.h"

#include "platform/IcoFile.h"
#include "platform/Resources.h"

#include <QHash>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

std::vector<QImage> DecodeIco(HICON icon) {
  std::vector<QImage> images;
  if (icon == nullptr) return images;
  for (const IcoImage& decoded : DecodeIcoFile(IconResourceOf(icon)->icoFile)) {
    QImage image;
    if (!decoded.png.empty()) {
      image = QImage::fromData(decoded.png.data(), static_cast<int>(decoded.png.size()), "PNG");
    } else {
      image = QImage(decoded.width, decoded.height, QImage::Format_ARGB32);
      for (int y = 0; y < decoded.height; ++y)
        std::copy_n(decoded.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width),
                    decoded.width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    if (!image.isNull()) images.push_back(std::move(image));
  }
  return images;
}

// Decoded once per icon. Images, not pixmaps: this outlives the application object.
const std::vector<QImage>& DecodedIcon(HICON icon) {
  static QHash<HICON, std::vector<QImage>> cache;
  auto it = cache.find(icon);
  if (it == cache.end()) it = cache.insert(icon, DecodeIco(icon));
  return *it;
}

}  // namespace

QImage IconImage(HICON icon, int size) {
  QImage best;
  for (const QImage& image : DecodedIcon(icon)) {
    const bool fits = image.width() >= size;
    const bool bestFits = !best.isNull() && best.width() >= size;
    if (best.isNull() || (fits && (!bestFits || image.width() < best.width())) ||
        (!fits && !bestFits && image.width() > best.width()))
      best = image;
  }
  if (!best.isNull() && best.width() != size)
    best = best.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return best;
}

QIcon IconToQIcon(HICON icon) {
  QIcon result;
  for (const QImage& image : DecodedIcon(icon)) result.addPixmap(QPixmap::fromImage(image));
  return result;
}
