/*
 * Slides a cloud from one outer edge of its parent to the other and starts it over. OnStart must
 * run first: it fixes the width, speed and starting edge that OnUpdate uses, so a parent resized
 * later does not change the path. OnUpdate then moves the node only when the beat reports, by the
 * time it hands back.
 */
#include "presentation/DynamicCloud.h"

#include "engine/DrawContext.h"
#include "engine/World.h"

namespace letterfall {

DynamicCloud::DynamicCloud(float speedPercent, float height)
    : Node("DynamicCloud"), cloudSpeedPercent(speedPercent) {
  sizeDelta = {340, 130};
  anchoredPosition = {0, height};
}

// For a parent 1080 wide and a cloud 340 wide this is 540 + 170 = 710, where the cloud just clears
// the edge.
float DynamicCloud::EdgeX() const { return width * 0.5f + Size().x * 0.5f; }

void DynamicCloud::OnStart() {
  width = Parent() ? Parent()->Size().x : 0.0f;
  cloudSpeed = width * cloudSpeedPercent;
  engine::Vector2 position = LocalPosition();
  position.x = cloudSpeedPercent >= 0 ? -EdgeX() : EdgeX();
  SetLocalPosition(position);
  startTime = GetWorld()->Time();
  opacity = 0.0f;
  GetWorld()->Tweens().Fade(this, 1.0f, 1.0);
}

void DynamicCloud::OnUpdate(float dt) {
  if (GetWorld()->Time() < startTime + 1.0) return;
  double elapsed = 0;
  if (!beat_.Advance(GetWorld()->Time(), dt, &elapsed)) return;
  engine::Vector2 position = LocalPosition();
  position.x += cloudSpeed * static_cast<float>(elapsed);
  const float edge = EdgeX();
  // The strict signs leave a cloud of zero speed where it is. Overshoot is dropped: with an edge
  // of 710, a step to 715 lands on -710.
  if (cloudSpeed > 0 && position.x > edge) position.x = -edge;
  if (cloudSpeed < 0 && position.x < -edge) position.x = edge;
  SetLocalPosition(position);
}

void DynamicCloud::Draw(engine::DrawContext& context) const {
  const engine::Rect r = GetRect();
  const engine::Affine2 transform = LocalToWorldMatrix();
  const engine::Color puff = engine::Color(1, 1, 1, 0.92f) * color;
  const engine::Color shade = engine::Color(0.86f, 0.9f, 0.97f, 0.92f) * color;
  // A flat, slightly shaded base under three round puffs.
  context.FillRoundedRect(transform, {r.x, r.y, r.width, r.height * 0.45f}, r.height * 0.22f,
                          engine::Paint::Solid(shade), 4);
  // The puffs span 0.08 to 0.44, 0.30 to 0.72 and 0.56 to 0.90 of the width, so neighbours overlap
  // without a gap.
  const float w = r.width, h = r.height;
  context.FillEllipse(transform, {r.x + w * 0.08f, r.y + h * 0.1f, w * 0.36f, h * 0.62f},
                      engine::Paint::Solid(puff), 4);
  context.FillEllipse(transform, {r.x + w * 0.3f, r.y + h * 0.18f, w * 0.42f, h * 0.82f},
                      engine::Paint::Solid(puff), 4);
  context.FillEllipse(transform, {r.x + w * 0.56f, r.y + h * 0.1f, w * 0.34f, h * 0.56f},
                      engine::Paint::Solid(puff), 4);
}

}  // namespace letterfall
