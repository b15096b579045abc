#include "platform/UnexpectedFailure.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Diagnostics.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/ProgramDescription.h"
#include "platform/WindowSystem.h"

#include <cstdio>
#include <new>
#include <string>
#include <string_view>

namespace {

// A failure while one is being reported goes to standard error only.
thread_local bool t_reporting = false;

struct Described {
  std::string text;    // English, one line
  UINT messageId = 0;  // the string to show; 0: the internal failure's
};

Described Describe(std::exception_ptr failure) {
  Described described;
  try {
    if (failure) std::rethrow_exception(failure);
    described.text = "unknown failure";
  } catch (const CException& e) {
    described.text = "framework failure";
    described.messageId = e.MessageId();
  } catch (const std::bad_alloc&) {
    described.text = "out of memory";
    described.messageId = CMemoryException().MessageId();
  } catch (const std::exception& e) {
    described.text = e.what();
  } catch (...) {
    described.text = "failure of an unknown kind";
  }
  for (char& c : described.text)
    if (c == '\n' || c == '\r') c = ' ';
  return described;
}

void WriteLine(std::string_view where, const std::string& text) noexcept {
  const CWinApp* app = AfxGetApp();
  const std::string_view program =
      app != nullptr && app->m_pszExeName != nullptr ? app->m_pszExeName : AfxProgramDescription().name;
  std::fprintf(stderr, "%.*s: internal failure in %.*s: %s\n", static_cast<int>(program.size()), program.data(),
               static_cast<int>(where.size()), where.data(), text.c_str());
  std::fflush(stderr);
}

}  // namespace

void AfxDeliverMessage(UINT message, const std::function<void()>& deliver) noexcept {
  try {
    deliver();
  } catch (...) {
    char where[32];
    std::snprintf(where, sizeof where, "message 0x%04X", message);
    AfxReportUnexpectedFailure(where, std::current_exception(), message != WM_PAINT);
  }
}

void AfxReportUnexpectedFailure(std::string_view where, std::exception_ptr failure, bool mayShowBox) noexcept {
  try {
    const Described described = Describe(failure);
    AfxDiagnostic("Error: %.*s ended in an exception: %s", static_cast<int>(where.size()), where.data(),
                  described.text.c_str());
    const bool canShowBox = mayShowBox && !t_reporting && AfxGetApp() != nullptr && AfxGetWindowSystem() != nullptr;
    if (!canShowBox) {
      WriteLine(where, described.text);
      return;
    }
    struct Reporting {
      Reporting() { t_reporting = true; }
      ~Reporting() { t_reporting = false; }
    } reporting;
    try {
      AfxMessageBox(described.messageId != 0 ? described.messageId : IDP_INTERNAL_FAILURE, MB_ICONEXCLAMATION);
    } catch (...) {
      WriteLine(where, described.text);
    }
  } catch (...) {
    const std::string_view program = AfxProgramDescription().name;
    std::fwrite(program.data(), 1, program.size(), stderr);
    std::fputs(": internal failure, and reporting it failed as well\n", stderr);
  }
}
