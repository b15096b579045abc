#include "BatchProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path Utf8Path(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

}  // namespace

std::string ReadFile(const std::string& path) {
  std::ifstream in(Utf8Path(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(Utf8Path(path), std::ios::binary) << bytes;
}

BatchResult RunBatch(const std::vector<std::string>& args, const std::string& stdinPath,
                     const std::string& stdoutPath) {
  BatchRun run;
  run.args = args;
  run.stdinPath = stdinPath;
  run.stdoutPath = stdoutPath;
  return RunBatch(run);
}
