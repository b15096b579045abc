#pragma once

#include "platform/WindowSystem.h"

#include <QMessageBox>

#include <memory>
#include <string_view>

class QObject;

// A message box on Qt: a QMessageBox with the buttons and the one icon its
// style names, window-modal to its owner, and F1 in it asking the main window
// for help, as a box of the platform's does.
class QtMessageBox final : public MessageBoxWindow {
public:
  QtMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);
  ~QtMessageBox() override;
  QtMessageBox(const QtMessageBox&) = delete;
  QtMessageBox& operator=(const QtMessageBox&) = delete;

  HWND Handle() override;
  bool IsEnabled() override;
  void Enable(bool enable) override;
  int Run() override;

private:
  QWidget* m_owner;
  UINT m_style;
  std::unique_ptr<QObject> m_helpKey;
  std::unique_ptr<QMessageBox> m_box;
};
