/*
 * Slides a button between homePosition and homePosition + slideOffset, with motion_ holding the
 * running tween. Each method kills that tween first, so an old slide can't move the button against
 * the new one.
 */
#include "screens/UIViewAnimatableButton.h"

#include "engine/World.h"

namespace letterfall {

void UIViewAnimatableButton::Enter() {
  motion_.Kill();
  // Switching off and on restarts the one-shot slide from the start.
  if (ActiveSelf()) SetActive(false);
  SetActive(true);
  didEnter = true;
  engine::World* world = GetWorld();
  if (!world) {
    anchoredPosition = homePosition;
    return;
  }
  // With home (0, 100) and the default offset the slide starts at (0, -200).
  anchoredPosition = homePosition + slideOffset;
  motion_ =
      world->Tweens().AnchorPos(this, homePosition, kEnterDuration).SetEase(engine::Ease::OutBack);
}

void UIViewAnimatableButton::Evacuate() {
  motion_.Kill();
  didEnter = false;
  engine::World* world = GetWorld();
  // A button that can't be seen moving skips the slide and goes straight to its out position.
  if (!world || !ActiveInHierarchy()) {
    anchoredPosition = homePosition + slideOffset;
    SetActive(false);
    return;
  }
  motion_ = world->Tweens()
                .AnchorPos(this, homePosition + slideOffset, kEvacuateDuration)
                .SetEase(engine::Ease::InQuad)
                .OnComplete([this] {
                  // Switches off only if the button has not been entered again meanwhile.
                  if (!didEnter) SetActive(false);
                });
}

void UIViewAnimatableButton::SetEntered(bool entered) {
  motion_.Kill();
  didEnter = entered;
  anchoredPosition = entered ? homePosition : homePosition + slideOffset;
  SetActive(entered);
}

}  // namespace letterfall
