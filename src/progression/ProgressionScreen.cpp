/*
 * Gives a screen a canvas that starts transparent and fades in and out through one tween handle,
 * so that starting either fade first kills the one before it.
 */
#include "progression/ProgressionScreen.h"

#include "engine/DrawLayers.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

ProgressionScreen::ProgressionScreen(std::string name) : Node(std::move(name)) {
  StretchToParent();
  canvas_ = CreateChild<engine::Node>("Canvas");
  canvas_->StretchToParent();
  canvas_->overrideSorting = true;
  canvas_->opacity = 0;
}

void ProgressionScreen::FadeIn(double delay) {
  // Switched on first, since a finished FadeOut leaves the canvas off.
  canvas_->SetActive(true);
  engine::World* world = GetWorld();
  if (!world) return;
  fade_.Kill();
  fade_ = world->Tweens().Fade(canvas_, 1, fadeInDuration).SetDelay(delay).OnComplete([this] {
    canvas_->sortingOrder = engine::layers::kShownScreen;
  });
}

void ProgressionScreen::FadeOut(std::function<void()> done) {
  engine::World* world = GetWorld();
  if (!world) return;
  fade_.Kill();
  fade_ = world->Tweens().Fade(canvas_, 0, fadeOutDuration).OnComplete([this, done] {
    canvas_->sortingOrder = engine::layers::kBase;
    // Switched off before `done` runs, so `done` may show the screen again.
    canvas_->SetActive(false);
    if (done) done();
  });
}

}  // namespace letterfall
