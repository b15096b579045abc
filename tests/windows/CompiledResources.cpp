// The exe's own resources, read back as Windows reads them, in the terms of
// ResourceModel.h. Every structure is walked with its bounds checked: a
// resource that ends too soon is a failure of the test, not a crash.

#include "ResourceModel.h"

#include <windows.h>  // first: the other system headers need its types

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace {

constexpr WORD kChineseSimplified = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);  // 2052

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) throw std::runtime_error("a resource text is no valid UTF-16");
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length <= 0) throw std::runtime_error("a text is no valid UTF-8: " + text);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

// The bytes of one resource in language 2052.
struct Bytes {
  const unsigned char* data;
  std::size_t size;
};

Bytes Resource(LPCWSTR type, LPCWSTR name, const std::string& what) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceExW(module, type, name, kChineseSimplified);
  if (found == nullptr) throw std::runtime_error(what + ": no such resource in language 2052");
  const HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw std::runtime_error(what + ": LoadResource failed");
  return {static_cast<const unsigned char*>(data), SizeofResource(module, found)};
}

// A cursor over a resource's bytes, in the little-endian units resources use.
class Reader {
public:
  Reader(Bytes bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}

  std::size_t offset() const { return at_; }
  void Seek(std::size_t at) {
    if (at > bytes_.size) Fail("a length points beyond the resource");
    at_ = at;
  }
  void AlignTo4() { Seek((at_ + 3) & ~std::size_t{3}); }

  unsigned Byte() {
    Need(1);
    return bytes_.data[at_++];
  }
  WORD Word() {
    const unsigned low = Byte();
    return static_cast<WORD>(low | Byte() << 8);
  }
  DWORD Dword() {
    const DWORD low = Word();
    return low | static_cast<DWORD>(Word()) << 16;
  }
  short Short() { return static_cast<short>(Word()); }

  std::wstring String() {
    std::wstring text;
    for (WORD c = Word(); c != 0; c = Word()) text += static_cast<wchar_t>(c);
    return text;
  }
  // A name or a number: 0xFFFF then the number, else a string (empty for none).
  std::variant<std::wstring, WORD> NameOrNumber() {
    Need(2);
    if (bytes_.data[at_] == 0xFF && bytes_.data[at_ + 1] == 0xFF) {
      Word();
      return Word();
    }
    return String();
  }
  std::vector<std::uint8_t> Take(std::size_t n) {
    Need(n);
    std::vector<std::uint8_t> taken(bytes_.data + at_, bytes_.data + at_ + n);
    at_ += n;
    return taken;
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(what_ + ": " + why + " (at byte " + std::to_string(at_) + ")");
  }

private:
  void Need(std::size_t n) const {
    if (n > bytes_.size - at_) Fail("the resource ends too soon");
  }
  Bytes bytes_;
  std::string what_;
  std::size_t at_ = 0;
};

// The system's own window classes, which a template names by number.
std::string PredefinedClass(WORD ordinal, const Reader& reader) {
  switch (ordinal) {
    case 0x0080: return "Button";
    case 0x0081: return "Edit";
    case 0x0082: return "Static";
    case 0x0083: return "ListBox";
    case 0x0084: return "ScrollBar";
    case 0x0085: return "ComboBox";
  }
  reader.Fail("a control's class is number " + std::to_string(ordinal) + ", no class of the system's");
}

DialogModel ReadDialog(unsigned id) {
  const std::string what = "dialog template " + std::to_string(id);
  Reader r(Resource(RT_DIALOG, MAKEINTRESOURCEW(id), what), what);
  DialogModel dialog;
  dialog.id = id;
  const WORD version = r.Word();
  const WORD signature = r.Word();
  dialog.extended = version == 1 && signature == 0xFFFF;
  unsigned count = 0;
  if (dialog.extended) {
    dialog.helpId = r.Dword();
    dialog.exStyle = r.Dword();
    dialog.style = r.Dword();
  } else {
    r.Seek(0);
    dialog.style = r.Dword();
    dialog.exStyle = r.Dword();
  }
  count = r.Word();
  dialog.x = r.Short();
  dialog.y = r.Short();
  dialog.cx = r.Short();
  dialog.cy = r.Short();
  const auto menu = r.NameOrNumber();
  dialog.hasMenu = !(std::holds_alternative<std::wstring>(menu) && std::get<std::wstring>(menu).empty());
  const auto windowClass = r.NameOrNumber();
  dialog.hasClass = !(std::holds_alternative<std::wstring>(windowClass) && std::get<std::wstring>(windowClass).empty());
  dialog.caption = Utf8(r.String());
  if ((dialog.style & DS_SETFONT) != 0) {
    dialog.font.pointSize = r.Word();
    if (dialog.extended) {
      dialog.font.weight = r.Word();
      dialog.font.italic = r.Byte() != 0;
      dialog.font.charset = static_cast<int>(r.Byte());
    }
    dialog.font.faceName = Utf8(r.String());
  }

  for (unsigned i = 0; i < count; ++i) {
    r.AlignTo4();
    ItemModel item;
    if (dialog.extended) {
      item.helpId = r.Dword();
      item.exStyle = r.Dword();
      item.style = r.Dword();
    } else {
      item.style = r.Dword();
      item.exStyle = r.Dword();
    }
    item.x = r.Short();
    item.y = r.Short();
    item.cx = r.Short();
    item.cy = r.Short();
    item.id = dialog.extended ? static_cast<std::int32_t>(r.Dword()) : r.Short();
    const auto itemClass = r.NameOrNumber();
    item.windowClass = std::holds_alternative<WORD>(itemClass) ? PredefinedClass(std::get<WORD>(itemClass), r)
                                                               : Utf8(std::get<std::wstring>(itemClass));
    const auto text = r.NameOrNumber();
    if (std::holds_alternative<WORD>(text)) item.textResource = std::get<WORD>(text);
    else item.text = Utf8(std::get<std::wstring>(text));
    item.creationDataSize = r.Word();
    r.Take(item.creationDataSize);
    dialog.items.push_back(std::move(item));
  }
  return dialog;
}

// Every resource name of a type, in the module's order.
std::vector<std::variant<std::wstring, WORD>> Names(LPCWSTR type) {
  std::vector<std::variant<std::wstring, WORD>> names;
  EnumResourceNamesW(
      GetModuleHandleW(nullptr), type,
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
        auto& into = *reinterpret_cast<std::vector<std::variant<std::wstring, WORD>>*>(list);
        if (IS_INTRESOURCE(name)) into.emplace_back(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
        else into.emplace_back(std::wstring(name));
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&names));
  return names;
}

std::vector<unsigned> NumberedNames(LPCWSTR type, const std::string& what) {
  std::vector<unsigned> numbers;
  for (const auto& name : Names(type)) {
    if (!std::holds_alternative<WORD>(name))
      throw std::runtime_error(what + " named by text: " + Utf8(std::get<std::wstring>(name)));
    numbers.push_back(std::get<WORD>(name));
  }
  return numbers;
}

// A string table block holds strings (block - 1) * 16 to that + 15, each a length and its characters.
void ReadStringBlock(unsigned block, std::map<unsigned, std::string>& strings) {
  const std::string what = "string table block " + std::to_string(block);
  Reader r(Resource(RT_STRING, MAKEINTRESOURCEW(block), what), what);
  for (unsigned i = 0; i < 16; ++i) {
    const WORD length = r.Word();
    std::wstring text;
    for (WORD c = 0; c < length; ++c) text += static_cast<wchar_t>(r.Word());
    if (length != 0) strings[(block - 1) * 16 + i] = Utf8(text);
  }
}

std::vector<IconImageModel> ReadIconGroup(unsigned id) {
  const std::string what = "icon group " + std::to_string(id);
  Reader r(Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(id), what), what);
  if (r.Word() != 0 || r.Word() != 1) r.Fail("no icon group");
  const unsigned count = r.Word();
  std::vector<IconImageModel> images;
  for (unsigned i = 0; i < count; ++i) {
    IconImageModel image;
    image.width = r.Byte();
    image.height = r.Byte();
    image.colourCount = r.Byte();
    r.Byte();
    image.planes = r.Word();
    image.bitCount = r.Word();
    const DWORD size = r.Dword();
    const WORD imageId = r.Word();
    const std::string imageWhat = what + "'s image " + std::to_string(imageId);
    const Bytes bytes = Resource(RT_ICON, MAKEINTRESOURCEW(imageId), imageWhat);
    if (bytes.size != size)
      r.Fail(imageWhat + " is " + std::to_string(bytes.size) + " bytes, the group says " + std::to_string(size));
    image.image.assign(bytes.data, bytes.data + bytes.size);
    images.push_back(std::move(image));
  }
  return images;
}

// One node of the version resource's tree: its key, its value, its children.
struct VersionNode {
  std::wstring key;
  std::size_t valueAt = 0;
  std::size_t valueLength = 0;  // as wValueLength gives it: bytes, or characters for a text
  bool text = false;
  std::vector<VersionNode> children;
};

VersionNode ReadVersionNode(Reader& r) {
  r.AlignTo4();
  const std::size_t start = r.offset();
  const WORD length = r.Word();
  VersionNode node;
  node.valueLength = r.Word();
  node.text = r.Word() == 1;
  node.key = r.String();
  r.AlignTo4();
  node.valueAt = r.offset();
  const std::size_t end = start + length;
  if (length < 6 || end < r.offset()) r.Fail("a version node's length is too small");
  r.Seek(std::min(end, r.offset() + node.valueLength * (node.text ? 2 : 1)));
  while (true) {
    r.AlignTo4();
    if (r.offset() >= end) break;
    node.children.push_back(ReadVersionNode(r));
  }
  r.Seek(end);
  return node;
}

std::wstring TextValue(Reader& r, const VersionNode& node) {
  r.Seek(node.valueAt);
  std::wstring text;
  for (std::size_t i = 0; i < node.valueLength; ++i) {
    const wchar_t c = static_cast<wchar_t>(r.Word());
    if (c == L'\0') break;  // the terminator, counted in the length
    text += c;
  }
  return text;
}

VersionModel ReadVersion() {
  const std::string what = "version resource";
  Reader r(Resource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), what), what);
  const VersionNode root = ReadVersionNode(r);
  if (root.key != L"VS_VERSION_INFO") r.Fail("the root is no VS_VERSION_INFO");
  if (root.valueLength != sizeof(VS_FIXEDFILEINFO)) r.Fail("the fixed part is not a VS_FIXEDFILEINFO");
  r.Seek(root.valueAt);
  VS_FIXEDFILEINFO fixed{};
  const std::vector<std::uint8_t> raw = r.Take(sizeof fixed);
  std::memcpy(&fixed, raw.data(), sizeof fixed);
  if (fixed.dwSignature != 0xFEEF04BD) r.Fail("the fixed part has no signature");

  VersionModel model;
  model.fileVersion[0] = HIWORD(fixed.dwFileVersionMS);
  model.fileVersion[1] = LOWORD(fixed.dwFileVersionMS);
  model.fileVersion[2] = HIWORD(fixed.dwFileVersionLS);
  model.fileVersion[3] = LOWORD(fixed.dwFileVersionLS);
  model.productVersion[0] = HIWORD(fixed.dwProductVersionMS);
  model.productVersion[1] = LOWORD(fixed.dwProductVersionMS);
  model.productVersion[2] = HIWORD(fixed.dwProductVersionLS);
  model.productVersion[3] = LOWORD(fixed.dwProductVersionLS);
  model.fileFlagsMask = fixed.dwFileFlagsMask;
  model.fileFlags = fixed.dwFileFlags;
  model.fileOS = fixed.dwFileOS;
  model.fileType = fixed.dwFileType;
  model.fileSubtype = fixed.dwFileSubtype;
  model.fileDate = static_cast<std::uint64_t>(fixed.dwFileDateMS) << 32 | fixed.dwFileDateLS;

  for (const VersionNode& part : root.children) {
    if (part.key == L"StringFileInfo") {
      for (const VersionNode& block : part.children) {
        std::vector<std::pair<std::string, std::string>> strings;
        for (const VersionNode& string : block.children)
          strings.emplace_back(Utf8(string.key), Utf8(TextValue(r, string)));
        model.stringBlocks.emplace_back(Utf8(block.key), std::move(strings));
      }
    } else if (part.key == L"VarFileInfo") {
      for (const VersionNode& var : part.children) {
        if (var.key != L"Translation") continue;
        r.Seek(var.valueAt);
        for (std::size_t i = 0; i + 4 <= var.valueLength; i += 4) {
          const WORD language = r.Word();
          model.translations.emplace_back(language, r.Word());
        }
      }
    } else {
      r.Fail("the version resource holds a part named " + Utf8(part.key));
    }
  }
  return model;
}

std::string ResourceName(LPCWSTR name) {
  if (IS_INTRESOURCE(name)) return std::to_string(reinterpret_cast<ULONG_PTR>(name));
  return Utf8(name);
}

}  // namespace

ResourcesModel CompiledResources() {
  ResourcesModel model;
  for (const unsigned id : NumberedNames(RT_DIALOG, "a dialog template")) model.dialogs.push_back(ReadDialog(id));
  for (const unsigned block : NumberedNames(RT_STRING, "a string table block")) ReadStringBlock(block, model.strings);
  for (const unsigned id : NumberedNames(RT_GROUP_ICON, "an icon group")) model.icons[id] = ReadIconGroup(id);
  model.version = ReadVersion();
  return model;
}

std::vector<std::string> CompiledResourceList() {
  struct Walk {
    std::vector<std::string> list;
    std::string type, name;
  } walk;
  const HMODULE module = GetModuleHandleW(nullptr);
  EnumResourceTypesW(
      module,
      [](HMODULE m, LPWSTR type, LONG_PTR w) -> BOOL {
        auto& walk = *reinterpret_cast<Walk*>(w);
        walk.type = ResourceName(type);
        EnumResourceNamesW(
            m, type,
            [](HMODULE m2, LPCWSTR type2, LPWSTR name, LONG_PTR w2) -> BOOL {
              auto& walk2 = *reinterpret_cast<Walk*>(w2);
              walk2.name = ResourceName(name);
              EnumResourceLanguagesW(
                  m2, type2, name,
                  [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR w3) -> BOOL {
                    auto& walk3 = *reinterpret_cast<Walk*>(w3);
                    walk3.list.push_back(walk3.type + "/" + walk3.name + "/" + std::to_string(language));
                    return TRUE;
                  },
                  w2);
              return TRUE;
            },
            w);
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&walk));
  return walk.list;
}

std::optional<std::string> QueriedVersionString(const std::string& block, const std::string& key) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &handle);
  if (size == 0) return std::nullopt;
  std::vector<unsigned char> info(size);
  if (!GetFileVersionInfoW(path, 0, size, info.data())) return std::nullopt;
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = L"\\StringFileInfo\\" + Wide(block) + L"\\" + Wide(key);
  if (!VerQueryValueW(info.data(), query.c_str(), &value, &length)) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(value);
  return Utf8(std::wstring_view(text, std::wcslen(text)));
}

std::uint32_t ListViewKindStyles() { return LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER; }
std::uint32_t DrawingKindStyles() { return SS_OWNERDRAW; }

FontCoverage DialogFontCoverage(const FontModel& font, const std::vector<std::string>& texts) {
  const HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) throw std::runtime_error("CreateCompatibleDC failed");
  LOGFONTW logFont{};
  logFont.lfHeight = -MulDiv(font.pointSize, 96, 72);
  logFont.lfWeight = font.weight.value_or(FW_DONTCARE);
  logFont.lfItalic = font.italic.value_or(false) ? TRUE : FALSE;
  logFont.lfCharSet = static_cast<BYTE>(font.charset.value_or(DEFAULT_CHARSET));
  const std::wstring face = Wide(font.faceName);
  if (face.size() >= LF_FACESIZE) throw std::runtime_error("the face name is too long for a LOGFONT");
  std::wmemcpy(logFont.lfFaceName, face.c_str(), face.size() + 1);
  const HFONT handle = CreateFontIndirectW(&logFont);
  const HGDIOBJ old = SelectObject(dc, handle);

  FontCoverage coverage;
  const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
  if (size != 0) {
    std::vector<unsigned char> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (GetOutlineTextMetricsW(dc, size, metrics) != 0)
      coverage.family =
          Utf8(reinterpret_cast<const wchar_t*>(buffer.data() + reinterpret_cast<ULONG_PTR>(metrics->otmpFamilyName)));
  }
  for (const std::string& text : texts) {
    const std::wstring wide = Wide(text);
    std::vector<WORD> glyphs(wide.size());
    const DWORD converted =
        GetGlyphIndicesW(dc, wide.c_str(), static_cast<int>(wide.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    std::u32string missing;
    for (std::size_t i = 0; i < wide.size(); ++i) {
      // A character beyond the BMP cannot be asked about one unit at a time: counted missing.
      const bool surrogate = wide[i] >= 0xD800 && wide[i] <= 0xDFFF;
      if (converted == GDI_ERROR || surrogate || glyphs[i] == 0xFFFF) missing += static_cast<char32_t>(wide[i]);
    }
    coverage.missing.push_back(missing);
  }
  SelectObject(dc, old);
  DeleteObject(handle);
  DeleteDC(dc);
  return coverage;
}

std::optional<std::string> ManifestSetting(const std::string& xmlNamespace, const std::string& name) {
  wchar_t value[256];
  SIZE_T written = 0;
  if (!QueryActCtxSettingsW(0, nullptr, Wide(xmlNamespace).c_str(), Wide(name).c_str(), value, 256, &written))
    return std::nullopt;
  return Utf8(std::wstring_view(value, written > 0 ? written - 1 : 0));
}

bool CommonControlsRedirected() {
  ACTCTX_SECTION_KEYED_DATA data{};
  data.cbSize = sizeof data;
  return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &data) !=
         FALSE;
}

std::string LoadedModulePath(const std::string& dll) {
  const HMODULE module = LoadLibraryW(Wide(dll).c_str());
  if (module == nullptr) return {};
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  return Utf8(std::wstring_view(path, length));
}

unsigned SystemDpi() { return GetDpiForSystem(); }

unsigned ExpectedDpi() {
  const char* dpi = std::getenv("KORVALE_EXPECTED_DPI");
  return dpi != nullptr ? static_cast<unsigned>(std::strtoul(dpi, nullptr, 10)) : 96;
}
