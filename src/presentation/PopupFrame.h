#pragma once
// The look every app-wide popup shares: a dimming backdrop that swallows
// touches, and a rounded light panel in front of it; plus the fade that
// closes such a popup. Stateless helpers; the nodes belong to the popup.
#include "engine/Node.h"
#include "engine/RoundedRect.h"

namespace letterfall {

struct PopupFrame {
  engine::RoundedRect* shadow = nullptr;
  engine::RoundedRect* panel = nullptr;

  // Adds "BackgroundShadow" (stretched over the popup) and "Panel" of `size`.
  static PopupFrame Build(engine::Node& popup, engine::Vector2 size);
  // The panel's opening, replayed on every activation of the popup: a
  // keyframe scale from 0.6 through a slight overshoot to full size.
  static void AddAppearAnimation(engine::Node& panel);
  // Fades the popup and its backdrop out over `seconds`, then deactivates
  // the popup (at once when it is not in a running World).
  static void FadeOut(engine::Node& popup, engine::Node& shadow, float seconds);
};

}  // namespace letterfall
