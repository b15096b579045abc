#pragma once

#include "platform/PrintJob.h"
#include "platform/Types.h"

#include <memory>
#include <string>

class Win32Painting;

// A document on a printer's device context with GDI: the printer the print
// dialog chose, or the system's PDF printer writing to `outputPath`. The job
// owns the context and deletes it when it goes.
class Win32PrintJob final : public PrintJob {
public:
  Win32PrintJob(HDC dc, std::wstring outputPath);
  ~Win32PrintJob() override;
  Win32PrintJob(const Win32PrintJob&) = delete;
  Win32PrintJob& operator=(const Win32PrintJob&) = delete;

  // PrintJob
  int GetDeviceCaps(int index) override;
  bool StartDoc(std::string_view title, std::string_view author) override;
  PaintContext* StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;
  HDC Handle() override { return m_dc; }

private:
  HDC m_dc;
  std::wstring m_outputPath;  // empty: where the printer puts it
  std::unique_ptr<Win32Painting> m_painting;
  bool m_started = false;
};
