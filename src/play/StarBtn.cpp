#include "play/StarBtn.h"

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Star.h"
#include "engine/World.h"
#include "play/BrilliancePointText.h"
#include "presentation/GUIElementScaleSequenceAnimation.h"

namespace letterfall {

StarBtn::StarBtn(std::function<bool()> configReady)
    : Node("StarButton"), configReady_(std::move(configReady)) {}

void StarBtn::OnCreate() {
  auto* badge = CreateChild<engine::RoundedRect>(
      "Badge",
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color(0.05f, 0.07f, 0.16f, 0.7f),
                              engine::Color(0.12f, 0.15f, 0.28f, 0.7f)),
      44);
  badge->SetSize({280, 88});
  rt = badge;
  auto* star = badge->CreateChild<engine::Star>(
      "Star", engine::Paint::Gradient(engine::GradientKind::Radial,
                                      engine::Color::FromBytes(255, 238, 130),
                                      engine::Color::FromBytes(240, 170, 30)));
  star->SetAnchors({0, 0.5f}, {0, 0.5f});
  star->SetSize({68, 68});
  star->anchoredPosition = {46, 2};
  engine::TextStyle style;
  style.fontSize = 50;
  style.color = engine::Color::White();
  style.align = engine::TextAlign::MiddleCenter;
  auto* label = badge->CreateChild<engine::Label>("StarPoints", "", style);
  label->StretchToParent();
  label->sizeDelta = {-100, 0};
  label->anchoredPosition = {40, 0};
  points = CreateChild<BrilliancePointText>(label, configReady_);
  auto* pop = badge->CreateChild<GUIElementScaleSequenceAnimation>();
  pop->playOnActivation = true;
  pop->startFromZero = true;
  pop->allSequence = {{.x = 1.1f, .y = 1.1f, .duration = 0.2f}, {.x = 1, .y = 1, .duration = 0.1f}};
}

void StarBtn::OnHomeDisappear() {
  if (engine::World* world = GetWorld()) {
    world->Tweens().Scale(rt, 0.0f, kShrinkDuration);
  } else {
    rt->localScale = {0, 0};
  }
}

}  // namespace letterfall
