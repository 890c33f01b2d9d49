// The twinkling decoration: start delay, dark wait, fade in, lit wait, fade out.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace letterfall
