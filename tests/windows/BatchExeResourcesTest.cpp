// korvale-batch.exe as Explorer's properties show it, read back from the exe
// under Wine: its version (korvale.exe's), its description, its icon (the
// calculator's, image for image) and its manifest; and a path longer than
// MAX_PATH that the tool opens.

#include "BatchProcess.h"
#include "VersionStrings.h"

#include "res/Version.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::wstring kBatchExe = Wide(BatchToolPath());
const std::wstring kCalculatorExe = Wide(KORVALE_CALCULATOR_PATH);

struct FileVersion {
  std::array<unsigned, 4> file{};
  std::array<unsigned, 4> product{};
};

std::vector<unsigned char> VersionBlock(const std::wstring& exe) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &handle);
  std::vector<unsigned char> info(size);
  if (size == 0 || !GetFileVersionInfoW(exe.c_str(), 0, size, info.data())) info.clear();
  return info;
}

std::optional<FileVersion> FixedVersion(const std::wstring& exe) {
  std::vector<unsigned char> info = VersionBlock(exe);
  void* value = nullptr;
  UINT length = 0;
  if (info.empty() || !VerQueryValueW(info.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
    return std::nullopt;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  return FileVersion{{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                      LOWORD(fixed->dwFileVersionLS)},
                     {HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                      HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)}};
}

std::optional<std::wstring> VersionString(const std::wstring& exe, const std::wstring& key) {
  std::vector<unsigned char> block = VersionBlock(exe);
  return VersionStringIn(block, key);
}

// A resource's bytes, the exe loaded as data; empty when it has none.
class ExeResources {
public:
  explicit ExeResources(const std::wstring& exe)
      : module_(LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ExeResources() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  ExeResources(const ExeResources&) = delete;
  ExeResources& operator=(const ExeResources&) = delete;

  bool loaded() const { return module_ != nullptr; }
  std::string Bytes(LPCWSTR type, LPCWSTR name) const {
    const HRSRC found = FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    const HGLOBAL data = LoadResource(module_, found);
    const auto* bytes = static_cast<const char*>(LockResource(data));
    return bytes == nullptr ? std::string() : std::string(bytes, SizeofResource(module_, found));
  }

  // Each image of the exe's first icon group, by the group's entries.
  std::vector<std::string> IconImages() const {
    std::vector<std::string> images;
    LPWSTR first = nullptr;
    EnumResourceNamesW(
        module_, MAKEINTRESOURCEW(14),
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
          *reinterpret_cast<LPWSTR*>(found) = name;
          return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&first));
    if (first == nullptr) return images;
    const std::string group = Bytes(MAKEINTRESOURCEW(14), first);
    // GRPICONDIR: 6 bytes, then 14-byte entries whose last two bytes name the image.
    if (group.size() < 6) return images;
    const unsigned count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5]) << 8;
    for (unsigned i = 0; i < count && 6 + 14 * (i + 1) <= group.size(); ++i) {
      const std::size_t at = 6 + 14 * i;
      const unsigned id = static_cast<unsigned char>(group[at + 12]) | static_cast<unsigned char>(group[at + 13]) << 8;
      images.push_back(group.substr(at, 12) + Bytes(MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(id)));
    }
    return images;
  }

private:
  HMODULE module_;
};

TEST(BatchExe, HasTheCalculatorsVersion) {
  const std::optional<FileVersion> batch = FixedVersion(kBatchExe);
  const std::optional<FileVersion> calculator = FixedVersion(kCalculatorExe);
  ASSERT_TRUE(batch.has_value()) << "korvale-batch.exe has no version resource";
  ASSERT_TRUE(calculator.has_value());
  EXPECT_EQ(batch->file, calculator->file);
  EXPECT_EQ(batch->product, calculator->product);
  const std::array<unsigned, 4> build{KORVALE_VERSION_MAJOR, KORVALE_VERSION_MINOR, KORVALE_VERSION_PATCH,
                                      KORVALE_VERSION_TWEAK};
  EXPECT_EQ(batch->file, build);
  EXPECT_EQ(VersionString(kBatchExe, L"FileVersion"), VersionString(kCalculatorExe, L"FileVersion"));
  EXPECT_EQ(VersionString(kBatchExe, L"ProductVersion"), VersionString(kCalculatorExe, L"ProductVersion"));
  EXPECT_EQ(VersionString(kBatchExe, L"ProductName"), VersionString(kCalculatorExe, L"ProductName"));
}

TEST(BatchExe, DescribesItselfInChinese) {
  EXPECT_EQ(VersionString(kBatchExe, L"FileDescription"), std::wstring(L"Korvale 批量水头损失计算"));
  EXPECT_EQ(VersionString(kBatchExe, L"OriginalFilename"), std::wstring(L"korvale-batch.exe"));
  EXPECT_EQ(VersionString(kBatchExe, L"LegalCopyright"), VersionString(kCalculatorExe, L"LegalCopyright"));
}

TEST(BatchExe, HasTheCalculatorsIcon) {
  const ExeResources batch(kBatchExe);
  const ExeResources calculator(kCalculatorExe);
  ASSERT_TRUE(batch.loaded() && calculator.loaded());
  const std::vector<std::string> images = batch.IconImages();
  EXPECT_FALSE(images.empty()) << "korvale-batch.exe has no icon";
  EXPECT_TRUE(images == calculator.IconImages()) << "its icon's images are not korvale.exe's";
}

TEST(BatchExe, ManifestAsksForLongPathsAndUtf8) {
  const ExeResources batch(kBatchExe);
  ASSERT_TRUE(batch.loaded());
  const std::string manifest = batch.Bytes(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty()) << "korvale-batch.exe has no manifest";
  EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
                          "</longPathAware>"),
            std::string::npos);
  EXPECT_NE(manifest.find("<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8"
                          "</activeCodePage>"),
            std::string::npos);
}

// Folders made through \\?\, which takes any length; the tool is given the
// plain path, as a user types it.
bool MakeFolders(const std::wstring& path) {
  for (std::size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
    CreateDirectoryW((L"\\\\?\\" + path.substr(0, at)).c_str(), nullptr);
  return CreateDirectoryW((L"\\\\?\\" + path).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool WriteLong(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = CreateFileW((L"\\\\?\\" + path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

std::string Utf8(const std::wstring& wide) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
  return text;
}

TEST(BatchExe, OpensAPathOfThreeHundredCharacters) {
  wchar_t temp[MAX_PATH];
  ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
  std::wstring folder = std::wstring(temp) + L"korvale-long-" + std::to_wstring(GetCurrentProcessId());
  // Folders of 50 characters, each under the 255 a name may have, until the file's path passes 300.
  while (folder.size() + 1 + 12 < 300) folder += L"\\" + std::wstring(50, L'长');
  ASSERT_TRUE(MakeFolders(folder)) << "cannot make the folders";
  const std::wstring input = folder + L"\\sections.csv";
  ASSERT_GE(input.size(), 300u);
  ASSERT_TRUE(WriteLong(input, "L,n,D,Q\n3000,0.0135,0.135474,154.217\n"));

  const BatchResult result = RunBatch(std::vector<std::string>{"--quiet", Utf8(input)});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "L,n,D,Q,h\n3000,0.0135,0.135474,154.217,5916.02459994442\n");

  DeleteFileW((L"\\\\?\\" + input).c_str());
  for (std::wstring left = folder; left.size() > std::wcslen(temp); left.erase(left.rfind(L'\\')))
    RemoveDirectoryW((L"\\\\?\\" + left).c_str());
}

}  // namespace
