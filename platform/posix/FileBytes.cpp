#include "platform/DesktopExchange.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

bool AfxReadFileBytes(std::string_view utf8Path, std::string& bytes, std::string& problem) {
  const std::string path(utf8Path);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    problem = std::strerror(errno);
    return false;
  }
  bytes.clear();
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (failed) problem = std::strerror(error);
  return !failed;
}

bool AfxWriteFileBytes(std::string_view utf8Path, std::string_view bytes, std::string& problem) {
  const std::string path(utf8Path);
  const std::string partial = path + ".part";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr) {
    problem = std::strerror(errno);
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  int error = errno;
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(partial.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    std::remove(partial.c_str());
    problem = std::strerror(error);
  }
  return written;
}
