#include <cstdio>

#include "app/BenchCommands.h"

namespace letterfall::app {

int RunBenchFrame(const Args&) {
  std::fprintf(stderr, "letterfall: bench frame needs the game screens, which are not built yet\n");
  return 2;
}

}  // namespace letterfall::app
