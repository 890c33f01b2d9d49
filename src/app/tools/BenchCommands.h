#pragma once
// The measurements behind `letterfall bench startup|frame|store`. Each takes
// the command's remaining arguments (options such as `--resources DIR`
// included), prints one JSON object on stdout and returns the exit code.
#include "app/tools/Commands.h"

namespace letterfall::app {

// Milliseconds from process start to the loading screen's first frame, the
// content and tables being ready, the home screen's first frame, and the
// loading screen's own timed floor.
int RunBenchStartup(const Args& args);
// CPU microseconds per frame (median, p99, max) over a swipe on a 7-letter level.
int RunBenchFrame(const Args& args);
// Write and read latencies of the key-value store on a temporary data folder.
int RunBenchStore(const Args& args);

}  // namespace letterfall::app
