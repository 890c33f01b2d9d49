/*
 * Restarts one randomly picked bird effect each time the world clock reaches nextPlayTime.
 */
#include "presentation/DynamicBirdController.h"

#include "engine/Random.h"
#include "engine/World.h"

namespace letterfall {

// Due at once, so the first bird does not wait a whole interval.
void DynamicBirdController::OnCreate() { nextPlayTime = GetWorld()->Time(); }

void DynamicBirdController::OnUpdate(float) {
  const double now = GetWorld()->Time();
  if (now < nextPlayTime) return;
  auto& random = engine::Random::Current();
  const double bias = random.Range(static_cast<float>(-randomIntervalBiasWeight),
                                   static_cast<float>(randomIntervalBiasWeight));
  // A bias of -0.1 to 0.1 gives gaps of 29.7 to 36.3 s.
  nextPlayTime = now + playInterval * (1.0 + bias);
  if (crowd.empty()) return;
  BirdFlock* bird = crowd[static_cast<size_t>(random.Range(0, static_cast<int>(crowd.size())))];
  bird->Stop();
  bird->Play();
}

}  // namespace letterfall
