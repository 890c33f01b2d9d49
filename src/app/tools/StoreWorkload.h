#pragma once
// The store workload both store benchmarks time: about as many keys as a
// player's store holds after some weeks of play, written with the game's mix
// of counters, the coin balance and word lists.
#include <string>

#include "engine/KeyValueStore.h"

namespace letterfall::app {

constexpr int kStoreWorkloadKeys = 120;

inline std::string StoreWorkloadKey(int n) {
  return "bench_key_" + std::to_string(n % kStoreWorkloadKeys);
}

// The n-th write of the mix, to the key of n.
inline void WriteStoreWorkload(engine::KeyValueStore& store, int n) {
  const std::string key = StoreWorkloadKey(n);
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

}  // namespace letterfall::app
