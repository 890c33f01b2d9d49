/*
 * Keeps a stored count of level starts with a low balance; a balance at or above the threshold
 * resets it to 0.
 */
#include "screens/OnSaleChecker.h"

namespace letterfall {

bool OnSaleChecker::OnSalePopupCheckOnLevelStart(engine::Node* owner) {
  if (!sources_.config) return false;
  const SpecialOfferInGameConfig& rule = sources_.config().special_offer.popup_in_game;
  float balance = sources_.coinBalance ? sources_.coinBalance() : 0;
  if (balance >= rule.coins_less_than) {
    SetLastXLevels(0);
    return false;
  }
  int count = lastXLevels() + 1;
  SetLastXLevels(count);
  // The list must be ascending, because a larger value ends the search: with {3, 6}, count 4 skips
  // 3 and stops at 6.
  for (int value : rule.last_x_levels) {
    if (value > count) return false;
    if (value == count) {
      auto show = [this] {
        if (sources_.showOnSaleView) sources_.showOnSaleView();
      };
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
