#pragma once

class CWnd;

// Where a modal window of the framework (a dialog's run, a message box)
// belongs. The search starts from `start`, or from the application's main
// window when that is null; the owner is the start window's most recently
// active pop-up, which is the start window itself while none is open.
struct ModalOwner {
  CWnd* owner = nullptr;  // null when there is none or it has no window
  CWnd* top = nullptr;    // the top of the start window's chain of parents
};

ModalOwner FindModalOwner(CWnd* start = nullptr);

// Holds `window` disabled for as long as it lives when it was enabled, and
// enables it again at the end; a window already disabled is left as it was.
class ScopedDisable {
public:
  explicit ScopedDisable(CWnd* window);
  ~ScopedDisable();
  ScopedDisable(const ScopedDisable&) = delete;
  ScopedDisable& operator=(const ScopedDisable&) = delete;

  CWnd* Disabled() const { return m_disabled; }  // null when this disabled nothing

private:
  CWnd* m_disabled = nullptr;
};

// Records `popup` as the active pop-up of `owner` (when there is one) for as
// long as it lives, and puts the previous one back at the end.
class ScopedActivePopup {
public:
  ScopedActivePopup(CWnd* owner, CWnd* popup);
  ~ScopedActivePopup();
  ScopedActivePopup(const ScopedActivePopup&) = delete;
  ScopedActivePopup& operator=(const ScopedActivePopup&) = delete;

private:
  CWnd* m_owner;
  CWnd* m_previous = nullptr;
};
