/*
 * Ignores its arguments, prints a notice to stderr and returns 2.
 */
#include <cstdio>

#include "app/Commands.h"

namespace letterfall::app {

int RunBenchCommand(const Args&) {
  std::fprintf(stderr, "letterfall: this command is not built yet\n");
  return 2;
}

}  // namespace letterfall::app
