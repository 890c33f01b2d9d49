/*
 * Ages and moves the live particles, drops expired ones, then emits new ones; Draw derives size
 * and colour from age at paint time.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>

#include "engine/DrawContext.h"
#include "engine/Paint.h"
#include "engine/Random.h"

namespace engine {

void ParticleEmitter::Clear() {
  particles_.clear();
  owed_ = 0;
}

void ParticleEmitter::OnUpdate(float dt) {
  const float step = dt;
  for (Particle& p : particles_) {
    p.age += step;
    p.position += p.velocity * step;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  // Emission stops here, after the ageing above, so existing particles still finish their lives.
  if (!emitting || rate <= 0 || lifetime <= 0) return;

  // Carries fractions between frames: at rate 20 and dt 0.02 each frame adds 0.4, so the third
  // reaches 1.2, emits one and keeps 0.2.
  owed_ += rate * dt;
  Random& random = Random::Current();
  const Rect area = GetRect();
  while (owed_ >= 1.0) {
    owed_ -= 1.0;
    // At the cap the debt is still paid off, so no burst follows once room appears.
    if (particles_.size() >= maxParticles) continue;
    Particle p;
    p.position = {random.Range(area.x, area.x + area.width),
                  random.Range(area.y, area.y + area.height)};
    p.velocity =
        velocity + Vector2{random.Range(-spread.x, spread.x), random.Range(-spread.y, spread.y)};
    particles_.push_back(p);
  }
}

void ParticleEmitter::Draw(DrawContext& context) const {
  const Affine2 transform = LocalToWorldMatrix();
  for (const Particle& p : particles_) {
    float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    float size = startSize + (endSize - startSize) * t;
    Color c = Color::Lerp(startColor, endColor, t);
    c.a *= color.a;
    if (c.a <= 0.0f || size <= 0.0f) continue;
    Rect rect{p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size};
    context.FillEllipse(transform, rect, Paint::Solid(c), size * 0.25f);
  }
}

}  // namespace engine
