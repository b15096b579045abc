#pragma once

// The program's resources in plain terms, filled from two sides that cannot
// share a translation unit: res/'s tables (ExpectedResources.cpp, in the
// framework's types) and the exe's compiled resources read back through the
// Win32 API (CompiledResources.cpp, in <windows.h>'s). Texts are UTF-8.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ItemModel {
  std::string windowClass;  // a name; the system's own classes by their names ("Button")
  std::string text;
  std::optional<unsigned> textResource;  // an icon static's icon, given by number
  std::int32_t id = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  std::uint32_t helpId = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::size_t creationDataSize = 0;
};

struct FontModel {
  int pointSize = 0;
  std::string faceName;
  // Only an extended template holds these.
  std::optional<int> weight;
  std::optional<bool> italic;
  std::optional<int> charset;
};

struct DialogModel {
  unsigned id = 0;
  bool extended = false;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  std::optional<std::uint32_t> helpId;  // extended templates only
  int x = 0, y = 0, cx = 0, cy = 0;
  bool hasMenu = false;
  bool hasClass = false;
  std::string caption;
  FontModel font;
  std::vector<ItemModel> items;
};

struct IconImageModel {
  unsigned width = 0, height = 0;  // 0 stands for 256, as in the file
  unsigned colourCount = 0;
  unsigned planes = 0;
  unsigned bitCount = 0;
  std::vector<std::uint8_t> image;  // the bitmap or PNG, as the .ico holds it
};

struct VersionModel {
  std::uint16_t fileVersion[4] = {};
  std::uint16_t productVersion[4] = {};
  std::uint32_t fileFlagsMask = 0;
  std::uint32_t fileFlags = 0;
  std::uint32_t fileOS = 0;
  std::uint32_t fileType = 0;
  std::uint32_t fileSubtype = 0;
  std::uint64_t fileDate = 0;
  // StringFileInfo: each block's name and its strings in order.
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> stringBlocks;
  std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;
};

// One side's resources, the icon group and images by the group's id.
struct ResourcesModel {
  std::vector<DialogModel> dialogs;
  std::map<unsigned, std::string> strings;
  std::map<unsigned, std::vector<IconImageModel>> icons;
  VersionModel version;
};

// res/'s tables as the exe should carry them.
ResourcesModel ExpectedResources();
// The build's version numbers (res/Version.h), from project().
std::vector<std::uint16_t> BuildVersion();
// Every text of the templates and the string table.
std::vector<std::string> ExpectedTexts();

// The resources compiled into this exe, read with the Win32 API in language
// 2052 (Chinese, Simplified). Refusals of the reading are test failures.
ResourcesModel CompiledResources();

// A string of the version resource as Explorer reads it
// (GetFileVersionInfoW, VerQueryValueW); none when it is not there.
std::optional<std::string> QueriedVersionString(const std::string& block, const std::string& key);

// Every (type, name, language) of the exe's resources, as "type/name/language"
// with numbers in decimal and names as they are.
std::vector<std::string> CompiledResourceList();

// What the Win32 headers say a list view and a drawing control add to the
// template's styles: a report-view list with one selection shown without the
// focus and no sorting headings; an owner-drawn static.
std::uint32_t ListViewKindStyles();
std::uint32_t DrawingKindStyles();

// The font the dialog manager makes for a template's font, at 96 dpi: the real
// family behind the face name, and every character of `texts` it has no glyph for.
struct FontCoverage {
  std::string family;
  std::vector<std::u32string> missing;  // per text, the characters missing
};
FontCoverage DialogFontCoverage(const FontModel& font, const std::vector<std::string>& texts);

// The process's activation context: a setting of its manifest, and where
// comctl32.dll comes from.
std::optional<std::string> ManifestSetting(const std::string& xmlNamespace, const std::string& name);
bool CommonControlsRedirected();
std::string LoadedModulePath(const std::string& dll);

// The DPI the system reports, and the one the test run expects (KORVALE_EXPECTED_DPI, 96 unset).
unsigned SystemDpi();
unsigned ExpectedDpi();
