#pragma once

#include <string>
#include <vector>

// The program's arguments after its name, UTF-8, as the entry point found
// them; the toolkit never sees them. Empty until the entry point sets them.
const std::vector<std::string>& AfxCommandLineArguments();
void AfxSetCommandLineArguments(std::vector<std::string> arguments);
