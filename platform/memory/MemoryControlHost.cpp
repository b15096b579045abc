#include "platform/memory/MemoryControlHost.h"

#include "platform/CDialog.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"
#include "platform/Styles.h"

#include <algorithm>

MemoryControlHost::MemoryControlHost(const DialogTemplate& dialogTemplate, CDialog* dialog)
    : m_template(dialogTemplate), m_dialog(dialog) {
  m_controls.reserve(dialogTemplate.items.size());
  for (const DialogItemTemplate& item : dialogTemplate.items)
    m_controls.push_back({item.kind, item.id, item.style, Utf8ToCp936(item.text)});
}

MemoryControlHost::~MemoryControlHost() { Close(); }

LRESULT MemoryControlHost::Open(CDialog& dialog) {
  m_dialog = &dialog;
  return dialog.OpenWindow(*this);
}

void MemoryControlHost::Close() {
  if (m_dialog == nullptr) return;
  // A modal run detaches its window itself.
  if (m_dialog->GetHost() == this) m_dialog->DetachHost();
  m_dialog = nullptr;
}

void MemoryControlHost::RunModal() {
  if (m_run) m_run();
}

void MemoryControlHost::Notify(Control& control, UINT code) {
  if (m_dialog == nullptr) return;
  m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control.id), code),
                        reinterpret_cast<LPARAM>(ToHandle(control)));
}

void MemoryControlHost::Type(int id, std::string_view cp936Text) {
  if (!TakesInput()) return;
  Control* control = FindById(id);
  if (control == nullptr) return;
  control->text = cp936Text;
  control->wholeTextSelected = false;
  m_focus = control;
  if (control->kind == ControlKind::Edit) Notify(*control, EN_CHANGE);
}

void MemoryControlHost::Click(int id) {
  if (!TakesInput()) return;
  if (Control* control = FindById(id)) Notify(*control, BN_CLICKED);
}

void MemoryControlHost::Press(DialogKey key) {
  if (TakesInput()) PressDialogKey(*m_dialog, m_template, key);
}

void MemoryControlHost::SysCommand(UINT command, LPARAM lParam) {
  if (TakesInput()) m_dialog->SendMessage(WM_SYSCOMMAND, command, lParam);
}

MemoryControlHost::Control* MemoryControlHost::FindById(int id) {
  const auto it = std::find_if(m_controls.begin(), m_controls.end(), [id](const Control& c) { return c.id == id; });
  return it != m_controls.end() ? &*it : nullptr;
}

const std::string& MemoryControlHost::Text(int id) {
  static const std::string none;
  const Control* control = FindById(id);
  return control != nullptr ? control->text : none;
}

int MemoryControlHost::SetTextCount(int id) {
  const Control* control = FindById(id);
  return control != nullptr ? control->setTextCount : -1;
}

int MemoryControlHost::FocusId() const { return m_focus != nullptr ? m_focus->id : 0; }

bool MemoryControlHost::WholeTextSelected(int id) {
  const Control* control = FindById(id);
  return control != nullptr && control->wholeTextSelected;
}

bool MemoryControlHost::DefaultProcessedContains(UINT message, WPARAM wParam) const {
  return std::any_of(m_defaultProcessed.begin(), m_defaultProcessed.end(),
                     [&](const Message& m) { return m.message == message && m.wParam == wParam; });
}

MemoryControlHost::Control* MemoryControlHost::FromHandle(HWND control) {
  for (Control& c : m_controls)
    if (ToHandle(c) == control) return &c;
  return nullptr;
}

HWND MemoryControlHost::Handle() { return reinterpret_cast<HWND>(this); }

HWND MemoryControlHost::FindControl(int id) {
  Control* control = FindById(id);
  return control != nullptr ? ToHandle(*control) : nullptr;
}

std::string MemoryControlHost::GetText(HWND control) {
  const Control* c = FromHandle(control);
  return c != nullptr ? c->text : std::string();
}

void MemoryControlHost::SetText(HWND control, std::string_view text) {
  Control* c = FromHandle(control);
  if (c == nullptr) return;
  c->text = text;
  ++c->setTextCount;
  c->wholeTextSelected = false;  // a new text puts the caret at its start
  // An edit reports every change to its dialog, the program's own included.
  if (c->kind == ControlKind::Edit) Notify(*c, EN_CHANGE);
}

void MemoryControlHost::SetFocus(HWND control) {
  if (Control* c = FromHandle(control)) m_focus = c;
}

HWND MemoryControlHost::GetFocus() { return m_focus != nullptr ? ToHandle(*m_focus) : nullptr; }

void MemoryControlHost::SelectAll(HWND control) {
  if (Control* c = FromHandle(control)) c->wholeTextSelected = true;
}

void MemoryControlHost::SetIcon(HICON icon, bool big) {
  (big ? m_bigIcon : m_smallIcon) = icon;
  ++m_setIconCount;
}

HDC MemoryControlHost::BeginPaint() {
  if (m_paintFails) return nullptr;
  ++m_openPaintContexts;
  return reinterpret_cast<HDC>(&m_paintContext);
}

void MemoryControlHost::DrawIcon(HDC, int x, int y, HICON icon) { m_drawnIcons.push_back({x, y, icon}); }

void MemoryControlHost::EndPaint(HDC) { --m_openPaintContexts; }

LRESULT MemoryControlHost::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
  m_defaultProcessed.push_back({message, wParam, lParam});
  return 0;
}

void MemoryControlHost::EndDialog(int result) {
  m_endResult = result;
  ++m_endDialogCount;
}
