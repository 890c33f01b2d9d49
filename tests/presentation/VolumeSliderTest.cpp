// The volume slider: a press picks the step under the pointer, dragging on
// with the press held picks the steps it passes, a pointer passing over it
// without a press from the slider changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "presentation/VolumeSlider.h"

namespace letterfall {
namespace {

TEST(VolumeSlider, PressAndDragPickStepsAndTellTheOwner) {
  engine::World world;
  auto* slider = world.Root().CreateChild<VolumeSlider>("Music", 700);
  std::vector<float> told;
  slider->onChange().Connect([&](float level) { told.push_back(level); }).Release();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

  slider->Step(10)->onPointerDown.Raise(engine::PointerEvent{});
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  engine::PointerEvent dragging{};
  dragging.pressed = slider->Step(10);
  slider->Step(15)->onPointerEnter.Raise(dragging);
  slider->Step(0)->onPointerEnter.Raise(dragging);
  engine::PointerEvent passing{};  // pressed elsewhere, or not at all
  slider->Step(20)->onPointerEnter.Raise(passing);
  slider->Step(0)->onPointerDown.Raise(engine::PointerEvent{});  // the same level again
  EXPECT_EQ(told, (std::vector<float>{0.5f, 0.75f, 0.0f}));

  slider->SetValue(3.0f);  // shown within range, not announced
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_EQ(told.size(), 3u);
  EXPECT_EQ(slider->Step(4)->Name(), "MusicStep4");
}

}  // namespace
}  // namespace letterfall
