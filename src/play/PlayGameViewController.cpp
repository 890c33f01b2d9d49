/*
 * Fades the play screen in and out, raising its signals as each fade begins rather than when it
 * ends, and passes button taps on to the doors.
 */
#include "play/PlayGameViewController.h"

#include "engine/DrawLayers.h"
#include "engine/World.h"

namespace letterfall {

PlayGameViewController::PlayGameViewController(PlayScreenDoors& doors)
    : SingleInstance("PlayGameScreen"), doors_(doors) {
  StretchToParent();
}

void PlayGameViewController::ViewWillAppear() {
  appearing_.Raise();
  doors_.ShowBackgroundCanvas();
  SetActive(true);
  if (engine::World* world = GetWorld()) {
    // A fade out still running would, on completing, deactivate the screen that is just being
    // shown.
    world->Tweens().KillTweensOf(this);
    world->Tweens().Fade(this, 1.0f, fadeInDuration).OnComplete([this] {
      overrideSorting = true;
      sortingOrder = engine::layers::kShownScreen;
    });
  } else {
    opacity = 1;
  }
  // Raised after SetActive, so listeners such as the view already work on an active screen.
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

void PlayGameViewController::OnDictionaryBtnTap() { doors_.OpenMainDictionary(); }

void PlayGameViewController::OnBonusWordBtnTap() { doors_.OpenBonusWordDictionary(); }

}  // namespace letterfall
