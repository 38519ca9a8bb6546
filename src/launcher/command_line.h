#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/start_overrides.h"

namespace zandivar {

// What the command line asks for: the choices for this run, or an end before
// any display is opened (help, version, a usage error) with its texts.
struct CommandLine {
  StartOverrides Overrides;
  std::optional<int> ExitStatus;  // set: print the texts and end with it
  std::string StandardOutput;
  std::string StandardError;
};

// Parses the arguments (args[0] is the program) with GLib's option parser.
// --help and --version end with status 0 and text for standard output; an
// unknown option, a bad value or a stray argument ends with status 2 and the
// usage for standard error.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version);

}  // namespace zandivar
