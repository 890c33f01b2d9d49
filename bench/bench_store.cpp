// Latency of the key-value store: one committed write, one read, and opening
// an existing file, on a temporary data folder; the in-memory store is the
// floor of the same work. Each write and read is timed on its own so the
// median and p99 are reported as counters (median_us, p99_us, max_us).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 120;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "letterfall-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("bench_key_" + std::to_string(i));
  return keys;
}

// Counters, coins and word lists, as the game writes them.
void WriteOne(engine::KeyValueStore& store, const std::string& key, int n) {
  switch (n % 3) {
    case 0:
      store.SetInt(key, n);
      break;
    case 1:
      store.SetFloat(key, static_cast<float>(n) * 0.5f);
      break;
    default:
      store.SetString(key, "WORD,OTHER,LETTERS,PUZZLE," + std::to_string(n));
      break;
  }
}

void ReadOne(const engine::KeyValueStore& store, const std::string& key, int n) {
  switch (n % 3) {
    case 0:
      benchmark::DoNotOptimize(store.GetInt(key));
      break;
    case 1:
      benchmark::DoNotOptimize(store.GetFloat(key));
      break;
    default:
      benchmark::DoNotOptimize(store.GetString(key));
      break;
  }
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) {
    return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

template <typename Store, typename... Args>
void Writes(benchmark::State& state, Args&&... args) {
  auto keys = Keys();
  Store store(std::forward<Args>(args)...);
  for (int n = 0; n < kKeys * 3; ++n) WriteOne(store, keys[n % kKeys], n);
  std::vector<double> micros;
  int n = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    WriteOne(store, keys[n % kKeys], n);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    ++n;
  }
  ReportPercentiles(state, micros);
}

template <typename Store, typename... Args>
void Reads(benchmark::State& state, Args&&... args) {
  auto keys = Keys();
  Store store(std::forward<Args>(args)...);
  for (int n = 0; n < kKeys * 3; ++n) WriteOne(store, keys[n % kKeys], n);
  std::vector<double> micros;
  int n = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    ReadOne(store, keys[n % kKeys], n);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    ++n;
  }
  ReportPercentiles(state, micros);
}

void BM_SqliteStoreWrite(benchmark::State& state) {
  ScratchFolder folder;
  Writes<engine::SqliteStore>(state, folder.Path());
}
void BM_SqliteStoreRead(benchmark::State& state) {
  ScratchFolder folder;
  Reads<engine::SqliteStore>(state, folder.Path());
}
void BM_MemoryStoreWrite(benchmark::State& state) { Writes<engine::MemoryStore>(state); }
void BM_MemoryStoreRead(benchmark::State& state) { Reads<engine::MemoryStore>(state); }

// What every start pays: opening and checking an existing store.
void BM_SqliteStoreOpen(benchmark::State& state) {
  ScratchFolder folder;
  {
    engine::SqliteStore store(folder.Path());
    auto keys = Keys();
    for (int n = 0; n < kKeys; ++n) WriteOne(store, keys[n], n);
  }
  for (auto _ : state) {
    engine::SqliteStore store(folder.Path());
    benchmark::DoNotOptimize(store.IsPersistent());
  }
}

BENCHMARK(BM_SqliteStoreWrite)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteStoreRead)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryStoreWrite)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryStoreRead)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteStoreOpen)->Unit(benchmark::kMillisecond);

}  // namespace
