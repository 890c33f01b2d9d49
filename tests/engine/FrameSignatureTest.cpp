// The frame fingerprint that lets a window skip frames identical to the
// one on screen: every change of what a node draws must change it, and a
// frame where nothing moved must keep it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Circle.h"
#include "engine/FrameSignature.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"

namespace engine {
namespace {

// Each node pointer is set by a member initializer that creates the node under an earlier member,
// so `world` must stay first and the declaration order is also the build order. The world owns the
// nodes; the pointers are just handles for the changes below.
struct Scene {
  World world;
  Node* group = world.Root().CreateChild<Node>("Group");
  RoundedRect* panel = group->CreateChild<RoundedRect>("Panel");
  Circle* dot = panel->CreateChild<Circle>("Dot");
  Label* label = group->CreateChild<Label>("Caption", "WORD");
  Node* popup = world.Root().CreateChild<Node>("Popup");
  RoundedRect* popupPanel = popup->CreateChild<RoundedRect>("PopupPanel");
  Scene() {
    panel->SetSize({400, 200});
    dot->SetSize({40, 40});
    popup->overrideSorting = true;
    // The "layer reordered" case changes just this number, from 5 to -1, so the draw order alone
    // has to alter the signature.
    popup->sortingOrder = 5;
    // One frame runs before any signature is taken, so first-frame work such as starting the nodes
    // cannot pass for a change.
    world.Step(World::kFrameTime);
  }
};

TEST(FrameSignature, EveryChangeOfWhatIsDrawnChangesIt) {
  const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
      {"moved", [](Scene& s) { s.dot->anchoredPosition.x += 0.25f; }},
      {"parent moved", [](Scene& s) { s.group->anchoredPosition.y -= 3; }},
      {"scaled", [](Scene& s) { s.panel->localScale = {1.05f, 1.05f}; }},
      {"turned", [](Scene& s) { s.panel->localRotation = 2; }},
      {"resized", [](Scene& s) { s.panel->sizeDelta.x += 1; }},
      {"group faded", [](Scene& s) { s.group->opacity = 0.5f; }},
      {"tinted", [](Scene& s) { s.dot->color = Color(1, 0, 0, 1); }},
      {"text", [](Scene& s) { s.label->text = "WORDS"; }},
      {"hidden", [](Scene& s) { s.dot->visible = false; }},
      {"deactivated", [](Scene& s) { s.panel->SetActive(false); }},
      {"layer reordered", [](Scene& s) { s.popup->sortingOrder = -1; }},
      {"fill", [](Scene& s) { s.popupPanel->fillAmount = 0.5f; }},
  };
  // A new scene for each entry keeps the edits from adding up. The signature is read right after
  // the edit with no step between, so it has to reflect the nodes' current values.
  for (const auto& [name, change] : changes) {
    Scene scene;
    uint64_t before = FrameSignature::Of(scene.world.Root());
    scene.world.Step(World::kFrameTime);
    EXPECT_EQ(FrameSignature::Of(scene.world.Root()), before) << "a still frame: " << name;
    change(scene);
    EXPECT_NE(FrameSignature::Of(scene.world.Root()), before) << name;
  }
}

TEST(FrameSignature, ARunningTweenChangesEveryFrameAndSettlesWhenDone) {
  Scene scene;
  scene.world.Tweens().Move(scene.dot, {100, 0}, 0.5f);
  uint64_t last = FrameSignature::Of(scene.world.Root());
  // All 20 steps must fall within the 0.5 s tween, which holds while a frame lasts less than 0.025
  // s.
  for (int frame = 0; frame < 20; ++frame) {
    scene.world.Step(World::kFrameTime);
    uint64_t now = FrameSignature::Of(scene.world.Root());
    EXPECT_NE(now, last) << "frame " << frame;
    last = now;
  }
  // One more second carries the tween past its end, after which a further step must leave the
  // signature alone.
  scene.world.StepSeconds(1.0);
  last = FrameSignature::Of(scene.world.Root());
  scene.world.Step(World::kFrameTime);
  EXPECT_EQ(FrameSignature::Of(scene.world.Root()), last);
}

}  // namespace
}  // namespace engine
