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

#include "app/tools/StoreWorkload.h"
#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using letterfall::app::kStoreWorkloadKeys;
using letterfall::app::StoreWorkloadKey;
using letterfall::app::WriteStoreWorkload;
constexpr int kKeys = kStoreWorkloadKeys;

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

void ReadOne(const engine::KeyValueStore& store, int n) {
  const std::string key = StoreWorkloadKey(n);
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

// Times each call of `op(store, n)` on its own, on a store already in use.
template <typename Store, typename Op, typename... Args>
void Timed(benchmark::State& state, Op op, Args&&... args) {
  Store store(std::forward<Args>(args)...);
  for (int n = 0; n < kKeys * 3; ++n) WriteStoreWorkload(store, n);
  std::vector<double> micros;
  int n = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    op(store, n);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    ++n;
  }
  ReportPercentiles(state, micros);
}

template <typename Store, typename... Args>
void Writes(benchmark::State& state, Args&&... args) {
  Timed<Store>(
      state, [](Store& store, int n) { WriteStoreWorkload(store, n); },
      std::forward<Args>(args)...);
}

template <typename Store, typename... Args>
void Reads(benchmark::State& state, Args&&... args) {
  Timed<Store>(
      state, [](const Store& store, int n) { ReadOne(store, n); }, std::forward<Args>(args)...);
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
    for (int n = 0; n < kKeys; ++n) WriteStoreWorkload(store, n);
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
