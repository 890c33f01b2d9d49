#pragma once
// TwinkleLight: a decoration that glows on and off forever: after its start
// delay it waits in the dark, fades in, stays lit, fades out, and again. Each
// fade runs while the next wait counts. Restarts each time it is switched on.
// A component node: it fades its own opacity (put the picture under it).
// The scenery behind the screens carries a few of them (AddSkySparkles).
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Node.h"

namespace letterfall {

class TwinkleLight : public engine::Node {
 public:
  TwinkleLight(double startDelay, double darkDuration, double lightDuration)
      : Node("TwinkleLight"),
        startDelay(startDelay),
        darkDuration(darkDuration),
        lightDuration(lightDuration) {}

  double startDelay = 0;
  double darkDuration = 0;
  double lightDuration = 0;
  double fadeDuration = 1.0;
  float targetAlpha = 1.0f;

 protected:
  void OnEnable() override;

 private:
  engine::Co Twinkle();
};

// Four-pointed sparkles in the upper part of `canvas` (the scenery behind
// the play, completion and level screens), each twinkling on a rhythm of its
// own so that they never light all at once. Returns the lights, in order.
std::vector<TwinkleLight*> AddSkySparkles(engine::Node& canvas);

}  // namespace letterfall
