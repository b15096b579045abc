#pragma once

#include "platform/Types.h"

#include <span>
#include <string_view>

// The program's resources are plain constant tables that the program's res/
// defines and its entry point installs; the framework finds them by id, as a
// resource section is searched.

struct StringResource {
  UINT id;
  std::string_view text;  // UTF-8
};

// What a template item makes. A ListView is a list in report view: rows of
// texts under column headings, one row selected at most, the selection shown
// also without the focus. A Drawing is a surface whose picture its dialog draws
// when asked (WM_DRAWITEM). A ComboBox is a drop-down list (platform/ComboHost.h);
// its height in the template is the closed box's and the open list's together.
// A Grid is an editable table of texts: a current cell, a block selected, edits
// in place (platform/GridHost.h).
enum class ControlKind { Static, Edit, Button, ListView, Drawing, ComboBox, Grid };

// The font of a dialog template: its weight and character set.
PLATFORM_SYSTEM_CONSTANT(int, FW_DONTCARE, 0);
PLATFORM_SYSTEM_CONSTANT(int, DEFAULT_CHARSET, 1);

// A template's members as its table rows name them (designated initialisers);
// what a row leaves out is zero or empty.
struct DialogItemTemplate {
  ControlKind kind = ControlKind::Static;
  int id = 0;
  std::string_view text = {};          // UTF-8; empty for edits
  UINT iconId = 0;                     // SS_ICON statics: the icon resource shown
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;
  DWORD exStyle = 0;
  DWORD helpId = 0;
};

struct DialogTemplate {
  UINT id = 0;
  bool extended = false;  // an extended template (DIALOGEX), with help ids, weight and charset
  DWORD style = 0;
  DWORD exStyle = 0;
  DWORD helpId = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string_view caption = {};       // UTF-8
  int pointSize = 0;
  std::string_view faceName = {};  // UTF-8
  int weight = FW_DONTCARE;
  bool italic = false;
  int charset = DEFAULT_CHARSET;
  std::span<const DialogItemTemplate> items = {};
};

struct IconResource {
  UINT id;
  std::span<const unsigned char> icoFile;  // the whole .ico file, every image in it
};

// An icon of the resources as an icon handle, for the windowing layers whose
// icons are the resources themselves, and back. Only a handle made here may go
// back; null stays null.
HICON IconHandle(const IconResource* icon);
const IconResource* IconResourceOf(HICON icon);

// A font the program carries for a face its templates name: a whole TrueType
// file holding the glyphs of the texts those templates draw.
struct FontResource {
  std::string_view faceName;  // UTF-8, as the templates spell it
  std::span<const unsigned char> fontFile;
};

// The program file's version resource: fixed numbers and a table of strings in
// one language and code page.
struct VersionResource {
  struct Entry {
    std::string_view key;
    std::string_view value;  // UTF-8
  };
  WORD fileVersion[4];
  WORD productVersion[4];
  DWORD fileFlagsMask;
  DWORD fileFlags;
  DWORD fileOS;
  DWORD fileType;
  DWORD fileSubtype;
  std::string_view block;  // language and code page, "080404B0"
  std::span<const Entry> strings;
  WORD translation[2];  // language, code page
};

struct ResourceSet {
  std::span<const StringResource> strings;  // sorted by id
  std::span<const DialogTemplate> dialogs;
  std::span<const IconResource> icons;
  const VersionResource* version;
  std::span<const FontResource> fonts;
};

// Installs the resources the framework looks in; with none installed it finds nothing.
void AfxSetResourceSet(const ResourceSet* resources);

// Look-ups by id in the installed set; null when it has no such resource.
const StringResource* FindStringResource(UINT id);
const DialogTemplate* FindDialogTemplate(UINT id);
const IconResource* FindIconResource(UINT id);
const FontResource* FindFontResource(std::string_view faceName);
