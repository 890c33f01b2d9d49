#include "monetisation/ObjLayoutBannerAD.h"

#include "monetisation/ADClient.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

ObjLayoutBannerAD::ObjLayoutBannerAD(engine::Node* target, float originY, Sources sources)
    : Node("ObjLayoutBannerAD"), targetRect(target), originY(originY), sources_(std::move(sources)) {}

void ObjLayoutBannerAD::OnStart() {
  if (GUIEventHandler* events = GUIEventHandler::Instance) {
    events_ += events->onBannerADAboutToShow.Connect([this] { Layout(); });
    events_ += events->onUserBuyRemoveAd.Connect([this] { Layout(); });
  }
  Layout();
}

void ObjLayoutBannerAD::Layout() {
  engine::Node* target = targetRect.Get();
  if (!target || !sources_.isClueMode || !sources_.isClueMode()) return;
  ADClient& ads = ADClient::Instance();
  const float h = ads.ShouldShowBannerAD() ? ads.UIBannerAdHeight() : 0;
  target->anchoredPosition.y = originY + h;
  for (const auto& slideEnd : sources_.slideEnds)
    if (slideEnd) slideEnd(originY + h);
}

}  // namespace letterfall
