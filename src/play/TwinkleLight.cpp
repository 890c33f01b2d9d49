/*
 * Makes a node glow on and off in an endless coroutine.
 */
#include "play/TwinkleLight.h"

#include "engine/World.h"

namespace letterfall {

void TwinkleLight::OnEnable() {
  opacity = 0.0f;
  StartCoroutine(Twinkle());
}

engine::Co TwinkleLight::Twinkle() {
  co_await engine::Wait(startDelay);
  auto& tweens = GetWorld()->Tweens();
  while (true) {
    co_await engine::Wait(darkDuration);
    // Not awaited: with lightDuration 3 and fadeDuration 1, it is fully lit for about 2 seconds.
    tweens.Fade(this, targetAlpha, fadeDuration);
    co_await engine::Wait(lightDuration);
    tweens.Fade(this, 0.0f, fadeDuration);
  }
}

}  // namespace letterfall
