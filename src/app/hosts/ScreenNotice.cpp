/*
 * Builds the strip and its label once, inactive, and reuses them for each message. Show makes the
 * node visible and restarts its timer; when that runs out, a fade starts, and its completion
 * deactivates the node.
 */
#include "app/hosts/ScreenNotice.h"

#include "engine/DrawLayers.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall::app {

ScreenNotice::ScreenNotice() : Node("ScreenNotice") {
  StretchToParent();
  overrideSorting = true;
  sortingOrder = engine::layers::kScreenNotice;
  strip_ = CreateChild<engine::RoundedRect>(
      "Strip", engine::Paint::Solid(engine::Color(0.06f, 0.08f, 0.16f, 0.88f)), 44);
  strip_->SetAnchors({0.5f, 0}, {0.5f, 0});
  strip_->SetSize({960, 120});
  strip_->anchoredPosition = {0, 110};
  label_ = strip_->CreateChild<engine::Label>("Text");
  label_->StretchToParent();
  label_->sizeDelta = {-60, 0};
  label_->style.fontSize = 36;
  label_->style.bestFit = true;
  label_->style.minFontSize = 22;
  label_->style.color = engine::Color::White();
  SetActive(false);
}

void ScreenNotice::Show(const std::string& text) {
  engine::World* world = GetWorld();
  if (world) world->Tweens().KillTweensOf(this);  // a fade of the last notice
  label_->text = text;
  SetActive(true);
  // A fade cut short leaves the opacity partway down.
  opacity = 1;
  // The last notice's timer would otherwise hide this one early.
  CancelInvoke("Hide");
  if (!world) return;
  Invoke("Hide", kShown, [this] {
    if (engine::World* w = GetWorld())
      w->Tweens().Fade(this, 0, kFade).OnComplete([this] { SetActive(false); });
  });
}

}  // namespace letterfall::app
