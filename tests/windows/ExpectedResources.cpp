// res/'s tables in the terms of ResourceModel.h: what the exe must carry.

#include "ResourceModel.h"

#include "platform/Resources.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "res/Version.h"
#include "res/VersionInfo.h"

#include <cstddef>
#include <stdexcept>

// Korvale.ico, embedded by the build.
extern const unsigned char kKorvaleIco[];
extern const std::size_t kKorvaleIcoSize;

namespace {

// The window class each kind of control is, and the styles the kind adds.
std::string ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static: return "Static";
    case ControlKind::Edit: return "Edit";
    case ControlKind::Button: return "Button";
    case ControlKind::ListView: return "SysListView32";
    case ControlKind::Drawing: return "Static";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::Grid: return "FrameworkGrid";
  }
  throw std::logic_error("a control of no known kind");
}

std::uint32_t KindStyles(ControlKind kind) {
  if (kind == ControlKind::ListView) return ListViewKindStyles();
  if (kind == ControlKind::Drawing) return DrawingKindStyles();
  return 0;
}

DialogModel Expected(const DialogTemplate& dialog) {
  DialogModel model;
  model.id = dialog.id;
  model.extended = dialog.extended;
  model.style = dialog.style;
  model.exStyle = dialog.exStyle;
  if (dialog.extended) model.helpId = dialog.helpId;
  model.x = dialog.x;
  model.y = dialog.y;
  model.cx = dialog.cx;
  model.cy = dialog.cy;
  model.caption = std::string(dialog.caption);
  model.font.pointSize = dialog.pointSize;
  model.font.faceName = std::string(dialog.faceName);
  if (dialog.extended) {
    model.font.weight = dialog.weight;
    model.font.italic = dialog.italic;
    model.font.charset = dialog.charset;
  }
  for (const DialogItemTemplate& item : dialog.items) {
    ItemModel m;
    m.windowClass = ClassOf(item.kind);
    if (item.iconId != 0) m.textResource = item.iconId;
    else m.text = std::string(item.text);
    m.id = item.id;
    m.style = item.style | KindStyles(item.kind);
    m.exStyle = item.exStyle;
    m.helpId = item.helpId;
    m.x = item.x;
    m.y = item.y;
    m.cx = item.cx;
    m.cy = item.cy;
    model.items.push_back(std::move(m));
  }
  return model;
}

unsigned Byte(std::size_t at) {
  if (at >= kKorvaleIcoSize) throw std::runtime_error("Korvale.ico ends inside its directory");
  return kKorvaleIco[at];
}
unsigned Word(std::size_t at) { return Byte(at) | Byte(at + 1) << 8; }
std::size_t Dword(std::size_t at) { return Word(at) | static_cast<std::size_t>(Word(at + 2)) << 16; }

// The images of an .ico file: a directory of entries, each naming its bytes.
std::vector<IconImageModel> IcoImages() {
  if (Word(0) != 0 || Word(2) != 1) throw std::runtime_error("Korvale.ico is no icon file");
  std::vector<IconImageModel> images;
  for (unsigned i = 0; i < Word(4); ++i) {
    const std::size_t entry = 6 + 16 * std::size_t{i};
    IconImageModel image;
    image.width = Byte(entry);
    image.height = Byte(entry + 1);
    image.colourCount = Byte(entry + 2);
    image.planes = Word(entry + 4);
    image.bitCount = Word(entry + 6);
    const std::size_t size = Dword(entry + 8);
    const std::size_t offset = Dword(entry + 12);
    if (offset > kKorvaleIcoSize || size > kKorvaleIcoSize - offset)
      throw std::runtime_error("an image of Korvale.ico lies beyond the file");
    image.image.assign(kKorvaleIco + offset, kKorvaleIco + offset + size);
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace

ResourcesModel ExpectedResources() {
  ResourcesModel model;
  for (const DialogTemplate& dialog : kDialogs) model.dialogs.push_back(Expected(dialog));
  for (const StringResource& string : kStrings) model.strings[string.id] = std::string(string.text);
  model.icons[IDR_MAINFRAME] = IcoImages();

  const VersionResource& v = kVersionInfo;
  for (int i = 0; i < 4; ++i) {
    model.version.fileVersion[i] = v.fileVersion[i];
    model.version.productVersion[i] = v.productVersion[i];
  }
  model.version.fileFlagsMask = v.fileFlagsMask;
  model.version.fileFlags = v.fileFlags;
  model.version.fileOS = v.fileOS;
  model.version.fileType = v.fileType;
  model.version.fileSubtype = v.fileSubtype;
  model.version.fileDate = 0;
  std::vector<std::pair<std::string, std::string>> strings;
  for (const VersionResource::Entry& entry : v.strings) strings.emplace_back(entry.key, entry.value);
  model.version.stringBlocks.emplace_back(std::string(v.block), std::move(strings));
  model.version.translations.emplace_back(v.translation[0], v.translation[1]);
  return model;
}

std::vector<std::uint16_t> BuildVersion() {
  return {KORVALE_VERSION_MAJOR, KORVALE_VERSION_MINOR, KORVALE_VERSION_PATCH, KORVALE_VERSION_TWEAK};
}

std::vector<std::string> ExpectedTexts() {
  std::vector<std::string> texts;
  for (const DialogTemplate& dialog : kDialogs) {
    texts.emplace_back(dialog.caption);
    for (const DialogItemTemplate& item : dialog.items)
      if (!item.text.empty()) texts.emplace_back(item.text);
  }
  for (const StringResource& string : kStrings) texts.emplace_back(string.text);
  return texts;
}
