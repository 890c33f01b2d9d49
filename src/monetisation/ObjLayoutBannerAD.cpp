/*
 * Every trigger, from the start, the two hub events or a followed signal, ends in Layout, which
 * sets the target's height and raises the same value for its slides.
 */
#include "monetisation/ObjLayoutBannerAD.h"

#include "monetisation/ADClient.h"
#include "screens/GUIEventHandler.h"
#include "screens/PlayModes.h"

namespace letterfall {

ObjLayoutBannerAD::ObjLayoutBannerAD(engine::Node& target, float originY, ADClient& ads,
                                     GUIEventHandler& events, const PlayModes& modes)
    : Node("ObjLayoutBannerAD"),
      targetRect(&target),
      originY(originY),
      ads_(ads),
      eventsHub_(events),
      modes_(modes) {}

void ObjLayoutBannerAD::OnStart() {
  events_ += eventsHub_.onBannerADAboutToShow.Connect([this] { Layout(); });
  events_ += eventsHub_.onUserBuyRemoveAd.Connect([this] { Layout(); });
  Layout();
}

void ObjLayoutBannerAD::Follow(engine::Sink<void()> relayout) {
  events_ += relayout.Connect([this] { Layout(); });
}

void ObjLayoutBannerAD::Layout() {
  engine::Node* target = targetRect.Get();
  if (!target || !modes_.ClueMode()) return;
  // Computed from originY, not the current position, so repeated layouts do not add up: resting at
  // 125 with a banner of 100 gives 225, and 125 again without it.
  const float h = ads_.ShouldShowBannerAD() ? ads_.UIBannerAdHeight() : 0;
  target->anchoredPosition.y = originY + h;
  slideEnd_.Raise(originY + h);
}

}  // namespace letterfall
