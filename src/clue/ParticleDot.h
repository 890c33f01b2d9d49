#pragma once
// ParticleDot: one glowing dot of the clue level's completion flight: a
// soft head with sparkles and a short trail that follows where it has been.
// Hidden (head stopped) until the flight shows it. Made by the dot layout's
// pool, one per board cell.
#include <deque>
#include <vector>

#include "engine/Circle.h"
#include "engine/ParticleEmitter.h"

namespace letterfall {

class ParticleDot : public engine::Node {
 public:
  static constexpr float kSize = 56;
  static constexpr int kTrailLength = 7;

  ParticleDot();

  engine::ParticleEmitter* dotHeadPS_1 = nullptr;
  engine::Circle* head = nullptr;
  std::vector<engine::Circle*> trail;
  bool dotDiretion = false;  // the cell lies in the left part of the board
  bool downOrUp = false;     // the first arc bows to the other side
  int dotAnimType = 0;

  // At the cell's world position, with its side of the board and the series colour.
  void Init(engine::Vector2 worldPosition, bool direction, engine::Color color);
  void SetDotAnimeType(bool flipped);
  void Show();
  void Revert();
  bool Shown() const { return visible; }

 protected:
  void OnUpdate(float dt) override;

 private:
  std::deque<engine::Vector2> history_;
};

}  // namespace letterfall
