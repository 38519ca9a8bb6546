#include "platform/end_with_parent.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace zandivar {

void EndWithParent(pid_t parent) {
  ::signal(SIGTERM, SIG_DFL);
  ::signal(SIGINT, SIG_IGN);
  ::signal(SIGHUP, SIG_IGN);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(1);  // the parent went before the line above
}

}  // namespace zandivar
