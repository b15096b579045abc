#include "platform/qt/DesktopSessionStart.h"

#include "platform/ProgramDescription.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct HeldMessage {
  QtMsgType type;
  std::optional<std::string> category, file, function;
  int line;
  QString text;
};

std::mutex g_mutex;
bool g_holding = false;
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;

std::optional<std::string> Copy(const char* text) {
  return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

const char* Pointer(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Only a window system that cannot start ends the toolkit's start-up this way.
    const std::string_view line = AfxProgramDescription().noDesktopSessionLine;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  const std::lock_guard lock(g_mutex);
  if (!g_holding) {
    if (g_previous != nullptr) g_previous(type, context, text);
    return;
  }
  g_held.push_back({type, Copy(context.category), Copy(context.file), Copy(context.function), context.line, text});
}

}  // namespace

DesktopSessionStart::DesktopSessionStart() {
  const std::lock_guard lock(g_mutex);
  g_holding = true;
  g_previous = qInstallMessageHandler(&HoldOrEnd);
}

DesktopSessionStart::~DesktopSessionStart() { Started(); }

void DesktopSessionStart::Started() {
  std::vector<HeldMessage> held;
  {
    const std::lock_guard lock(g_mutex);
    if (!g_holding) return;
    g_holding = false;
    held.swap(g_held);
    qInstallMessageHandler(g_previous);
  }
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(Pointer(message.file), message.line, Pointer(message.function),
                                     Pointer(message.category));
    qt_message_output(message.type, context, message.text);
  }
}
