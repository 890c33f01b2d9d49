#include "play/PlayGameViewController.h"

#include "engine/DrawLayers.h"
#include "engine/World.h"

namespace letterfall {

PlayGameViewController::PlayGameViewController(Sources sources)
    : SingleInstance("PlayGameScreen"), sources_(std::move(sources)) {
  StretchToParent();
}

void PlayGameViewController::ViewWillAppear() {
  if (sources_.reportDailyPlay) sources_.reportDailyPlay();
  if (sources_.showBackgroundCanvas) sources_.showBackgroundCanvas();
  SetActive(true);
  if (engine::World* world = GetWorld()) {
    world->Tweens().KillTweensOf(this);
    world->Tweens().Fade(this, 1.0f, fadeInDuration).OnComplete([this] {
      overrideSorting = true;
      sortingOrder = engine::layers::kShownScreen;
    });
  } else {
    opacity = 1;
  }
  onViewWillAppear.Raise();
}

void PlayGameViewController::ViewWillDisappear() {
  if (engine::World* world = GetWorld()) {
    world->Tweens().KillTweensOf(this);
    world->Tweens().Fade(this, 0.0f, fadeOutDuration).OnComplete([this] {
      overrideSorting = false;
      sortingOrder = engine::layers::kBase;
      SetActive(false);
    });
  }
  onViewWillDisAppear.Raise();
}

void PlayGameViewController::OnDictionaryBtnTap() {
  if (sources_.openMainDictionary) sources_.openMainDictionary();
}

void PlayGameViewController::OnBonusWordBtnTap() {
  if (sources_.openBonusWordDictionary) sources_.openBonusWordDictionary();
}

}  // namespace letterfall
