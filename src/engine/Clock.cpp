/*
 * Moves scaled and unscaled time forward together, one step per frame.
 */
#include "engine/Clock.h"

namespace engine {

void Clock::Advance(double dt) {
  // A negative step counts as zero, so time never runs backwards; the frame is still counted.
  if (dt < 0) dt = 0;
  double scaled = dt * timeScale_;
  time_ += scaled;
  unscaledTime_ += dt;
  deltaTime_ = static_cast<float>(scaled);
  unscaledDeltaTime_ = static_cast<float>(dt);
  ++frameCount_;
}

}  // namespace engine
