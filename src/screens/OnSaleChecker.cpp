/*
 * Counts level starts with a low balance in the store, and resets the count once the balance
 * reaches the threshold.
 */
#include "screens/OnSaleChecker.h"

namespace letterfall {

bool OnSaleChecker::OnSalePopupCheckOnLevelStart(engine::Node* owner) {
  const SpecialOfferInGameConfig& rule = config_.special_offer.popup_in_game;
  float balance = data_.CoinBalance();
  if (balance >= rule.coins_less_than) {
    SetLastXLevels(0);
    return false;
  }
  int count = lastXLevels() + 1;
  SetLastXLevels(count);
  for (int value : rule.last_x_levels) {
    // Relies on ascending values: with 3 and 6, a count of 4 passes 3 and stops at 6.
    if (value > count) return false;
    if (value == count) {
      auto show = [this] { popups_.ShowOnSaleView(); };
      if (owner && owner->ActiveInHierarchy())
        owner->Invoke("ShowOnSaleView", kShowDelay, show);
      else
        show();
      return true;
    }
  }
  return false;
}

}  // namespace letterfall
