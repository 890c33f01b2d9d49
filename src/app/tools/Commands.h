#pragma once
// Entry points of the executable's command words. main() picks one by the
// first word that is not an option; each returns the process exit code.
#include <string>
#include <vector>

namespace letterfall::app {

using Args = std::vector<std::string>;

// `letterfall content ...`: the content inspection and conversion commands.
int RunContentCommand(const Args& args);
// `letterfall bench ...`: the built-in measurements.
int RunBenchCommand(const Args& args);
// No command word: the game itself, in a window or headless.
int RunGame(const Args& args);

}  // namespace letterfall::app
