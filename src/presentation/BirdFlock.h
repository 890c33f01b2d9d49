#pragma once
// BirdFlock: one bird effect of an animated background: a small flock that
// flies once across the sky, wings flapping, when played. Stop() hides it at
// once; Play() starts the flight from its first frame. The flight is timed
// every frame and shown on the scenery's beat (SceneryBeat). Owned by its
// background, restarted by DynamicBirdController.
#include <vector>

#include "engine/Node.h"
#include "presentation/SceneryBeat.h"

namespace letterfall {

class BirdFlock : public engine::Node {
 public:
  static constexpr double kFlightDuration = 16.0;

  BirdFlock(int birds, bool leftToRight, float height, uint32_t seed);

  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  double Elapsed() const { return elapsed_; }

  void Draw(engine::DrawContext& context) const override;

 protected:
  void OnUpdate(float dt) override;

 private:
  struct Bird {
    engine::Vector2 offset;
    float size = 1;
    float phase = 0;
  };
  std::vector<Bird> birds_;
  bool leftToRight_ = true;
  float height_ = 0;
  bool playing_ = false;
  double elapsed_ = 0;
  double shownElapsed_ = 0;  // the flight as drawn, on the beat
  SceneryBeat beat_;
};

}  // namespace letterfall
