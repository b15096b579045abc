// The operating system's part of korvale-batch on Windows, over the Win32 API.
// The bytes of the table go through ReadFile and WriteFile untouched (no text
// mode, no code page); only a console, which shows text rather than keeping
// bytes, gets it as UTF-16.

#include "base/OperatingSystem.h"

#include "base/GatheredWrite.h"
#include "base/Translation.h"
#include "base/Utf8.h"
#include "base/windows/Utf16.h"

#include <windows.h>

#include <process.h>

#include <cstring>
#include <new>

// The C runtime's own parse of the command line into UTF-16 arguments, the one
// a wmain program gets; documented by Microsoft, declared by no mingw-w64
// header. CommandLineToArgvW would do too, but loading shell32 (and with it
// user32 and gdi32) costs a console tool's start more than its parse.
namespace crt {
struct StartupInfo {
  int newMode;
};
}  // namespace crt
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expandWildcards,
                              crt::StartupInfo* info);

// Where mingw-w64's checked calls (_FORTIFY_SOURCE) end on an overflow. GCC's
// libssp has it too, but beside a constructor that seeds a stack guard, which
// nothing here uses, from the system's cryptographic provider: loading it costs
// every run of the tool about 35 ms under Wine. Linked with -fstack-protector
// code, libssp's would come in as well and the link would fail, loudly.
extern "C" [[noreturn]] void __chk_fail() {
  static constexpr char kMessage[] = "*** buffer overflow detected ***: terminated\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), kMessage, sizeof kMessage - 1, &written, nullptr);
  TerminateProcess(GetCurrentProcess(), 3);
  ExitProcess(3);
}

namespace os {

namespace {

// The status a POSIX shell shows for a filter that SIGPIPE ended, so that a
// script sees the same number on both systems.
constexpr UINT kReaderGoneStatus = 141;
// ERROR_DIRECTORY_NOT_SUPPORTED, which mingw-w64's headers do not name.
constexpr DWORD kIsADirectory = 336;
// The tool's own: an error code with the customer bit (29) set, which no
// system error has.
constexpr DWORD kGrowsWhileRead = 0x20000001;

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Writes UTF-8 to a console as UTF-16, in pieces converted on the stack, so
// that nothing is allocated. A sequence cut by the end of `bytes` is kept in
// `carry` for the next call; bytes that are not UTF-8 show as U+FFFD.
class ConsoleText {
public:
  bool Write(HANDLE console, std::string_view bytes, bool last) {
    char piece[kPiece + 4];
    while (!bytes.empty() || (last && carried_ > 0)) {
      std::memcpy(piece, carry_, carried_);
      const std::size_t taken = bytes.size() < kPiece ? bytes.size() : kPiece;
      std::memcpy(piece + carried_, bytes.data(), taken);
      bytes.remove_prefix(taken);
      std::size_t size = carried_ + taken;
      const std::size_t whole = last && bytes.empty() ? size : WholeUtf8Prefix({piece, size});
      carried_ = size - whole;
      std::memcpy(carry_, piece + whole, carried_);
      size = whole;
      wchar_t wide[kPiece + 4];
      const std::size_t units = Utf8ToUtf16({piece, size}, wide, kPiece + 4);
      for (std::size_t done = 0; done < units;) {
        DWORD written = 0;
        if (!WriteConsoleW(console, wide + done, static_cast<DWORD>(units - done), &written, nullptr)) return false;
        done += written;
      }
    }
    return true;
  }

private:
  static constexpr std::size_t kPiece = 4096;
  char carry_[4] = {};
  std::size_t carried_ = 0;
};

// All of `bytes` to `handle`; false with the error in GetLastError().
bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD size = bytes.size() < (DWORD{1} << 30) ? static_cast<DWORD>(bytes.size()) : DWORD{1} << 30;
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), size, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Standard output and standard error, each as the system has it at the start.
struct Stream {
  HANDLE handle = nullptr;
  bool console = false;
  ConsoleText text;  // for a console: what one write left of a cut sequence

  explicit Stream(DWORD which) : handle(GetStdHandle(which)), console(IsConsole(handle)) {}
  bool Write(std::string_view bytes, bool last) {
    if (console) return text.Write(handle, bytes, last);
    if (handle == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return false;
    }
    return WriteAll(handle, bytes);
  }
};

Stream& StandardOutput() {
  static Stream stream(STD_OUTPUT_HANDLE);
  return stream;
}

Stream& StandardError() {
  static Stream stream(STD_ERROR_HANDLE);
  return stream;
}

// What names a file for the same-file check: a volume and the file's number on
// it. A volume of 0 is one the system did not tell (Wine's handles made from
// Unix descriptors have none); the number alone then decides.
struct FileIdentity {
  enum Sameness { kSame, kDifferent, kUndecided };
  std::uint64_t volume = 0;
  unsigned char id[16] = {};
  bool known() const {
    static constexpr unsigned char kNone[sizeof id] = {};
    return std::memcmp(id, kNone, sizeof id) != 0;
  }
  bool SameNumber(const FileIdentity& other) const { return std::memcmp(id, other.id, sizeof id) == 0; }
  // Whether the two name one file: undecided without a volume on either side.
  Sameness Compare(const FileIdentity& other) const {
    if (volume != 0 && other.volume != 0) return volume == other.volume && SameNumber(other) ? kSame : kDifferent;
    return kUndecided;
  }
};

// The 128-bit number where the file system has one (ReFS numbers files past 64
// bits), else the volume serial number and file index.
bool IdentityById(HANDLE handle, FileIdentity& identity) {
  FILE_ID_INFO info{};
  if (!GetFileInformationByHandleEx(handle, FileIdInfo, &info, sizeof info)) return false;
  identity.volume = info.VolumeSerialNumber;
  static_assert(sizeof info.FileId.Identifier == sizeof identity.id);
  std::memcpy(identity.id, info.FileId.Identifier, sizeof identity.id);
  return identity.known();
}

bool IdentityByIndex(HANDLE handle, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return false;
  identity.volume = info.dwVolumeSerialNumber;
  const std::uint64_t index = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  std::memcpy(identity.id, &index, sizeof index);
  return identity.known();
}

// The file's full path with links and drive letters resolved, or empty.
std::wstring FinalPath(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (int tries = 0; tries < 2; ++tries) {
    const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);  // the size it needs, its terminating zero included
  }
  return {};
}

bool IsDiskFile(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK;
}

// Standard input typed or pasted into the console: read as UTF-16 and handed
// on as UTF-8. A Ctrl+Z ends the input, as it does for Windows' own programs.
struct ConsoleInput {
  bool ended = false;
  wchar_t pendingSurrogate = 0;  // a pair's first half, waiting for its second
};

bool StandardInputIsConsole() {
  static const bool console = IsConsole(GetStdHandle(STD_INPUT_HANDLE));
  return console;
}

bool ReadFromConsole(HANDLE console, char* buffer, std::size_t size, std::size_t& got, Error& error) {
  static ConsoleInput state;
  if (state.ended) return true;
  // Each UTF-16 unit takes at most three bytes of UTF-8.
  wchar_t wide[4096];
  DWORD units = static_cast<DWORD>(size / 3 < 4095 ? size / 3 : 4095);
  if (units == 0) units = 1;
  std::size_t start = 0;
  if (state.pendingSurrogate != 0) {
    wide[0] = state.pendingSurrogate;
    state.pendingSurrogate = 0;
    start = 1;
  }
  DWORD read = 0;
  if (!ReadConsoleW(console, wide + start, units, &read, nullptr)) {
    error = {GetLastError()};
    return false;
  }
  std::size_t length = start + read;
  for (std::size_t i = 0; i < length; ++i)
    if (wide[i] == 0x1A) {
      length = i;
      state.ended = true;
    }
  if (read == 0) state.ended = true;
  if (!state.ended && length > 0 && wide[length - 1] >= 0xD800 && wide[length - 1] < 0xDC00)
    state.pendingSurrogate = wide[--length];
  got = Utf16ToUtf8({wide, length}, buffer, size);
  return true;
}

// Ctrl+C and Ctrl+Break end the run at once, as SIGINT does on POSIX: the
// system's own handler would exit through the C runtime and the threads' clean-up.
BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

// Strerror's words for the errors a run meets, so that the diagnostics read as
// on POSIX; nullptr for others.
const char* PosixText(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return TextToTranslate("No such file or directory");
    case ERROR_ACCESS_DENIED: return TextToTranslate("Permission denied");
    case kIsADirectory: return TextToTranslate("Is a directory");
    case ERROR_INVALID_HANDLE: return TextToTranslate("Bad file descriptor");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return TextToTranslate("No space left on device");
    case ERROR_FILE_TOO_LARGE: return TextToTranslate("File too large");
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return TextToTranslate("Cannot allocate memory");
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED: return TextToTranslate("Broken pipe");
    // A device that fails or is not there (Wine reports POSIX's EIO as not ready).
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return TextToTranslate("Input/output error");
    // Windows' own: another program holds the file (a spreadsheet that has it open).
    case ERROR_SHARING_VIOLATION: return TextToTranslate("The file is being used by another process");
    case ERROR_LOCK_VIOLATION: return TextToTranslate("Another process has locked a part of the file");
    case kGrowsWhileRead:
      return TextToTranslate("the file grows while it is read: standard output may be appending to it");
    default: return nullptr;
  }
}

}  // namespace

static_assert(sizeof(SRWLOCK) == sizeof(void*) && sizeof(CONDITION_VARIABLE) == sizeof(void*));

void Lock::lock() { AcquireSRWLockExclusive(reinterpret_cast<SRWLOCK*>(&state_)); }
void Lock::unlock() { ReleaseSRWLockExclusive(reinterpret_cast<SRWLOCK*>(&state_)); }

void Condition::wait(std::unique_lock<Lock>& lock) {
  SleepConditionVariableSRW(reinterpret_cast<CONDITION_VARIABLE*>(&state_),
                            reinterpret_cast<SRWLOCK*>(&lock.mutex()->state_), INFINITE, 0);
}
void Condition::notify_one() { WakeConditionVariable(reinterpret_cast<CONDITION_VARIABLE*>(&state_)); }
void Condition::notify_all() { WakeAllConditionVariable(reinterpret_cast<CONDITION_VARIABLE*>(&state_)); }

namespace {

// A reservation: the stack commits only what it uses, page by page.
constexpr SIZE_T kThreadStackBytes = SIZE_T{512} << 10;

struct ThreadBody {
  void (*body)(void*);
  void* argument;
};

unsigned __stdcall RunThread(void* given) {
  const ThreadBody what = *static_cast<ThreadBody*>(given);
  delete static_cast<ThreadBody*>(given);
  what.body(what.argument);
  return 0;
}

}  // namespace

Thread::~Thread() { Join(); }

bool Thread::Start(void (*body)(void*), void* argument) {
  Join();
  auto* given = new (std::nothrow) ThreadBody{body, argument};
  if (given == nullptr) return false;
  // Through the C runtime, which sets up its own state for the thread.
  const auto thread = reinterpret_cast<HANDLE>(
      _beginthreadex(nullptr, kThreadStackBytes, RunThread, given, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
  if (thread == nullptr) {
    delete given;
    return false;
  }
  handle_ = thread;
  return true;
}

void Thread::Join() {
  if (handle_ == nullptr) return;
  WaitForSingleObject(handle_, INFINITE);
  CloseHandle(handle_);
  handle_ = nullptr;
}

void PrepareProcess() {
  // No dialog for a drive without its disc: the open fails as any other.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  SetConsoleCtrlHandler(OnControl, TRUE);
  StandardOutput();
  StandardError();
}

// The command line as Windows keeps it, in UTF-16: main's argv is in the ANSI
// code page, which cannot hold every name. No wildcards are expanded: a name
// with * or ? is a name, as a POSIX shell would leave it when nothing matches.
std::vector<std::string> Arguments(int, char**) {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = nullptr;
  wchar_t** environment = nullptr;
  crt::StartupInfo info{0};
  if (__wgetmainargs(&count, &wide, &environment, 0, &info) != 0 || wide == nullptr) return args;
  for (int i = 1; i < count; ++i) args.push_back(Utf16ToUtf8(wide[i]));
  return args;
}

unsigned UsableCores() {
  DWORD_PTR process = 0, system = 0;
  // Zero when the process has threads in several processor groups.
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) {
    USHORT groups[64];
    USHORT count = 64;
    if (!GetProcessGroupAffinity(GetCurrentProcess(), &count, groups)) return 1;
    DWORD cores = 0;
    for (USHORT i = 0; i < count; ++i) cores += GetActiveProcessorCount(groups[i]);
    return cores > 0 ? static_cast<unsigned>(cores) : 1;
  }
  // Unrestricted: since Windows 11 a process's threads run on every group.
  if (process == system) {
    const DWORD all = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    if (all > 0) return static_cast<unsigned>(all);
  }
  unsigned cores = 0;
  for (DWORD_PTR mask = process; mask != 0; mask &= mask - 1) ++cores;
  return cores > 0 ? cores : 1;
}

std::uint64_t PhysicalMemory() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}

std::string Error::Text() const {
  if (const char* text = PosixText(code)) return Translated(text);
  // The system's own words, one line, no full stop: in English where it has
  // them, or in the user's language when the tool speaks it (the catalogue
  // translates every text, "standard input" among them).
  constexpr const char* kProbe = "standard input";
  const DWORD language = Translated(kProbe) != kProbe ? 0 : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  wchar_t* message = nullptr;
  const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  DWORD length = FormatMessageW(flags, nullptr, code, language, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  if (length == 0 && language == 0)
    length = FormatMessageW(flags, nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                            reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string text;
  if (length > 0) {
    while (length > 0 && (message[length - 1] == L'\r' || message[length - 1] == L'\n' || message[length - 1] == L' ' ||
                          message[length - 1] == L'.' || message[length - 1] == L'\u3002'))
      --length;
    text = Utf16ToUtf8({message, length});
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
  }
  if (message != nullptr) LocalFree(message);
  return text.empty() ? std::string(Translated("Windows error")) + " " + std::to_string(code) : text;
}

Input::Input() : handle_(reinterpret_cast<std::intptr_t>(GetStdHandle(STD_INPUT_HANDLE))) {}

Input::~Input() {
  if (owned_) CloseHandle(AsHandle(handle_));
}

Input::Opened Input::Open(const std::string& path, Error& error) {
  std::wstring wide;
  if (!StrictUtf8ToUtf16(path, wide)) {
    error = {ERROR_FILE_NOT_FOUND};
    return Opened::kCannotOpen;
  }
  // Shared every way, as POSIX opens a file; backup semantics let a directory
  // open, to be told apart.
  const HANDLE file =
      CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = {GetLastError()};
    return Opened::kCannotOpen;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(file, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(file);
    error = {kIsADirectory};
    return Opened::kCannotRead;
  }
  if (owned_) CloseHandle(AsHandle(handle_));
  handle_ = reinterpret_cast<std::intptr_t>(file);
  owned_ = true;
  return Opened::kYes;
}

bool Input::Read(char* buffer, std::size_t size, std::size_t& got, Error& error) {
  got = 0;
  const HANDLE handle = AsHandle(handle_);
  if (!owned_ && StandardInputIsConsole()) return ReadFromConsole(handle, buffer, size, got, error);
  const DWORD wanted = size < (DWORD{1} << 30) ? static_cast<DWORD>(size) : DWORD{1} << 30;
  DWORD read = 0;
  if (watchGrowth_ && readSoFar_ >= unreadAtStart_) {
    LARGE_INTEGER now{}, at{};
    if (GetFileSizeEx(handle, &now) && SetFilePointerEx(handle, LARGE_INTEGER{}, &at, FILE_CURRENT) &&
        now.QuadPart > at.QuadPart) {
      error = {kGrowsWhileRead};
      return false;
    }
  }
  if (!ReadFile(handle, buffer, wanted, &read, nullptr)) {
    const DWORD code = GetLastError();
    // The writing end of a pipe closed: the input has ended.
    if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) return true;
    error = {code};
    return false;
  }
  got = read;
  readSoFar_ += read;
  return true;
}

Input::Sameness Input::SameFileAsStandardOutput() const {
  const HANDLE in = AsHandle(handle_);
  const HANDLE out = StandardOutput().handle;
  // A console or a pipe is never the same file.
  if (!IsDiskFile(in) || !IsDiskFile(out)) return Sameness::kNo;
  // Any identity the system gives both handles decides: the file's number with
  // its volume, then the final path, then the number alone (the same number
  // on two volumes unknown would be two files, which the path tells apart).
  FileIdentity a, b;
  bool sameNumber = false;
  for (const auto identity : {IdentityById, IdentityByIndex}) {
    if (!identity(in, a) || !identity(out, b)) continue;
    const FileIdentity::Sameness same = a.Compare(b);
    if (same != FileIdentity::kUndecided) return same == FileIdentity::kSame ? Sameness::kYes : Sameness::kNo;
    sameNumber = a.SameNumber(b);
  }
  const std::wstring inPath = FinalPath(in), outPath = FinalPath(out);
  if (!inPath.empty() && !outPath.empty())
    return CompareStringOrdinal(inPath.c_str(), -1, outPath.c_str(), -1, TRUE) == CSTR_EQUAL ? Sameness::kYes
                                                                                             : Sameness::kNo;
  return sameNumber ? Sameness::kYes : Sameness::kCannotTell;
}

bool Input::IsStandardOutput() {
  switch (SameFileAsStandardOutput()) {
    case Sameness::kYes: return true;
    case Sameness::kNo: return false;
    case Sameness::kCannotTell: break;
  }
  // The last resort: a disk file that grows past its size at the start while
  // it is read, with standard output a disk file too, is taken to be the
  // output coming back, and reading stops there.
  LARGE_INTEGER size{}, at{};
  if (GetFileSizeEx(AsHandle(handle_), &size) &&
      SetFilePointerEx(AsHandle(handle_), LARGE_INTEGER{}, &at, FILE_CURRENT)) {
    watchGrowth_ = true;
    unreadAtStart_ = static_cast<std::uint64_t>(size.QuadPart - at.QuadPart);
  }
  return false;
}

std::uint64_t Input::BytesLeft() const {
  const HANDLE handle = AsHandle(handle_);
  if (!IsDiskFile(handle)) return 0;
  LARGE_INTEGER size{}, at{};
  if (!GetFileSizeEx(handle, &size) || !SetFilePointerEx(handle, LARGE_INTEGER{}, &at, FILE_CURRENT)) return 0;
  return size.QuadPart > at.QuadPart && at.QuadPart >= 0 ? static_cast<std::uint64_t>(size.QuadPart - at.QuadPart) : 0;
}

Written WriteStandardOutput(std::string_view bytes, Error& error) {
  if (StandardOutput().Write(bytes, false)) return Written::kAll;
  const DWORD code = GetLastError();
  // The reader of a pipe has gone: ERROR_NO_DATA as its end closes, ERROR_BROKEN_PIPE once closed,
  // ERROR_PIPE_NOT_CONNECTED for a named pipe's client (and under Wine, a POSIX pipe's).
  if (code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE || code == ERROR_PIPE_NOT_CONNECTED)
    return Written::kReaderGone;
  error = {code};
  return Written::kError;
}

[[noreturn]] void EndForGoneReader() {
  TerminateProcess(GetCurrentProcess(), kReaderGoneStatus);
  ExitProcess(kReaderGoneStatus);
}

void WriteStandardError(std::initializer_list<std::string_view> parts) {
  Stream& stream = StandardError();
  WriteGathered(parts, [&stream](std::string_view bytes, bool last) { stream.Write(bytes, last); });
}

bool StandardErrorIsTerminal() { return StandardError().console; }
bool StandardOutputIsTerminal() { return StandardOutput().console; }

void DrawProgressLine(std::string_view line) {
  // The console has no erase-to-end without VT mode, which is the console's
  // setting, not the program's: the line is padded over what the last one drew.
  static std::size_t drawn = 0;
  char padding[128];
  const std::size_t pad = line.size() < drawn ? drawn - line.size() : 0;
  const std::size_t spaces = pad < sizeof padding ? pad : sizeof padding;
  std::memset(padding, ' ', spaces);
  if (line.empty()) WriteStandardError({"\r", std::string_view(padding, spaces), "\r"});
  else WriteStandardError({"\r", line, std::string_view(padding, spaces)});
  drawn = line.size();
}

}  // namespace os
