#include <cstdio>

#include "app/BenchCommands.h"

namespace letterfall::app {

int RunBenchStartup(const Args&) {
  std::fprintf(stderr,
               "letterfall: bench startup needs the game screens, which are not built yet\n");
  return 2;
}

}  // namespace letterfall::app
