/*
 * Scatters a flock once from a seed, then moves it as one body across the node's rectangle. Play
 * resets two clocks: OnUpdate advances one on every frame to end the flight, and copies it to the
 * other only when the scenery beat fires. Draw derives positions and wing angles from that second
 * clock, so the birds hold their pose between beats.
 */
#include "presentation/BirdFlock.h"

#include <cmath>

#include "engine/DrawContext.h"
#include "engine/World.h"

namespace letterfall {

BirdFlock::BirdFlock(int birds, bool leftToRight, float height, uint32_t seed)
    : Node("BirdFlock"), leftToRight_(leftToRight), height_(height) {
  StretchToParent();
  visible = false;
  // The shifts below would keep a zero state at zero for ever, so the lowest bit is forced on;
  // seeds 4 and 5 thus give the same flock.
  uint32_t s = seed | 1u;
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s % 1000u) / 999.0f;
  };
  for (int i = 0; i < birds; ++i) {
    // A loose V behind the leader.
    float row = static_cast<float>((i + 1) / 2);
    // Birds 1 and 2 share row 1 on opposite sides, birds 3 and 4 share row 2.
    float side = (i % 2 == 0) ? 1.0f : -1.0f;
    birds_.push_back({{-row * 70.0f + next() * 20, side * row * 45.0f + next() * 15},
                      0.7f + 0.5f * next(),
                      next() * 6.28f});
  }
}

void BirdFlock::Play() {
  playing_ = true;
  elapsed_ = 0;
  shownElapsed_ = 0;
  visible = true;
}

void BirdFlock::Stop() {
  playing_ = false;
  visible = false;
}

void BirdFlock::OnUpdate(float dt) {
  if (!playing_) return;
  elapsed_ += dt;
  if (elapsed_ >= kFlightDuration) Stop();
  double ignored = 0;
  if (GetWorld() && beat_.Advance(GetWorld()->Time(), dt, &ignored)) shownElapsed_ = elapsed_;
}

void BirdFlock::Draw(engine::DrawContext& context) const {
  if (!playing_) return;
  const engine::Rect r = GetRect();
  const engine::Affine2 transform = LocalToWorldMatrix();
  const float progress = static_cast<float>(shownElapsed_ / kFlightDuration);
  const float margin = 300.0f;
  // With a width of 1080 the path is 1680 long, so half way puts x at r.x + 540.
  float x = r.x - margin + (r.width + 2 * margin) * progress;
  float direction = 1.0f;
  if (!leftToRight_) {
    x = r.x + r.width + margin - (r.width + 2 * margin) * progress;
    direction = -1.0f;
  }
  const float y = r.y + height_ + std::sin(progress * 6.0f) * 30.0f;
  const engine::Color ink = engine::Color(0.15f, 0.16f, 0.22f, 0.85f) * color;
  for (const auto& bird : birds_) {
    float flap = std::sin(static_cast<float>(shownElapsed_) * 9.0f + bird.phase);
    float span = 26.0f * bird.size;
    float lift = 14.0f * bird.size * flap;
    // Mirroring the offset keeps the rows trailing the leader in either direction.
    engine::Vector2 c{x + bird.offset.x * direction, y + bird.offset.y};
    engine::Vector2 wing[3] = {
        {c.x - span, c.y + lift}, {c.x, c.y - 4.0f * bird.size}, {c.x + span, c.y + lift}};
    context.StrokePolyline(transform, wing, 5.0f * bird.size, ink);
  }
}

}  // namespace letterfall
