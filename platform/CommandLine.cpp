#include "platform/CommandLine.h"

#include <utility>

namespace {
std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}
}  // namespace

const std::vector<std::string>& AfxCommandLineArguments() { return Arguments(); }

void AfxSetCommandLineArguments(std::vector<std::string> arguments) { Arguments() = std::move(arguments); }
