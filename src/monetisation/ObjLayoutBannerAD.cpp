#include "monetisation/ObjLayoutBannerAD.h"

#include "monetisation/ADClient.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

ObjLayoutBannerAD::ObjLayoutBannerAD(engine::Node& target, float originY, ADClient& ads,
                                     GUIEventHandler& events, Sources sources)
    : Node("ObjLayoutBannerAD"),
      targetRect(&target),
      originY(originY),
      ads_(ads),
      eventsHub_(events),
      sources_(std::move(sources)) {}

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
  if (!target || !sources_.isClueMode || !sources_.isClueMode()) return;
  const float h = ads_.ShouldShowBannerAD() ? ads_.UIBannerAdHeight() : 0;
  target->anchoredPosition.y = originY + h;
  for (const auto& slideEnd : sources_.slideEnds)
    if (slideEnd) slideEnd(originY + h);
}

}  // namespace letterfall
