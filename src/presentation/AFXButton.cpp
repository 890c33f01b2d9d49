/*
 * Plays a click sound for its parent node, looking up the sound manager at each click.
 */
#include "presentation/AFXButton.h"

#include "presentation/SoundManager.h"

namespace letterfall {

void AFXButton::OnStart() {
  if (!Parent()) return;
  click_ = Parent()->onClick.Connect([this](const engine::PointerEvent&) {
    if (SoundManager::Instance) SoundManager::Instance->PlayUISoundEffect(UIAFXType);
  });
}

}  // namespace letterfall
