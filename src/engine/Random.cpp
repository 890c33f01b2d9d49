#include "engine/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace engine {

namespace {

Random* installed = nullptr;

// Without `--seed` every launch must play differently, as on the device.
uint64_t EntropySeed() {
  try {
    std::random_device device;
    return (uint64_t{device()} << 32) ^ device();
  } catch (...) {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
}

}  // namespace

Random::Random(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

// pcg32_srandom_r: the reference seeding, so published test vectors apply.
void Random::Seed(uint64_t seed, uint64_t stream) {
  state_ = 0;
  increment_ = (stream << 1u) | 1u;
  NextUInt32();
  state_ += seed;
  NextUInt32();
}

uint32_t Random::NextUInt32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The span fits 32 bits even for the whole int range. Lemire's multiply with
  // rejection: no modulo bias, and usually one draw.
  auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  uint64_t product = uint64_t{NextUInt32()} * span;
  auto low = static_cast<uint32_t>(product);
  if (low < span) {
    uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = uint64_t{NextUInt32()} * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(min + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
  // 24 bits: every step is exactly representable, and the top draw gives 1.
  return static_cast<float>(NextUInt32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  double t = Value();
  double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
  auto result = static_cast<float>(v);
  // Rounding to float must not step outside the bounds.
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

Random& Random::Current() {
  static Random fallback(EntropySeed());
  return installed ? *installed : fallback;
}

void Random::SetCurrent(Random* source) { installed = source; }

}  // namespace engine
