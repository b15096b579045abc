#include "platform/qt/WindowManagerFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// How long a window manager may take to answer a request for the frame; it
// answers in a few milliseconds, but a loaded machine can be slow.
constexpr std::chrono::milliseconds kAnswerWait{500};

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, or an empty reply pointer.
ReplyPtr<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type) {
  ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr),
      &std::free);
  if (reply && reply->format != 32) reply.reset();
  return reply;
}

std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  const auto reply = Property(connection, window, extents, XCB_ATOM_CARDINAL);
  if (!reply || xcb_get_property_value_length(reply.get()) < 16) return std::nullopt;
  const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // left, right, top, bottom
  return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                  static_cast<int>(value[3]));
}

// True when a window manager that follows the desktop hints runs on `root`.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const auto onRoot = Property(connection, root, check, XCB_ATOM_WINDOW);
  if (!onRoot || xcb_get_property_value_length(onRoot.get()) < 4) return false;
  const xcb_window_t child = *static_cast<const xcb_window_t*>(xcb_get_property_value(onRoot.get()));
  // A manager that has gone leaves the property on the root behind; its own window answers only while it runs.
  const auto onChild = Property(connection, child, check, XCB_ATOM_WINDOW);
  return onChild && xcb_get_property_value_length(onChild.get()) >= 4 &&
         *static_cast<const xcb_window_t*>(xcb_get_property_value(onChild.get())) == child;
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
  const auto supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  if (!supported) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
  const int count = xcb_get_property_value_length(supported.get()) / 4;
  for (int i = 0; i < count; ++i)
    if (atoms[i] == feature) return true;
  return false;
}

}  // namespace

std::optional<QMargins> WindowManagerFrame(QWidget* window) {
  // A window created already keeps its id; winId() would also mark it native.
  const WId created = window->internalWinId() != 0 ? window->internalWinId() : window->winId();
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) {
    if (QWindow* handle = window->windowHandle()) return handle->frameMargins();
    return QMargins();
  }

  const auto id = static_cast<xcb_window_t>(created);
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (auto known = FrameExtents(connection, id, extents)) return known;

  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
  if (!geometry) return std::nullopt;
  if (!WindowManagerRuns(connection, geometry->root)) return QMargins();
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (!Supports(connection, geometry->root, request)) return std::nullopt;

  // The manager sets the property on the unmapped window in answer to this.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  do {
    if (auto answered = FrameExtents(connection, id, extents)) return answered;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}
