// The operating system's part of korvale-batch on Windows, over the Win32 API.
// The bytes of the table go through ReadFile and WriteFile untouched (no text
// mode, no code page); only a console, which shows text rather than keeping
// bytes, gets it as UTF-16.

#include "OperatingSystem.h"

#include "GatheredWrite.h"

#include <windows.h>

#include <cstring>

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

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

std::string Utf8(const wchar_t* text, int length) {
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// False when `utf8` is not UTF-8, which no name of a file is.
bool Wide(const std::string& utf8, std::wstring& wide) {
  wide.clear();
  if (utf8.empty()) return true;
  const int length = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size);
  return true;
}

// How many of the `size` bytes at `text` end on a whole UTF-8 sequence: a
// sequence cut by the end is left for the next piece.
std::size_t WholeSequences(const char* text, std::size_t size) {
  std::size_t start = size;
  // Back over up to three continuation bytes to the sequence's first byte.
  while (start > 0 && size - start < 3 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return size;
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return size - (start - 1) < length ? start - 1 : size;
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
      const std::size_t whole = last && bytes.empty() ? size : WholeSequences(piece, size);
      carried_ = size - whole;
      std::memcpy(carry_, piece + whole, carried_);
      size = whole;
      wchar_t wide[kPiece + 4];
      const int units = size == 0 ? 0 : MultiByteToWideChar(CP_UTF8, 0, piece, static_cast<int>(size), wide, kPiece + 4);
      for (int done = 0; done < units;) {
        DWORD written = 0;
        if (!WriteConsoleW(console, wide + done, static_cast<DWORD>(units - done), &written, nullptr)) return false;
        done += static_cast<int>(written);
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

// What names a file for the same-file check: a volume and the file's number on it.
struct FileIdentity {
  std::uint64_t volume = 0;
  unsigned char id[16] = {};
  bool operator==(const FileIdentity& other) const {
    return volume == other.volume && std::memcmp(id, other.id, sizeof id) == 0;
  }
};

// The 128-bit number where the file system has one (ReFS numbers files past 64
// bits), else the volume serial number and file index.
bool IdentityById(HANDLE handle, FileIdentity& identity) {
  FILE_ID_INFO info{};
  if (!GetFileInformationByHandleEx(handle, FileIdInfo, &info, sizeof info) || info.VolumeSerialNumber == 0)
    return false;
  identity.volume = info.VolumeSerialNumber;
  static_assert(sizeof info.FileId.Identifier == sizeof identity.id);
  std::memcpy(identity.id, info.FileId.Identifier, sizeof identity.id);
  return true;
}

bool IdentityByIndex(HANDLE handle, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return false;
  identity.volume = info.dwVolumeSerialNumber;
  const std::uint64_t index = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  std::memcpy(identity.id, &index, sizeof index);
  return true;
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
  if (length > 0)
    got = static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), buffer,
                                                       static_cast<int>(size), nullptr, nullptr));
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
    case ERROR_BAD_PATHNAME:
      return "No such file or directory";
    case ERROR_ACCESS_DENIED:
      return "Permission denied";
    case kIsADirectory:
      return "Is a directory";
    case ERROR_INVALID_HANDLE:
      return "Bad file descriptor";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_FILE_TOO_LARGE:
      return "File too large";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return "Cannot allocate memory";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return "Broken pipe";
    // A device that fails or is not there (Wine reports POSIX's EIO as not ready).
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return "Input/output error";
    // Windows' own: another program holds the file (a spreadsheet that has it open).
    case ERROR_SHARING_VIOLATION:
      return "The file is being used by another process";
    case ERROR_LOCK_VIOLATION:
      return "Another process has locked a part of the file";
    default:
      return nullptr;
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
  for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i], static_cast<int>(std::wcslen(wide[i]))));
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
  if (const char* text = PosixText(code)) return text;
  // The system's own words, in English where it has them, one line, no full stop.
  wchar_t* message = nullptr;
  const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  DWORD length = FormatMessageW(flags, nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string text;
  if (length > 0) {
    while (length > 0 && (message[length - 1] == L'\r' || message[length - 1] == L'\n' ||
                          message[length - 1] == L' ' || message[length - 1] == L'.'))
      --length;
    text = Utf8(message, static_cast<int>(length));
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
  }
  if (message != nullptr) LocalFree(message);
  return text.empty() ? "Windows error " + std::to_string(code) : text;
}

Input::Input() : handle_(reinterpret_cast<std::intptr_t>(GetStdHandle(STD_INPUT_HANDLE))) {}

Input::~Input() {
  if (owned_) CloseHandle(AsHandle(handle_));
}

Input::Opened Input::Open(const std::string& path, Error& error) {
  std::wstring wide;
  if (!Wide(path, wide)) {
    error = {ERROR_FILE_NOT_FOUND};
    return Opened::kCannotOpen;
  }
  // Shared every way, as POSIX opens a file; backup semantics let a directory
  // open, to be told apart.
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_BACKUP_SEMANTICS,
                                  nullptr);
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
  if (!ReadFile(handle, buffer, wanted, &read, nullptr)) {
    const DWORD code = GetLastError();
    // The writing end of a pipe closed: the input has ended.
    if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) return true;
    error = {code};
    return false;
  }
  got = read;
  return true;
}

bool Input::IsStandardOutput() const {
  const HANDLE in = AsHandle(handle_);
  const HANDLE out = StandardOutput().handle;
  // A console or a pipe is never the same file.
  if (!IsDiskFile(in) || !IsDiskFile(out)) return false;
  FileIdentity a, b;
  if (IdentityById(in, a) && IdentityById(out, b)) return a == b;
  if (IdentityByIndex(in, a) && IdentityByIndex(out, b)) return a == b;
  return false;
}

std::uint64_t Input::BytesLeft() const {
  const HANDLE handle = AsHandle(handle_);
  if (!IsDiskFile(handle)) return 0;
  LARGE_INTEGER size{}, at{};
  if (!GetFileSizeEx(handle, &size) || !SetFilePointerEx(handle, LARGE_INTEGER{}, &at, FILE_CURRENT)) return 0;
  return size.QuadPart > at.QuadPart && at.QuadPart >= 0 ? static_cast<std::uint64_t>(size.QuadPart - at.QuadPart)
                                                         : 0;
}

Written WriteStandardOutput(std::string_view bytes, Error& error) {
  if (StandardOutput().Write(bytes, false)) return Written::kAll;
  const DWORD code = GetLastError();
  // The reader of a pipe has gone: ERROR_NO_DATA as its end closes, ERROR_BROKEN_PIPE once closed,
  // ERROR_PIPE_NOT_CONNECTED for a named pipe's client (and under Wine, a POSIX pipe's).
  if (code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE || code == ERROR_PIPE_NOT_CONNECTED)
    return Written::kReaderGone;
  error = {code};
  return Written::kFailed;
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

std::string ProgramPath() {
  // The module's name is as long as the path is: the buffer grows until it holds it whole.
  std::wstring wide(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
    if (length == 0) return {};
    if (length < wide.size()) return Utf8(wide.data(), static_cast<int>(length));
    if (wide.size() >= 32768) return {};  // longer than any path Windows makes
    wide.resize(wide.size() * 2);
  }
}

}  // namespace os
