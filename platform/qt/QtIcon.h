#pragma once

#include "platform/Types.h"

#include <QIcon>
#include <QImage>

// Icons come from .ico files embedded in the program, decoded by the
// framework (platform/IcoFile.h), so no image-format plugin has to be loaded
// at start-up; PNG images inside an .ico use Qt's built-in PNG reader.

// The image of `icon` whose size is nearest to `size` (larger ones first);
// a null image for a null or unreadable icon.
QImage IconImage(HICON icon, int size);

// Every image of `icon`, for window icons and high-resolution screens. Each
// icon is decoded once: icon handles are shared and never released.
QIcon IconToQIcon(HICON icon);
