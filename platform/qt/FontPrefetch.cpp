#include "platform/qt/FontPrefetch.h"

#include <fontconfig/fontconfig.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

void PrefetchSongFontFiles() {
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FILE, nullptr),
                                                                            FcObjectSetDestroy);
  if (!objects) return;
  for (const char* family : kSongFamilies) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
    if (!pattern) return;
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, pattern.get(), objects.get()),
                                                                        FcFontSetDestroy);
    if (!fonts || fonts->nfont == 0) continue;
    // The faces of a family often share one collection file: ask for each file once.
    const FcChar8* previous = nullptr;
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      if (previous != nullptr && FcStrCmp(previous, file) == 0) continue;
      previous = file;
      const int fd = ::open(reinterpret_cast<const char*>(file), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
      ::close(fd);
    }
    return;
  }
}
