/*
 * Checks the words after `bench`, runs the measurement they name, and holds the store measurement
 * itself. The store run fills a SqliteStore in a temporary folder, times single writes, then
 * single reads, then a second opening of the same folder. The raw timings are sorted into median,
 * p99 and maximum and joined into one JSON line on stdout. Usage text and errors go to stderr,
 * with exit code 2 for a bad command line and 1 when the temporary folder cannot be made.
 */
#include "app/tools/BenchCommands.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tools/StoreWorkload.h"
#include "engine/SqliteStore.h"

namespace letterfall::app {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage = "usage: letterfall bench startup|frame|store [--resources DIR]\n";

constexpr int kKeys = kStoreWorkloadKeys;
constexpr int kSamples = 5000;

struct Percentiles {
  double median, p99, max;
};

// Takes the samples by value, so sorting leaves the caller's order alone. They must not be empty:
// size() - 1 would wrap and back() would have no element.
Percentiles Summarise(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) {
    // The rank is cut down to an index: 5000 samples give index 2500 for 0.5 and 4950 for 0.99.
    // The clamp keeps a q of 1 inside the vector.
    return samples[std::min(samples.size() - 1, static_cast<size_t>(q * samples.size()))];
  };
  return {at(0.5), at(0.99), samples.back()};
}

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

std::string Json(const Percentiles& p) {
  char text[128];
  std::snprintf(text, sizeof text, "{\"median\":%.2f,\"p99\":%.2f,\"max\":%.2f}", p.median, p.p99,
                p.max);
  return text;
}

}  // namespace

int RunBenchStore(const Args&) {
  std::string pattern = (fs::temp_directory_path() / "letterfall-bench-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "letterfall: cannot create a temporary data folder\n");
    return 1;
  }
  const fs::path folder = pattern;
  // Lives outside the block below, which closes the store before its folder is removed.
  std::string result;
  {
    auto openStart = Clock::now();
    engine::SqliteStore store(folder);
    double openMs = MicrosecondsSince(openStart) / 1000;
    for (int n = 0; n < kKeys * 3; ++n) WriteStoreWorkload(store, n);  // a store already in use

    std::vector<double> writes, reads;
    writes.reserve(kSamples);
    reads.reserve(kSamples);
    for (int n = 0; n < kSamples; ++n) {
      auto start = Clock::now();
      WriteStoreWorkload(store, n + 7);
      writes.push_back(MicrosecondsSince(start));
    }
    for (int n = 0; n < kSamples; ++n) {
      // The key is built before the clock starts, so only the lookup is timed. The getter rotates
      // with n, so a key keeps the same getter on every pass only if kKeys is divisible by 3.
      std::string key = "bench_key_" + std::to_string(n % kKeys);
      auto start = Clock::now();
      switch (n % 3) {
        case 0:
          store.GetInt(key);
          break;
        case 1:
          store.GetFloat(key);
          break;
        default:
          store.GetString(key);
          break;
      }
      reads.push_back(MicrosecondsSince(start));
    }
    // Reopening an existing store is what every start pays.
    auto reopenStart = Clock::now();
    { engine::SqliteStore again(folder); }
    // Covers opening and closing the second store, while the first is still open.
    double reopenMs = MicrosecondsSince(reopenStart) / 1000;

    char head[160];
    std::snprintf(head, sizeof head,
                  "{\"samples\":%d,\"keys\":%d,\"persistent\":%s,\"open_ms\":%.3f,"
                  "\"reopen_ms\":%.3f,",
                  kSamples, kKeys, store.IsPersistent() ? "true" : "false", openMs, reopenMs);
    result = std::string(head) + "\"write_us\":" + Json(Summarise(writes)) +
             ",\"read_us\":" + Json(Summarise(reads)) + "}";
  }
  std::error_code ec;
  // With an error code this does not throw, and a failed removal leaves the exit code at 0.
  fs::remove_all(folder, ec);
  std::printf("%s\n", result.c_str());
  return 0;
}

int RunBenchCommand(const Args& args) {
  std::string word;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--resources") {
      // Steps over the folder, so in `--resources DIR store` the word found is "store" and not
      // "DIR".
      if (++i >= args.size()) {
        std::fputs("letterfall: --resources needs a folder\n", stderr);
        std::fputs(kUsage, stderr);
        return 2;
      }
    } else if (word.empty() && !args[i].starts_with("--")) {
      word = args[i];
    } else {
      std::fprintf(stderr, "letterfall: unexpected argument \"%s\"\n", args[i].c_str());
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  // The arguments are passed on whole, so a measurement that needs --resources looks it up again.
  if (word == "startup") return RunBenchStartup(args);
  if (word == "frame") return RunBenchFrame(args);
  if (word == "store") return RunBenchStore(args);
  if (!word.empty()) std::fprintf(stderr, "letterfall: unknown bench \"%s\"\n", word.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace letterfall::app
