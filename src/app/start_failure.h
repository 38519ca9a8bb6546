#pragma once

#include <string>

#include "platform/error_text.h"

namespace zandivar {

// The message for a failure that reached the start-up from below.
std::string StartFailureText(const std::string& detail, Remedy remedy);

}  // namespace zandivar
