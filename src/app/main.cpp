#include <algorithm>

#include "app/tools/Commands.h"

int main(int argc, char** argv) {
  using namespace letterfall::app;
  Args args(argv + 1, argv + argc);
  // The command word may stand anywhere among the options
  // (`letterfall --resources DIR content check`).
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "content" || args[i] == "bench") {
      Args rest = args;
      rest.erase(rest.begin() + static_cast<long>(i));
      return args[i] == "content" ? RunContentCommand(rest) : RunBenchCommand(rest);
    }
    // Skip the value of an option that takes one, so `--data-dir content` is a folder.
    static const char* const valued[] = {"--data-dir", "--resources", "--seed", "--now",
                                         "--device-language", "--script", "--window"};
    if (std::find_if(std::begin(valued), std::end(valued),
                     [&](const char* o) { return args[i] == o; }) != std::end(valued))
      ++i;
  }
  return RunGame(args);
}
