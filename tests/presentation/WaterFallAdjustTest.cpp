/*
 * Checks how a waterfall is fitted to the screen's shape. Each case builds a canvas with one spray
 * and one strip, hands them to the adjuster and calls Adjust directly with a screen size, so no
 * frame needs to run. Screens of 9:16 or wider scale the spray's height by 1080 / width and
 * lengthen the strip's lifetime; a taller one changes neither.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "presentation/WaterFallAdjust.h"

namespace letterfall {
namespace {

struct WaterFallCase {
  engine::Vector2 screen;
  float sprayHeight;
  float stripLifetime;
};

class WaterFallAdjustTest : public ::testing::TestWithParam<WaterFallCase> {};

TEST_P(WaterFallAdjustTest, WideScreensStretchTheWaterAndLengthenItsFall) {
  engine::World world;
  auto* canvas = world.Root().CreateChild<engine::Node>("WaterfallCanvas");
  canvas->SetSize({1080, 1800});
  auto* spray = canvas->CreateChild<engine::Node>("Spray");
  spray->SetSize({300, 200});
  auto* strip = canvas->CreateChild<engine::ParticleEmitter>("Strip");
  strip->SetSize({80, 1000});
  strip->lifetime = 2.0f;
  auto* adjust = world.Root().CreateChild<WaterFallAdjust>();
  adjust->sprayTrans = spray;
  adjust->waterfallTrans = {strip};
  adjust->waterfallCanvas = canvas;

  adjust->Adjust(GetParam().screen);
  // For the tablet this is 200 * 0.703125 = 140.625. The width stays at 300 in every case.
  EXPECT_FLOAT_EQ(spray->Size().y, GetParam().sprayHeight);
  EXPECT_FLOAT_EQ(spray->Size().x, 300);
  EXPECT_FLOAT_EQ(strip->lifetime, GetParam().stripLifetime);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WaterFallAdjustTest,
    ::testing::Values(
        // 9:16 exactly counts as wide: factor 1080 / 1080 = 1, lifetime + 120 * 0.1 / 100.
        WaterFallCase{{1080, 1920}, 200, 2.12f},
        // A 3:4 tablet, 1536 wide: factor 0.703125.
        WaterFallCase{{1536, 2048}, 140.625f, 2.12f},
        // A tall phone (9:19.5) keeps the designed sizes.
        WaterFallCase{{1080, 2340}, 200, 2.0f}));

}  // namespace
}  // namespace letterfall
