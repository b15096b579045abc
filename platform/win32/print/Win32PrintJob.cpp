#include "platform/win32/print/Win32PrintJob.h"

#include "platform/Cp936.h"
#include "platform/win32/Win32Painting.h"

Win32PrintJob::Win32PrintJob(HDC dc, std::wstring outputPath) : m_dc(dc), m_outputPath(std::move(outputPath)) {}

Win32PrintJob::~Win32PrintJob() {
  if (m_started) AbortDoc();
  if (m_dc != nullptr) DeleteDC(m_dc);
}

int Win32PrintJob::GetDeviceCaps(int index) { return m_dc != nullptr ? ::GetDeviceCaps(m_dc, index) : 0; }

bool Win32PrintJob::StartDoc(std::string_view title, std::string_view) {
  if (m_dc == nullptr) return false;
  // GDI's documents carry a name only; the author stays in the sheet's title block.
  const std::wstring name = Cp936ToUtf16(title);
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = name.c_str();
  info.lpszOutput = m_outputPath.empty() ? nullptr : m_outputPath.c_str();
  m_started = StartDocW(m_dc, &info) > 0;
  return m_started;
}

PaintContext* Win32PrintJob::StartPage() {
  if (!m_started || m_painting != nullptr || ::StartPage(m_dc) <= 0) return nullptr;
  m_painting = std::make_unique<Win32Painting>(m_dc, nullptr);
  return m_painting.get();
}

bool Win32PrintJob::EndPage() {
  if (m_painting == nullptr) return false;
  m_painting.reset();  // the page's fonts and state go before the page does
  return ::EndPage(m_dc) > 0;
}

bool Win32PrintJob::EndDoc() {
  m_painting.reset();
  if (!m_started) return false;
  m_started = false;
  return ::EndDoc(m_dc) > 0;
}

void Win32PrintJob::AbortDoc() {
  m_painting.reset();
  if (m_started) ::AbortDoc(m_dc);
  m_started = false;
}
