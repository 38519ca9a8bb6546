#pragma once

#include <string>

namespace zandivar {

// The platform's failure message: heading, error number, description, CR LF between.
inline std::string PlatformErrorText(const std::string& routine, long number,
                                     const std::string& description) {
  return "Error in function " + routine + "() \r\nError Number: " + std::to_string(number) +
         "\r\n" + description;
}

}  // namespace zandivar
