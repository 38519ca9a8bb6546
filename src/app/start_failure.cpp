/*
 * Joins a translated heading, the failure's detail and the remedy's advice, with blank lines
 * between.
 */
#include "app/start_failure.h"

#include "platform/translation.h"

namespace zandivar {

std::string StartFailureText(const std::string& detail, Remedy remedy) {
  return std::string(Tr("Zandivar could not start.")) + "\r\n\r\n" + detail + "\r\n\r\n" +
         RemedyAdvice(remedy);
}

}  // namespace zandivar
