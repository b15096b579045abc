// Writes the program's resources as a Windows resource script for windres:
// the dialog templates, the string table, the version, in res/'s order, with
// the icon and the application manifest given by file name. The tables are
// C++ data, so the Windows build compiles this for the build machine and runs
// it there.
//   resource-script ICON_FILE MANIFEST_FILE OUTPUT_FILE

#include "platform/Resources.h"
#include "platform/Styles.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "res/VersionInfo.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The language of every resource: Chinese (Simplified), 2052.
constexpr unsigned kPrimaryLanguage = 0x04;
constexpr unsigned kSubLanguage = 0x02;

// What a non-extended template's font has, having no field for it.
constexpr int kDefaultCharset = 1;

// A report-view list, one row selected at most, the selection shown without
// the focus, its headings no buttons since nothing sorts.
constexpr DWORD kListViewStyles = 0x0001 /* LVS_REPORT */ | 0x0004 /* LVS_SINGLESEL */ |
                                  0x0008 /* LVS_SHOWSELALWAYS */ | 0x8000 /* LVS_NOSORTHEADER */;
// A surface its dialog draws on WM_DRAWITEM: an owner-drawn static.
constexpr DWORD kDrawingStyles = 0x000D;  // SS_OWNERDRAW

class Refusal {
public:
  explicit Refusal(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

private:
  std::string message_;
};

std::string Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

// A string literal of the script: UTF-8 under code_page(65001), a quote
// doubled, a backslash and the control characters escaped in three octal
// digits, so no digit after them is taken into the escape.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"') {
      quoted += "\"\"";
    } else if (c == '\\') {
      quoted += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A control's window class and the styles its kind brings. The system's own
// classes go by their ordinals, as the dialog manager knows them.
struct ControlClass {
  std::string name;
  DWORD kindStyles;
};

ControlClass ClassOf(const DialogTemplate& dialog, const DialogItemTemplate& item) {
  switch (item.kind) {
    case ControlKind::Button: return {"0x0080", 0};
    case ControlKind::Edit: return {"0x0081", 0};
    case ControlKind::Static: return {"0x0082", 0};
    case ControlKind::ListView: return {"\"SysListView32\"", kListViewStyles};
    case ControlKind::ComboBox: return {"0x0085", 0};
    // The framework's own grid, a class the Win32 host registers before it makes a dialog.
    case ControlKind::Grid: return {"\"FrameworkGrid\"", 0};
    case ControlKind::Drawing:
      if ((item.style & SS_TYPEMASK) != 0)
        throw Refusal("template " + std::to_string(dialog.id) + ": drawing control " + std::to_string(item.id) +
                      " has a static type of its own (" + Hex(item.style) + ")");
      return {"0x0082", kDrawingStyles};
  }
  throw Refusal("template " + std::to_string(dialog.id) + ": control " + std::to_string(item.id) +
                " is of no kind this script knows");
}

void CheckNonExtended(const DialogTemplate& dialog) {
  const std::string where = "template " + std::to_string(dialog.id) + " is not extended";
  if (dialog.helpId != 0) throw Refusal(where + " and cannot hold its help id");
  if (dialog.weight != 0 || dialog.italic || dialog.charset != kDefaultCharset)
    throw Refusal(where + " and cannot hold its font's weight, italic or character set");
  for (const DialogItemTemplate& item : dialog.items)
    if (item.helpId != 0) throw Refusal(where + " and cannot hold control " + std::to_string(item.id) + "'s help id");
}

void WriteDialog(std::ostream& out, const DialogTemplate& dialog) {
  if (!dialog.extended) CheckNonExtended(dialog);
  out << dialog.id << (dialog.extended ? " DIALOGEX " : " DIALOG ") << dialog.x << ", " << dialog.y << ", " << dialog.cx
      << ", " << dialog.cy;
  if (dialog.extended) out << ", " << dialog.helpId;
  out << "\nSTYLE " << Hex(dialog.style) << "\n";
  if (dialog.exStyle != 0) out << "EXSTYLE " << Hex(dialog.exStyle) << "\n";
  out << "CAPTION " << Quoted(dialog.caption) << "\n";
  out << "FONT " << dialog.pointSize << ", " << Quoted(dialog.faceName);
  if (dialog.extended) out << ", " << dialog.weight << ", " << (dialog.italic ? 1 : 0) << ", " << dialog.charset;
  out << "\nBEGIN\n";
  for (const DialogItemTemplate& item : dialog.items) {
    const ControlClass cls = ClassOf(dialog, item);
    // An icon static names its icon by number.
    const std::string text = item.iconId != 0 ? std::to_string(item.iconId) : Quoted(item.text);
    out << "  CONTROL " << text << ", " << item.id << ", " << cls.name << ", " << Hex(item.style | cls.kindStyles)
        << ", " << item.x << ", " << item.y << ", " << item.cx << ", " << item.cy << ", " << Hex(item.exStyle);
    if (dialog.extended) out << ", " << item.helpId;
    out << "\n";
  }
  out << "END\n\n";
}

void WriteStrings(std::ostream& out) {
  out << "STRINGTABLE\nBEGIN\n";
  for (const StringResource& string : kStrings) out << "  " << string.id << ", " << Quoted(string.text) << "\n";
  out << "END\n\n";
}

std::string VersionNumbers(const WORD (&numbers)[4], const char* separator) {
  std::string text;
  for (int i = 0; i < 4; ++i) text += (i == 0 ? "" : separator) + std::to_string(numbers[i]);
  return text;
}

void WriteVersion(std::ostream& out) {
  const VersionResource& v = kVersionInfo;
  out << "1 VERSIONINFO\n"
      << "FILEVERSION " << VersionNumbers(v.fileVersion, ", ") << "\n"
      << "PRODUCTVERSION " << VersionNumbers(v.productVersion, ", ") << "\n"
      << "FILEFLAGSMASK " << Hex(v.fileFlagsMask) << "\n"
      << "FILEFLAGS " << Hex(v.fileFlags) << "\n"
      << "FILEOS " << Hex(v.fileOS) << "\n"
      << "FILETYPE " << Hex(v.fileType) << "\n"
      << "FILESUBTYPE " << Hex(v.fileSubtype) << "\n"
      << "BEGIN\n"
      << "  BLOCK \"StringFileInfo\"\n  BEGIN\n"
      << "    BLOCK " << Quoted(v.block) << "\n    BEGIN\n";
  for (const VersionResource::Entry& entry : v.strings)
    out << "      VALUE " << Quoted(entry.key) << ", " << Quoted(entry.value) << "\n";
  out << "    END\n  END\n"
      << "  BLOCK \"VarFileInfo\"\n  BEGIN\n"
      << "    VALUE \"Translation\", " << Hex(v.translation[0]) << ", " << Hex(v.translation[1]) << "\n"
      << "  END\n"
      << "END\n\n";
}

std::string Script(std::string_view iconFile, std::string_view manifestFile) {
  std::ostringstream out;
  out << "// Generated from res/'s tables by tools/resource-script; edit those, not this.\n"
      << "#pragma code_page(65001)\n\n"
      << "LANGUAGE " << Hex(kPrimaryLanguage) << ", " << Hex(kSubLanguage) << "\n\n";
  out << IDR_MAINFRAME << " ICON " << Quoted(iconFile) << "\n\n";
  for (const DialogTemplate& dialog : kDialogs) WriteDialog(out, dialog);
  WriteStrings(out);
  WriteVersion(out);
  // CREATEPROCESS_MANIFEST_RESOURCE_ID of RT_MANIFEST: the loader reads it at start.
  out << "1 24 " << Quoted(manifestFile) << "\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: resource-script ICON_FILE MANIFEST_FILE OUTPUT_FILE\n", stderr);
    return 2;
  }
  std::string script;
  try {
    script = Script(argv[1], argv[2]);
  } catch (const Refusal& refusal) {
    std::fprintf(stderr, "resource-script: %s\n", refusal.message().c_str());
    return 1;
  }
  // Written whole or not at all, so a failed run leaves no half script for the build.
  const std::string output = argv[3];
  const std::string partial = output + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << script;
    if (!file.flush()) {
      std::fprintf(stderr, "resource-script: cannot write %s\n", partial.c_str());
      return 1;
    }
  }
  if (std::rename(partial.c_str(), output.c_str()) != 0) {
    std::fprintf(stderr, "resource-script: cannot rename %s to %s\n", partial.c_str(), output.c_str());
    return 1;
  }
  return 0;
}
