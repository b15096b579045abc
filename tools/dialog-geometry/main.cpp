// Prints a dialog template's caption and size, and the rectangles of the
// controls asked for, in dialog units, as shell assignments: the scripts that
// drive the windows read the layout from the program's resources rather than
// keep a copy that a template change would leave behind.
//   dialog-geometry TEMPLATE_ID [CONTROL_ID...]
// For template 102 and control 1004:
//   caption='KorvaleV1.0.0'
//   width=320
//   height=200
//   control_1004_x=52 control_1004_y=159 control_1004_cx=50 control_1004_cy=14

#include "platform/Resources.h"
#include "res/ProgramResources.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

std::optional<int> Number(const char* text) {
  int value = 0;
  const char* end = text + std::strlen(text);
  const auto [last, ec] = std::from_chars(text, end, value);
  if (ec != std::errc{} || last != end) return std::nullopt;
  return value;
}

// In single quotes, so the shell takes every byte as it is.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

int Usage() {
  std::fputs("usage: dialog-geometry TEMPLATE_ID [CONTROL_ID...]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::optional<int> templateId = Number(argv[1]);
  if (!templateId || *templateId < 0) return Usage();

  AfxSetResourceSet(&ProgramResources());
  const DialogTemplate* tmpl = FindDialogTemplate(static_cast<UINT>(*templateId));
  if (tmpl == nullptr) {
    std::fprintf(stderr, "dialog-geometry: the resources hold no dialog template %d\n", *templateId);
    return 1;
  }
  std::printf("caption=%s\nwidth=%d\nheight=%d\n", ShellQuoted(tmpl->caption).c_str(), tmpl->cx, tmpl->cy);

  for (int i = 2; i < argc; ++i) {
    const std::optional<int> id = Number(argv[i]);
    if (!id || *id < 0) return Usage();
    const DialogItemTemplate* found = nullptr;
    for (const DialogItemTemplate& item : tmpl->items)
      if (item.id == *id) found = &item;
    if (found == nullptr) {
      std::fprintf(stderr, "dialog-geometry: dialog template %d has no control %d\n", *templateId, *id);
      return 1;
    }
    std::printf("control_%d_x=%d control_%d_y=%d control_%d_cx=%d control_%d_cy=%d\n", *id, found->x, *id, found->y,
                *id, found->cx, *id, found->cy);
  }
  return 0;
}
