/*
 * Turns a product index into its payout. Buying goes out to the store, and the result returns
 * through the two signals connected in the constructor: the grant first, then the celebration once
 * that grant is committed.
 */
#include "monetisation/GUIIAPHandler.h"

#include "monetisation/ADClient.h"
#include "monetisation/GUIInAppPurchase.h"
#include "progress/GameData.h"

namespace letterfall {

GUIIAPHandler::GUIIAPHandler(GUIInAppPurchase& store, GameData& data, ADClient& ads,
                             std::function<void()> playCoinShower)
    : SingleInstance("GUIIAPHandler"),
      store_(store),
      data_(data),
      ads_(ads),
      playCoinShower_(std::move(playCoinShower)) {
  payouts_ += store_.onGrant().Connect([this](int idx, bool restored) { Grant(idx, restored); });
  payouts_ += store_.onGrantCommitted().Connect([this](int idx) { CelebrateGrant(idx); });
}

void GUIIAPHandler::BuyItem(int idx) {
  if (idx < 0 || idx >= kProductCount) {
    store_.ClearSuccessEvent();
    return;
  }
  purchasedIndex = idx;
  store_.BuyProductID(store_.iapids[idx]);
}

void GUIIAPHandler::Buy(int productIndex, std::function<void()> succeeded) {
  // Queue the action before buying: BuyItem clears the queue at once for a bad index, so the
  // action is dropped, not left waiting for a later purchase.
  store_.AddSuccessAction(std::move(succeeded));
  BuyItem(productIndex);
}

void GUIIAPHandler::Grant(int idx, bool restored) {
  if (idx < 0 || idx >= kProductCount) return;
  // Buying index 4 adds 2940 coins, raises the count by one and turns adverts off; restoring it
  // only turns adverts off.
  if (!restored) {
    if (iapCoinsNumber[idx] > 0) data_.GetCoin(static_cast<float>(iapCoinsNumber[idx]));
    data_.SetIAPCount(data_.IAPCount() + 1);
  }
  if (!ads_.DontShowADEveryAgain() && iapRemoveAdFlag[idx]) ads_.SetDontShowADEveryAgain(true);
}

void GUIIAPHandler::CelebrateGrant(int idx) {
  if (idx >= 0 && idx < kProductCount && iapCoinsNumber[idx] > 0 && playCoinShower_)
    playCoinShower_();
}

}  // namespace letterfall
