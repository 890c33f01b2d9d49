/*
 * Heights are scaled by a factor from the screen width and particle lifetimes grow by an amount
 * from the canvas height, both applied to the current values, so a second Adjust would add to the
 * first.
 */
#include "presentation/WaterFallAdjust.h"

#include "engine/Device.h"

namespace letterfall {

namespace {
void StretchHeight(engine::Node* node, float factor) {
  if (!node) return;
  engine::Vector2 size = node->Size();
  node->SetSize({size.x, size.y * factor});
}
}  // namespace

void WaterFallAdjust::Adjust(engine::Vector2 screen) {
  // Zero and negative sizes leave first, so neither division by a screen side meets a zero.
  if (screen.x <= 0 || screen.y <= 0 || screen.x / screen.y < 0.5625f) return;
  // For a 1536 by 2048 screen the ratio is 0.75 and the factor about 0.703; a canvas 1440 high
  // then adds 480 * 0.1 / 100 = 0.48 seconds.
  const float factor = 1080.0f / screen.x;
  const float canvasHeight = waterfallCanvas ? waterfallCanvas->Size().y : 1920.0f;
  const float longer = (1920.0f - canvasHeight) * 0.1f / 100.0f;
  StretchHeight(sprayTrans.Get(), factor);
  for (const auto& strip : waterfallTrans) {
    engine::ParticleEmitter* emitter = strip.Get();
    if (!emitter) continue;
    StretchHeight(emitter, factor);
    emitter->lifetime += longer;
  }
}

void WaterFallAdjust::OnStart() {
  engine::Vector2 screen{1080, 1920};
  if (engine::Device* device = engine::Device::Current()) screen = device->ScreenSize();
  Adjust(screen);
}

}  // namespace letterfall
