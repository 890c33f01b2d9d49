#pragma once
// A small particle emitter for spray, sparkles and falling water: round
// particles born at `rate` per second somewhere in the node's rect, moving
// with `velocity` (plus a random spread), fading from `startColor` to
// `endColor` over `lifetime` seconds. Particles live in the emitter's local
// space and are drawn as soft circles. Emission follows the frame loop, so a
// deactivated emitter pauses and its particles stay where they were.
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class ParticleEmitter : public Node {
 public:
  explicit ParticleEmitter(std::string name = "Particles") : Node(std::move(name)) {}

  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float size = 0;
  };

  float rate = 20;        // particles per second
  float lifetime = 1.0f;  // seconds
  float startSize = 24;   // canvas units
  float endSize = 24;
  Vector2 velocity{0, -200};
  Vector2 spread{20, 20};  // +- random addition to the velocity
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  size_t maxParticles = 400;
  bool emitting = true;

  const std::vector<Particle>& Particles() const { return particles_; }
  // Drops every live particle and the fraction of one still owed.
  void Clear();

  void Draw(DrawContext& context) const override;

 protected:
  void OnUpdate(float dt) override;

 private:
  std::vector<Particle> particles_;
  double owed_ = 0;  // particles due but not yet born (fractional)
};

}  // namespace engine
