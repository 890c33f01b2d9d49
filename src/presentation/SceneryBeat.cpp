#include "presentation/SceneryBeat.h"

#include <cmath>

namespace letterfall {

bool SceneryBeat::Advance(double now, double dt, double* elapsed) {
  pending_ += dt;
  // A hair of slack so a frame that lands exactly on a beat counts as on it.
  const long long beat = static_cast<long long>(std::floor(now * kRate + 1e-6));
  if (beat == beat_) return false;
  beat_ = beat;
  *elapsed = pending_;
  pending_ = 0;
  return true;
}

}  // namespace letterfall
