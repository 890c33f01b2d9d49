#pragma once
// The game's source of randomness: a PCG32 generator (O'Neill's pcg32, XSH RR
// output) with the ranges the game uses, mapped by our own code so a seed gives
// the same sequence with every compiler and standard library.
//
// Game code draws from `Random::Current()`; the host seeds it from `--seed`,
// tests seed it or install their own source with `SetCurrent`. Not thread-safe:
// main thread only, like the rest of the game logic.
#include <cstdint>

namespace engine {

class Random {
 public:
  // The stream the single-argument forms use.
  static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = kDefaultStream);

  // Restarts the sequence; the same seed and stream always give the same numbers.
  void Seed(uint64_t seed, uint64_t stream = kDefaultStream);

  // An integer in [min, max); `min` itself when max <= min.
  int Range(int min, int max);
  // A float in [min, max], both ends included (either order of the bounds).
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value();
  // The raw 32-bit output.
  uint32_t NextUInt32();

  // The source game code draws from. Never null: without an installed source it
  // is a process-wide default seeded from the system's entropy, so only a seed
  // (`--seed`, or a test's `Seed`) makes it repeat.
  static Random& Current();
  // Installs `source` as the current one (not owned; nullptr restores the default).
  static void SetCurrent(Random* source);

 private:
  uint64_t state_ = 0;
  uint64_t increment_ = 0;
};

}  // namespace engine
