/*
 * Makes nodes that glow on and off, and scatters a fixed set of them over a canvas. Enabling a
 * light blacks it out and starts its endless coroutine, which alternates waits with opacity fades;
 * AddSkySparkles gives each light a star picture as a child.
 */
#include "play/TwinkleLight.h"

#include "engine/Palette.h"
#include "engine/Star.h"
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
    // The fade is not awaited, so a full cycle lasts dark plus light. With 1.6, 1.4 and a 1 s
    // fade, the light is full for 0.4 s in each 3 s. Both waits should be at least fadeDuration,
    // or the next fade starts before this one ends.
    tweens.Fade(this, targetAlpha, fadeDuration);
    co_await engine::Wait(lightDuration);
    tweens.Fade(this, 0.0f, fadeDuration);
  }
}

namespace {

// Where each sparkle sits (fractions of the canvas, from its bottom left),
// its size in design units and its rhythm in seconds.
struct Sparkle {
  float x, y, size;
  double start, dark, light;
};

constexpr Sparkle kSkySparkles[] = {
    {0.14f, 0.90f, 46, 0.3, 1.6, 1.4}, {0.82f, 0.86f, 38, 0.9, 2.2, 1.2},
    {0.58f, 0.95f, 30, 0.7, 2.8, 1.6}, {0.30f, 0.79f, 26, 1.9, 1.9, 1.3},
    {0.92f, 0.74f, 34, 2.4, 2.5, 1.5},
};

}  // namespace

std::vector<TwinkleLight*> AddSkySparkles(engine::Node& canvas) {
  std::vector<TwinkleLight*> lights;
  for (const Sparkle& s : kSkySparkles) {
    auto* light = canvas.CreateChild<TwinkleLight>(s.start, s.dark, s.light);
    // Both anchors are the same point, so sizeDelta is the light's whole size and does not grow
    // with the canvas.
    light->SetAnchors({s.x, s.y}, {s.x, s.y});
    light->anchoredPosition = {0, 0};
    light->sizeDelta = {s.size, s.size};
    auto* star = light->CreateChild<engine::Star>(
        "Sparkle",
        engine::Paint::Gradient(engine::GradientKind::Radial, engine::Color::White(),
                                engine::palette::kStarLight),
        4);
    star->innerRatio = 0.28f;
    star->StretchToParent();
    lights.push_back(light);
  }
  return lights;
}

}  // namespace letterfall
