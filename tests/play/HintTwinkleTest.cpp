// The twinkling decoration: start delay, dark wait, fade in, lit wait, fade out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/World.h"
#include "play/TwinkleLight.h"

namespace letterfall {
namespace {

TEST(TwinkleLight, GlowsOnAndOffAfterItsStartDelayAndRestartsWhenSwitchedOn) {
  engine::World world;
  auto* light = world.Root().CreateChild<TwinkleLight>(0.5, 1.0, 2.0);
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(light->opacity, 0);
  world.StepSeconds(1.45);  // start delay and dark wait not yet over
  EXPECT_FLOAT_EQ(light->opacity, 0);
  world.StepSeconds(0.6);
  EXPECT_GT(light->opacity, 0);
  EXPECT_LT(light->opacity, 1);
  world.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(light->opacity, 1);  // fully lit at 2.5 s, until 3.5 s
  world.StepSeconds(0.9);              // fading out from 3.5 s
  EXPECT_LT(light->opacity, 1);
  EXPECT_GT(light->opacity, 0);
  world.StepSeconds(0.5);  // dark at 4.5 s, when the next fade in begins
  EXPECT_LT(light->opacity, 0.1f);

  light->SetActive(false);
  light->SetActive(true);
  world.StepSeconds(1.4);
  EXPECT_FLOAT_EQ(light->opacity, 0);
  world.StepSeconds(0.7);
  EXPECT_GT(light->opacity, 0);
}

// The scenery's sparkles each light fully, one after the other: no two
// first light up within a fifth of a second of each other.
TEST(TwinkleLight, SkySparklesLightInTurn) {
  engine::World world;
  auto* canvas = world.Root().CreateChild<engine::Node>("Canvas");
  canvas->StretchToParent();
  const std::vector<TwinkleLight*> lights = AddSkySparkles(*canvas);
  ASSERT_GE(lights.size(), 3u);
  std::vector<int> firstLit(lights.size(), -1);
  for (int frame = 0; frame < 60 * 10; ++frame) {
    world.StepFrames(1);
    for (size_t i = 0; i < lights.size(); ++i)
      if (firstLit[i] < 0 && lights[i]->opacity >= 0.99f) firstLit[i] = frame;
  }
  std::vector<int> sorted = firstLit;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_GE(sorted.front(), 0) << "a sparkle never lit fully";
  for (size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i] - sorted[i - 1], 12) << i;
}

}  // namespace
}  // namespace letterfall
