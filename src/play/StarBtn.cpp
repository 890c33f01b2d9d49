/*
 * Drives the home screen's star badge: creating it adds the points counter and the pop-in
 * animation, and OnHomeDisappear scales the badge to zero.
 */
#include "play/StarBtn.h"

#include "engine/World.h"
#include "play/BrilliancePointText.h"
#include "presentation/GUIElementScaleSequenceAnimation.h"

namespace letterfall {

StarBtn::StarBtn(GameData& data, engine::Node* rt, engine::Label* pointText,
                 std::function<bool()> configReady)
    : Node("StarBtn"),
      rt(rt),
      data_(data),
      pointText_(pointText),
      configReady_(std::move(configReady)) {}

void StarBtn::OnCreate() {
  points = CreateChild<BrilliancePointText>(data_, pointText_, configReady_);
  auto* pop = rt->CreateChild<GUIElementScaleSequenceAnimation>();
  pop->playOnActivation = true;
  pop->startFromZero = true;
  // Overshoots to 1.1 in 0.2 s and settles at 1 in another 0.1 s. Starting from zero matches the
  // scale OnHomeDisappear leaves behind.
  pop->allSequence = {{.x = 1.1f, .y = 1.1f, .duration = 0.2f}, {.x = 1, .y = 1, .duration = 0.1f}};
}

void StarBtn::OnHomeDisappear() {
  if (engine::World* world = GetWorld()) {
    // Without a world there are no tweens, so the other branch jumps to the same end state.
    world->Tweens().Scale(rt, 0.0f, kShrinkDuration);
  } else {
    rt->localScale = {0, 0};
  }
}

}  // namespace letterfall
