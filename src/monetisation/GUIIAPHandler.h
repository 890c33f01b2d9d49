#pragma once
// What each of the seven products gives, and its payout: coins (with the
// coin shower), the purchase count and, for the products that carry it, ad
// removal. Starting a purchase goes through GUIInAppPurchase, whose
// payouts it follows. One instance, registered as Instance; the store, the
// progress and the advert policy outlive it.
#include <array>
#include <functional>

#include "engine/Signal.h"
#include "monetisation/Checkout.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class ADClient;
class GUIInAppPurchase;
class GameData;

class GUIIAPHandler : public engine::SingleInstance<GUIIAPHandler>, public Checkout {
 public:
  static constexpr int kProductCount = 7;
  static constexpr std::array<int, kProductCount> iapCoinsNumber = {0,    240,  720, 1340,
                                                                    2940, 6240, 400};
  static constexpr std::array<bool, kProductCount> iapRemoveAdFlag = {true, false, false, false,
                                                                      true, true,  true};

  // `playCoinShower` runs after a payout that added coins (may be empty).
  GUIIAPHandler(GUIInAppPurchase& store, GameData& data, ADClient& ads,
                std::function<void()> playCoinShower);

  int purchasedIndex = -1;

  // Starts buying product idx (0-6); any other index buys nothing and clears
  // the listeners waiting for a purchase.
  void BuyItem(int idx);
  void Buy(int productIndex, std::function<void()> succeeded) override;
  // Pays product idx out: coins, the purchase count and ad removal; a restore
  // brings back ad removal only. The caller holds the store transaction.
  void Grant(int idx, bool restored);
  // The coin shower for a payout that added coins (after its commit).
  void CelebrateGrant(int idx);

 private:
  GUIInAppPurchase& store_;
  GameData& data_;
  ADClient& ads_;
  std::function<void()> playCoinShower_;
  engine::ScopedConnections payouts_;
};

}  // namespace letterfall
