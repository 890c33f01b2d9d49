#pragma once
// ShareEvent: the app-open advert's events (loaded, failed, shown, closed), raised
// by the advert client and heard by the start-up. It carries nothing else.
// One per run, reached through Instance().
#include "engine/Signal.h"

namespace letterfall {

class ShareEvent {
 public:
  static ShareEvent& Instance() {
    static ShareEvent instance;
    return instance;
  }

  engine::Signal<void()> onOpenAdLoaded;
  engine::Signal<void()> onOpenAdFailed;
  engine::Signal<void()> onOpenAdShow;
  engine::Signal<void()> onOpenAdClose;

  void OnOpenAdLoaded() { onOpenAdLoaded.Raise(); }
  void OnOpenAdFailed() { onOpenAdFailed.Raise(); }
  void OnOpenAdShow() { onOpenAdShow.Raise(); }
  void OnOpenAdClose() { onOpenAdClose.Raise(); }
};

}  // namespace letterfall
