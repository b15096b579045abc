// The tool run by CreateProcessW, its standard streams handles made here and
// handed to it alone, as cmd.exe's redirections hand them.

#include "BatchProcess.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <thread>

namespace {

const std::string kTool = KORVALE_BATCH_PATH;

// One argument as the C runtime and CommandLineToArgvW read it back: quoted
// when it has to be, a backslash doubled only before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  line += L' ';
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

// A handle the child inherits, closed here when it goes.
class OwnedHandle {
public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() { Close(); }
  void Reset(HANDLE handle) {
    Close();
    handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
  }
  void Close() {
    if (handle_ != nullptr) CloseHandle(handle_);
    handle_ = nullptr;
  }
  HANDLE get() const { return handle_; }
  HANDLE release() {
    const HANDLE handle = handle_;
    handle_ = nullptr;
    return handle;
  }

private:
  HANDLE handle_ = nullptr;
};

HANDLE OpenInherited(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  return CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A pipe whose `inheritedEnd` (0 for reading, 1 for writing) the child gets.
bool MakePipe(OwnedHandle& read, OwnedHandle& write, int inheritedEnd) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE r = nullptr, w = nullptr;
  if (!CreatePipe(&r, &w, &inherited, 0)) return false;
  read.Reset(r);
  write.Reset(w);
  SetHandleInformation(inheritedEnd == 0 ? w : r, HANDLE_FLAG_INHERIT, 0);
  return true;
}

void Feed(HANDLE pipe, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const DWORD size = static_cast<DWORD>(bytes.size() - done < (1u << 20) ? bytes.size() - done : 1u << 20);
    DWORD written = 0;
    if (!::WriteFile(pipe, bytes.data() + done, size, &written, nullptr)) break;  // the tool stopped reading
    done += written;
  }
  CloseHandle(pipe);
}

}  // namespace

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::wstring CommandLine(const std::string& program, const std::vector<std::string>& args) {
  std::wstring line = L"\"" + Wide(program) + L"\"";
  for (const std::string& arg : args) AppendQuoted(line, Wide(arg));
  return line;
}

const std::string& BatchToolPath() { return kTool; }

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "korvale-batch-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

bool EndedForGoneReader(const BatchResult& result) { return result.status == 141; }

BatchResult RunBatch(const BatchRun& run) {
  const std::string outPath = run.stdoutPath.empty() ? TempPath("stdout") : run.stdoutPath;
  const std::string errPath = TempPath("stderr");
  BatchResult result;
  if (run.addressSpaceKiB > 0 || run.fileSizeBytes > 0) {
    ADD_FAILURE() << "Windows has no address-space or file-size limit of a process";
    return result;
  }

  OwnedHandle in, feedEnd, out, outReadEnd, err;
  if (run.stdinPipe) {
    if (!MakePipe(in, feedEnd, 0)) ADD_FAILURE() << "cannot make a pipe";
  } else {
    in.Reset(OpenInherited(run.stdinPath.empty() ? "NUL" : run.stdinPath, GENERIC_READ, OPEN_EXISTING));
  }
  if (run.stdoutReaderGone) {
    if (MakePipe(outReadEnd, out, 1)) outReadEnd.Close();  // every write then fails with ERROR_NO_DATA
  } else if (run.appendToStdout) {
    out.Reset(OpenInherited(outPath, FILE_APPEND_DATA | SYNCHRONIZE, OPEN_ALWAYS));
  } else {
    out.Reset(OpenInherited(outPath, GENERIC_WRITE, CREATE_ALWAYS));
  }
  err.Reset(OpenInherited(errPath, GENERIC_WRITE, CREATE_ALWAYS));
  if (in.get() == nullptr || out.get() == nullptr || err.get() == nullptr) {
    ADD_FAILURE() << "cannot open the standard streams for " << kTool;
    return result;
  }

  // Only these three are inherited, whatever else this process holds.
  HANDLE inherited[] = {in.get(), out.get(), err.get()};
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<char> attributes(size);
  auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
  if (!InitializeProcThreadAttributeList(list, 1, 0, &size) ||
      !UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited, nullptr,
                                 nullptr)) {
    ADD_FAILURE() << "cannot list the handles to inherit";
    return result;
  }
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = in.get();
  startup.StartupInfo.hStdOutput = out.get();
  startup.StartupInfo.hStdError = err.get();
  startup.lpAttributeList = list;

  const std::wstring program = Wide(kTool);
  std::wstring line = CommandLine(kTool, run.args);
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                     EXTENDED_STARTUPINFO_PRESENT | CREATE_NO_WINDOW, nullptr, nullptr, &startup.StartupInfo, &process);
  DeleteProcThreadAttributeList(list);
  in.Close();
  out.Close();
  err.Close();
  if (!started) {
    ADD_FAILURE() << "cannot start " << kTool << ": error " << GetLastError();
    return result;
  }
  CloseHandle(process.hThread);
  std::thread feeder;
  if (run.stdinPipe) feeder = std::thread(Feed, feedEnd.release(), std::cref(*run.stdinPipe));
  // Its peak working set, read while it runs as well: Wine tells nothing of a
  // process that has ended.
  std::size_t peak = 0;
  auto notePeak = [&] {
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory) && memory.PeakWorkingSetSize > peak)
      peak = memory.PeakWorkingSetSize;
  };
  DWORD waited = WAIT_TIMEOUT;
  for (int ms = 0; ms < 120'000 && waited == WAIT_TIMEOUT; ms += run.measurePeak ? 10 : 120'000) {
    waited = WaitForSingleObject(process.hProcess, run.measurePeak ? 10 : 120'000);
    if (run.measurePeak) notePeak();
  }
  if (waited != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
    ADD_FAILURE() << "korvale-batch did not end within 120 s";
  } else {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.status = static_cast<int>(code);
    result.peakKiB = static_cast<long>(peak / 1024);
  }
  CloseHandle(process.hProcess);
  if (feeder.joinable()) feeder.join();
  if (run.stdoutPath.empty() && !run.stdoutReaderGone) result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}
