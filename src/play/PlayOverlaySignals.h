#pragma once
// The overlay notifications that stop and restart swipe input: the popup
// stack's "a popup is in front" and "no popup any more", and the guide
// controller's present and dismiss (with the guide type). The start-up
// points them at the top-level view controller and the guides; any may be
// null. Not owned.
#include <string>

#include "engine/Signal.h"

namespace letterfall {

struct PlayOverlaySignals {
  engine::Signal<void()>* popupViewClear = nullptr;
  engine::Signal<void()>* popupViewOnScreen = nullptr;
  engine::Signal<void(const std::string&)>* guideViewPresent = nullptr;
  engine::Signal<void(const std::string&)>* guideViewDismiss = nullptr;

  // The two first-play guide steps, during which swiping stays on.
  static bool IsFirstPlayGuide(const std::string& type) {
    return type == "FirstEnterGame1" || type == "FirstEnterGame2";
  }
};

}  // namespace letterfall
