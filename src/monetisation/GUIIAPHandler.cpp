#include "monetisation/GUIIAPHandler.h"

#include "monetisation/ADClient.h"
#include "monetisation/GUIInAppPurchase.h"
#include "progress/GameData.h"

namespace letterfall {

GUIIAPHandler::GUIIAPHandler(Sources sources)
    : RegisteredInstance("GUIIAPHandler"), sources_(std::move(sources)) {}

void GUIIAPHandler::BuyItem(int idx) {
  GUIInAppPurchase* store = GUIInAppPurchase::Instance;
  if (idx < 0 || idx >= kProductCount) {
    if (store) store->ClearSuccessEvent();
    return;
  }
  purchasedIndex = idx;
  if (store) store->BuyProductID(store->iapids[idx]);
}

void GUIIAPHandler::Grant(int idx, bool restored) {
  if (idx < 0 || idx >= kProductCount) return;
  GameData* data = GameData::Instance;
  if (!restored && data) {
    if (iapCoinsNumber[idx] > 0) data->GetCoin(static_cast<float>(iapCoinsNumber[idx]));
    data->SetIAPCount(data->IAPCount() + 1);
  }
  ADClient& ads = ADClient::Instance();
  if (!ads.DontShowADEveryAgain() && iapRemoveAdFlag[idx]) ads.SetDontShowADEveryAgain(true);
}

void GUIIAPHandler::CelebrateGrant(int idx) {
  if (idx >= 0 && idx < kProductCount && iapCoinsNumber[idx] > 0 && sources_.playCoinShower)
    sources_.playCoinShower();
}

}  // namespace letterfall
