#pragma once

#include "platform/ComboHost.h"

#include <functional>

class QComboBox;
class QWidget;

// A drop-down list on Qt: a QComboBox that takes no typed text. The toolkit
// gives the keys users expect (the arrows, Home, End, F4 and Alt+Down, a
// typed character); every change of the choice the user makes is told to
// `changed`, none the program makes.
class QtComboBox final : public ComboHost {
public:
  // The box is a child of `dialog`, which owns it.
  QtComboBox(QWidget* dialog, const std::function<void(QComboBox*)>& changed);
  QtComboBox(const QtComboBox&) = delete;
  QtComboBox& operator=(const QtComboBox&) = delete;

  QComboBox* Widget() const { return m_box; }

  // ComboHost
  int AddString(std::string_view text) override;
  void ResetContent() override;
  int GetCount() override;
  int GetCurSel() override;
  int SetCurSel(int index) override;
  std::optional<std::string> GetLBText(int index) override;
  bool IsDroppedDown() override;

private:
  QComboBox* m_box;
  bool m_programChanges = false;  // set while the program changes the choice
};
